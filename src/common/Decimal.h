// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

#include "Int128.h"

// An exact decimal number: coefficient × 10^-scale. Typed parameters are computed on this type so that
// 0.1 × 3 is 0.3 and divisibility checks are exact. Every operation that would leave the supported
// width returns no value instead of a wrong one.
class Decimal {
public:
    // Largest coefficient kept; leaves headroom in 128 bits for one addition of two aligned values.
    static constexpr int kMaxDigits = 36;

    Decimal() = default;
    static Decimal fromInteger(long long value) { return Decimal(value, 0); }
    static Decimal fromParts(Int128 coefficient, int scale);

    // Reads "[+-]digits[.digits][E[+-]digits]" with "." as decimal point (".5" and "5." too).
    // No value when the text is no number or needs more than kMaxDigits significant digits.
    static std::optional<Decimal> parse(QStringView text);

    Int128 coefficient() const { return m_coefficient; }
    int scale() const { return m_scale; }
    bool isZero() const { return m_coefficient == 0; }
    bool isNegative() const { return m_coefficient < 0; }
    bool isInteger() const { return m_scale == 0; }

    // The same value with exactly `scale` decimals, when the coefficient still fits.
    std::optional<Int128> coefficientAtScale(int scale) const;

    static std::optional<Decimal> add(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> subtract(const Decimal& a, const Decimal& b);
    // a ÷ b when the quotient is a whole number; no value when it is not, or b is zero.
    static std::optional<Int128> wholeQuotient(const Decimal& a, const Decimal& b);

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    Decimal(Int128 coefficient, int scale) : m_coefficient(coefficient), m_scale(scale) {}
    void normalize();

    Int128 m_coefficient = 0;
    int m_scale = 0;  // >= 0; trailing zeros of the fraction are removed
};

// Largest power of ten that fits, and helpers shared by the decimal code.
namespace DecimalDigits {
Int128 powerOfTen(int exponent);  // exponent 0..38
int digitCount(UInt128 value);    // at least 1
QString toDigits(UInt128 value);
}  // namespace DecimalDigits
