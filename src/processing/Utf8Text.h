// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

// Orders of valid UTF-8 texts as the record box's texts order them.
namespace Utf8Text {

// Compares two valid UTF-8 texts by their UTF-16 code units, as QStringView::compare does: <0, 0, >0.
// UTF-8 bytes order texts by code point, which agrees with UTF-16 except between a character of
// U+E000..U+FFFF (lead byte EE or EF) and one beyond U+FFFF (lead byte F0..F4): in UTF-16 the latter's
// surrogates come first. At the first differing byte both texts stand at the same kind of byte (the
// bytes before are equal), so looking at that byte pair is enough.
inline int compareAsUtf16(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    const auto* x = reinterpret_cast<const unsigned char*>(a.data());
    const auto* y = reinterpret_cast<const unsigned char*>(b.data());
    std::size_t i = 0;
    while (i < common && x[i] == y[i])
        ++i;
    if (i == common)
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    const unsigned char p = x[i];
    const unsigned char q = y[i];
    const bool pHigh = p == 0xEE || p == 0xEF;
    const bool qHigh = q == 0xEE || q == 0xEF;
    if (pHigh && q >= 0xF0)
        return 1;
    if (qHigh && p >= 0xF0)
        return -1;
    return p < q ? -1 : 1;
}

}  // namespace Utf8Text
