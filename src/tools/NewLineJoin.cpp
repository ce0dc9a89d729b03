// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewLineJoin.h"

namespace NewLineJoin {

namespace {

// One pass over a piece: every CR, and every LF not right after a CR, gives the separator.
// `afterCr` carries a CR at the end of one piece over to the next.
template <typename Char, typename Out>
void convert(const Char* begin, const Char* end, Blank blank, bool& afterCr, Out& out) {
    const int width = blank == Blank::Two ? 2 : 1;
    for (const Char* p = begin; p != end; ++p) {
        const Char c = *p;
        if (c == Char('\r')) {
            out.append(width, Char(' '));
            afterCr = true;
        } else if (c == Char('\n')) {
            if (!afterCr)
                out.append(width, Char(' '));
            afterCr = false;
        } else {
            // Runs without line breaks are copied whole rather than character by character.
            const Char* run = p;
            while (p != end && *p != Char('\r') && *p != Char('\n'))
                ++p;
            out.append(run, p - run);
            --p;
            afterCr = false;
        }
    }
}

struct StringOut {
    QString& text;
    void append(int count, char16_t c) {
        for (int i = 0; i < count; ++i)
            text.append(QChar(c));
    }
    void append(const char16_t* data, qsizetype size) {
        text.append(reinterpret_cast<const QChar*>(data), size);
    }
};

struct BytesOut {
    QByteArray& bytes;
    void append(int count, char c) { bytes.append(count, c); }
    void append(const char* data, qsizetype size) { bytes.append(data, size); }
};

}  // namespace

QString join(QStringView text, Blank blank) {
    QString result;
    // Two spaces for a lone LF or CR add one character each; one space never adds any.
    result.reserve(blank == Blank::Two ? text.size() + text.count(u'\n') + text.count(u'\r') + 2
                                       : text.size());
    StringOut out{result};
    bool afterCr = false;
    const auto* begin = reinterpret_cast<const char16_t*>(text.utf16());
    convert(begin, begin + text.size(), blank, afterCr, out);
    if (blank == Blank::Two)
        result.append(QStringLiteral("  "));
    return result;
}

QByteArray ByteJoiner::feed(QByteArrayView piece) {
    QByteArray converted;
    converted.reserve(piece.size());
    BytesOut out{converted};
    convert(piece.data(), piece.data() + piece.size(), m_blank, m_afterCr, out);
    return converted;
}

QByteArray ByteJoiner::finish() const {
    return m_blank == Blank::Two ? QByteArrayLiteral("  ") : QByteArray();
}

}  // namespace NewLineJoin
