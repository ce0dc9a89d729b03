// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "common/Int128.h"

// A signed whole number of any size, for the exact sums of a linear equation whose products and
// aligned scales leave 128 bits. Only what those sums need: add, multiply, scale by ten, write.
class WideInteger {
public:
    WideInteger() = default;
    explicit WideInteger(Int128 value);

    bool isZero() const { return m_limbs.empty(); }
    bool isNegative() const { return m_negative; }

    friend WideInteger operator+(const WideInteger& a, const WideInteger& b);
    friend WideInteger operator*(const WideInteger& a, const WideInteger& b);
    WideInteger timesPowerOfTen(int exponent) const;  // exponent >= 0

    // The decimal digits of the magnitude, without sign or leading zeros ("0" for zero).
    QString magnitudeDigits() const;

private:
    void trim();
    void multiplySmall(std::uint32_t factor);
    std::uint32_t divideSmall(std::uint32_t divisor);  // the magnitude in place; returns the remainder

    std::vector<std::uint32_t> m_limbs;  // magnitude, least significant first, no leading zero limbs
    bool m_negative = false;             // never set for zero
};
