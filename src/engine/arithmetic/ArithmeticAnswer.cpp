// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arithmetic/ArithmeticAnswer.h"

#include "common/Decimal.h"
#include "common/NumberText.h"
#include "engine/equations/WideInteger.h"

namespace Arithmetic {

namespace {

// Past this many digits after the point a repeating quotient is written rounded instead, marked "≈":
// a repeating part that long helps no reader.
constexpr int kMaxRepeatingDigits = 40;
constexpr int kSignificantDigits = 15;

UInt128 magnitudeOf(Int128 value) {
    return value < 0 ? UInt128{0} - static_cast<UInt128>(value) : static_cast<UInt128>(value);
}

// A number given by the decimal digits of its magnitude and a scale, written as formatExact() writes
// a coefficient: the number-to-text rule up to 15 significant digits, exact plain digits beyond.
QString writeDigits(bool negative, QString digits, int scale) {
    while (digits.size() > 1 && digits.endsWith(u'0') && scale > 0) {
        digits.chop(1);
        --scale;
    }
    qsizetype leading = 0;
    while (leading < digits.size() - 1 && digits[leading] == u'0')
        ++leading;
    digits.remove(0, leading);
    if (digits.size() <= 38) {
        Int128 coefficient = 0;
        for (const QChar c : digits)
            coefficient = coefficient * 10 + (c.unicode() - u'0');
        return NumberText::formatExact(negative ? -coefficient : coefficient, scale);
    }
    // Only products of very long operands get here: plain digits, exactly.
    QString text = negative ? QStringLiteral("-") : QString();
    if (scale <= 0)
        return text + digits + QString(-scale, u'0');
    if (scale < digits.size())
        return text + digits.left(digits.size() - scale) + u'.' + digits.mid(digits.size() - scale);
    return text + QStringLiteral("0.") + QString(scale - digits.size(), u'0') + digits;
}

QString productText(const std::array<Int128, 3>& values, int factors, int scale) {
    WideInteger product(1);
    for (int i = 0; i < factors; ++i)
        product = product * WideInteger(values[static_cast<size_t>(i)]);
    return writeDigits(product.isNegative(), product.magnitudeDigits(), scale * factors);
}

// The quotient rounded to 15 significant digits (half away from zero), for a repeating part too long
// to write.
QString roundedQuotient(bool negative, UInt128 dividend, UInt128 divisor) {
    const QString sign = negative ? QStringLiteral("-") : QString();
    UInt128 remainder = dividend % divisor;
    if (dividend / divisor >= static_cast<UInt128>(DecimalDigits::powerOfTen(kSignificantDigits))) {
        // Only the whole part is worth showing: rounded to the nearest whole number.
        const UInt128 whole = dividend / divisor + (remainder >= divisor - remainder ? 1 : 0);
        return QStringLiteral("≈") + sign + DecimalDigits::toDigits(whole);
    }
    // Whole part first, then digits after the point until 16 significant digits are known.
    QString digits = DecimalDigits::toDigits(dividend / divisor);
    int scale = 0;
    auto significant = [&digits] {
        qsizetype leading = 0;
        while (leading < digits.size() && digits[leading] == u'0')
            ++leading;
        return digits.size() - leading;
    };
    while (significant() <= kSignificantDigits) {
        remainder *= 10;  // below 10 × divisor < 10^37: no overflow
        digits.append(QChar(u'0' + static_cast<int>(remainder / divisor)));
        remainder %= divisor;
        ++scale;
    }
    const bool up = digits.back() >= u'5';
    digits.chop(1);
    --scale;
    Int128 kept = 0;
    for (const QChar c : digits)
        kept = kept * 10 + (c.unicode() - u'0');
    if (up)
        ++kept;
    return QStringLiteral("≈") + NumberText::format(negative ? -kept : kept, scale);
}

// Whether a ÷ b has a finite decimal expansion: b over the common factor has no prime but 2 and 5.
bool endsInDecimals(UInt128 a, UInt128 b) {
    UInt128 x = a;
    UInt128 y = b;
    while (y != 0) {
        const UInt128 t = x % y;
        x = y;
        y = t;
    }
    UInt128 rest = b / x;
    while (rest % 2 == 0)
        rest /= 2;
    while (rest % 5 == 0)
        rest /= 5;
    return rest == 1;
}

}  // namespace

QString quotientText(Int128 dividend, Int128 divisor) {
    const bool negative = (dividend < 0) != (divisor < 0) && dividend != 0;
    const UInt128 a = magnitudeOf(dividend);
    const UInt128 b = magnitudeOf(divisor);
    QString digits = DecimalDigits::toDigits(a / b);
    UInt128 remainder = a % b;
    const int wholeDigits = static_cast<int>(digits.size());
    // Long division; a remainder seen before starts the repetition from where it was first seen.
    // Remainders are below b < 10^36, so ten times one still fits. A quotient that ends is written
    // whole, however many digits it takes (at most about 120 for divisors of this size).
    const bool ends = endsInDecimals(a, b);
    QList<UInt128> seen;
    while (remainder != 0 && (ends || seen.size() <= kMaxRepeatingDigits)) {
        if (ends) {
            remainder *= 10;
            digits.append(QChar(u'0' + static_cast<int>(remainder / b)));
            remainder %= b;
            continue;
        }
        const qsizetype first = seen.indexOf(remainder);
        if (first >= 0) {
            QString text = negative ? QStringLiteral("-") : QString();
            // The whole part as the rule writes it (no leading zeros), then the digits.
            text += DecimalDigits::toDigits(a / b);
            text += u'.';
            text += QStringView(digits).mid(wholeDigits, first);
            text += u'(';
            text += QStringView(digits).mid(wholeDigits + first);
            text += u')';
            return text;
        }
        seen.append(remainder);
        remainder *= 10;
        digits.append(QChar(u'0' + static_cast<int>(remainder / b)));
        remainder %= b;
    }
    if (remainder != 0)
        return roundedQuotient(negative, a, b);
    return writeDigits(negative, digits, static_cast<int>(digits.size()) - wholeDigits);
}

QStringList blankValues(Answer answer, const std::array<Int128, 3>& v, int operands, int scale) {
    // Coefficients stay below 10^35 (readOperands), so sums of three fit 128 bits.
    switch (answer) {
        case Answer::Sum:
            return {NumberText::formatExact(v[0] + v[1] + v[2], scale)};
        case Answer::FirstMinusSecond:
            return {NumberText::formatExact(v[0] - v[1], scale)};
        case Answer::SecondMinusFirst:
            return {NumberText::formatExact(v[1] - v[0], scale)};
        case Answer::PlusMinus:
            return {NumberText::formatExact(v[0] + v[1] - v[2], scale)};
        case Answer::MinusPlus:
            return {NumberText::formatExact(v[0] - v[1] + v[2], scale)};
        case Answer::Product:
            return {productText(v, operands, scale)};
        case Answer::Quotient:
            return {quotientText(v[0], v[1])};
        case Answer::QuotientRemainder: {
            // The remainder is never negative and below the divisor's size: a = q × b + r, 0 ≤ r < |b|.
            const Int128 divisor = v[1];
            Int128 remainder = v[0] % divisor;
            if (remainder < 0)
                remainder += divisor < 0 ? -divisor : divisor;
            const Int128 quotient = (v[0] - remainder) / divisor;
            return {NumberText::formatExact(quotient, 0), NumberText::formatExact(remainder, scale)};
        }
    }
    return {};
}

QString fillBlanks(const QString& exercise, const QStringList& values) {
    const QString blank = Arithmetic::blank();
    QString filled;
    filled.reserve(exercise.size() + 16);
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = exercise.indexOf(blank, from);
        if (at < 0)
            break;
        filled.append(QStringView(exercise).mid(from, at - from));
        filled.append(u'(');
        filled.append(value);
        filled.append(u')');
        from = at + blank.size();
    }
    filled.append(QStringView(exercise).mid(from));
    return filled;
}

}  // namespace Arithmetic
