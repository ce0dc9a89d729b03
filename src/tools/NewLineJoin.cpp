// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewLineJoin.h"

#include <algorithm>

namespace NewLineJoin {

namespace {

// One pass over a piece into `out`, which has room for the worst case (each character giving two);
// returns the end of what was written. Every CR, and every LF not right after a CR, gives the
// separator; `afterCr` carries a CR at the end of one piece over to the next.
template <typename Char>
Char* convert(const Char* p, const Char* end, Blank blank, bool& afterCr, Char* out) {
    const bool two = blank == Blank::Two;
    while (p != end) {
        const Char c = *p;
        if (c == Char('\r') || c == Char('\n')) {
            if (c == Char('\r') || !afterCr) {
                *out++ = Char(' ');
                if (two)
                    *out++ = Char(' ');
            }
            afterCr = c == Char('\r');
            ++p;
            continue;
        }
        // A run without line breaks is copied whole.
        const Char* run = p;
        while (p != end && *p != Char('\r') && *p != Char('\n'))
            ++p;
        out = std::copy(run, p, out);
        afterCr = false;
    }
    return out;
}

// How long the converted text can get: two spaces for a lone LF or CR add one character each.
template <typename Char>
qsizetype bound(const Char* p, qsizetype size, Blank blank) {
    if (blank == Blank::One)
        return size;
    return size + std::count_if(p, p + size, [](Char c) { return c == Char('\r') || c == Char('\n'); });
}

}  // namespace

QString join(QStringView text, Blank blank) {
    const auto* begin = reinterpret_cast<const char16_t*>(text.utf16());
    QString result(bound(begin, text.size(), blank) + (blank == Blank::Two ? 2 : 0), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(result.data());
    bool afterCr = false;
    char16_t* written = convert(begin, begin + text.size(), blank, afterCr, out);
    if (blank == Blank::Two) {
        *written++ = u' ';
        *written++ = u' ';
    }
    result.truncate(written - out);
    return result;
}

QByteArray ByteJoiner::feed(QByteArrayView piece) {
    QByteArray converted(bound(piece.data(), piece.size(), m_blank), Qt::Uninitialized);
    char* out = converted.data();
    char* written = convert(piece.data(), piece.data() + piece.size(), m_blank, m_afterCr, out);
    converted.truncate(written - out);
    return converted;
}

QByteArray ByteJoiner::finish() const {
    return m_blank == Blank::Two ? QByteArrayLiteral("  ") : QByteArray();
}

}  // namespace NewLineJoin
