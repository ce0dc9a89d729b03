// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "common/Checked.h"

// The characters of the range page, taken as Unicode code points: a character beyond the basic plane
// (written as two UTF-16 units) is one character, never two halves.
struct CharacterRange {
    char32_t first = 0;
    char32_t last = 0;

    // The number of characters from first to last, both included; the surrogate code points (which are
    // no characters) left out.
    std::uint32_t count() const;
    // The k-th character (0-based) of the range, skipping the surrogate code points.
    char32_t at(std::uint32_t k) const;
    static void append(char32_t codePoint, QString& out);

    // Reads the first character of each text, in the window's order of checks: empty smallest, empty
    // biggest, a lone surrogate half, then the order.
    static Checked<CharacterRange> read(const QString& smallest, const QString& biggest);
};
