// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterRange.h"

#include "InputMessages.h"

namespace {

constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;
// 2048 code points, 0xD800 through 0xDFFF inclusive; count() and at() skip exactly this many.
constexpr char32_t kSurrogateCount = kSurrogateLast - kSurrogateFirst + 1;

// The first character of a non-empty text; 0xFFFFFFFF for a lone surrogate half.
char32_t firstCodePoint(const QString& text) {
    // front() needs a non-empty text: read() checks both texts for emptiness before calling here.
    const QChar head = text.front();
    if (!head.isSurrogate())
        return head.unicode();
    // Only a high half directly followed by a low half combines into one code point at or above
    // 0x10000; a low half first, or a high half at the end, falls through to the marker.
    if (head.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(head, text.at(1));
    return 0xFFFFFFFF;
}

}  // namespace

std::uint32_t CharacterRange::count() const {
    // Checked first so the unsigned subtraction below cannot wrap.
    if (last < first)
        return 0;
    // Example: first 0xD7FF and last 0xE000 give 2050, less the 2048 surrogates, so 2 characters.
    std::uint32_t n = last - first + 1;
    // Both ends are characters, so the surrogate block lies wholly inside or wholly outside.
    if (first < kSurrogateFirst && last > kSurrogateLast)
        n -= kSurrogateCount;
    return n;
}

char32_t CharacterRange::at(std::uint32_t k) const {
    const char32_t codePoint = first + k;
    // Meant for k below count(): first 0xD7FF with k 1 gives 0xD800, shifted past the block to
    // 0xE000.
    if (first < kSurrogateFirst && codePoint >= kSurrogateFirst)
        return codePoint + kSurrogateCount;
    return codePoint;
}

void CharacterRange::append(char32_t codePoint, QString& out) {
    if (QChar::requiresSurrogates(codePoint)) {
        out.append(QChar(QChar::highSurrogate(codePoint)));
        out.append(QChar(QChar::lowSurrogate(codePoint)));
    } else {
        out.append(QChar(static_cast<char16_t>(codePoint)));
    }
}

Checked<CharacterRange> CharacterRange::read(const QString& smallest, const QString& biggest) {
    if (smallest.isEmpty())
        return Checked<CharacterRange>::failure(InputMessages::smallestCharEmpty());
    if (biggest.isEmpty())
        return Checked<CharacterRange>::failure(InputMessages::biggestCharEmpty());
    const CharacterRange range{firstCodePoint(smallest), firstCodePoint(biggest)};
    // Tested before the order, since the marker exceeds every code point and would otherwise
    // surface as an order message.
    if (range.first == 0xFFFFFFFF || range.last == 0xFFFFFFFF)
        return Checked<CharacterRange>::failure(InputMessages::characterNotValid());
    if (range.last < range.first)
        return Checked<CharacterRange>::failure(InputMessages::characterOrder(range.first, range.last));
    return {range, {}};
}
