// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <cstdint>
#include <cstring>

namespace NumberText {

namespace {
// The rounding width of format() and the point past which formatExact() writes every digit in
// place of the rounded form.
constexpr int kSignificantDigits = 15;
// 10^15: a whole number below it in magnitude has at most 15 digits, so format() prints it
// directly with no rounding.
const Int128 kPlainLimit = DecimalDigits::powerOfTen(15);
}  // namespace

QString format(const Decimal& value) {
    return format(value.coefficient(), value.scale());
}

void appendPlainWhole(QString& out, long long value) {
    // 24 bytes hold the at most 20 that writePlainWhole writes for any long long: 19 digits and a
    // sign.
    char buffer[24];
    const char* const end = writePlainWhole(buffer, value);
    out.append(QLatin1StringView(buffer, end - buffer));
}

namespace {

// Two digits a step: zorvane-cli writes millions of numbers, so the count of dependent divisions matters.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The value must be below 100; it indexes the pair table two characters at a time.
void writeTwo(char* out, std::uint32_t value) {
    std::memcpy(out, kPairs + value * 2, 2);
}
// Always writes four digits, leading zeros included, so the value must be below 10^4.
void writeFour(char* out, std::uint32_t value) {
    writeTwo(out, value / 100);
    writeTwo(out + 2, value % 100);
}
// Always writes eight digits, leading zeros included, so the value must be below 10^8.
void writeEight(char* out, std::uint32_t value) {
    writeFour(out, value / 10000);
    writeFour(out + 4, value % 10000);
}
// A value below 10^4 without leading zeros.
char* writeUpToFour(char* out, std::uint32_t value) {
    if (value < 10) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    if (value < 100) {
        writeTwo(out, value);
        return out + 2;
    }
    // Three digits: the hundreds digit alone, then a pair; 507 gives '5' and then "07".
    if (value < 1000) {
        *out = static_cast<char>('0' + value / 100);
        writeTwo(out + 1, value % 100);
        return out + 3;
    }
    writeFour(out, value);
    return out + 4;
}
// A value below 10^8 without leading zeros.
char* writeUpToEight(char* out, std::uint32_t value) {
    if (value < 10000)
        return writeUpToFour(out, value);
    // The high part is written without leading zeros and the low four digits with them, so inner
    // zeros stay: 10005 gives "1" and then "0005".
    out = writeUpToFour(out, value / 10000);
    writeFour(out, value % 10000);
    return out + 4;
}

}  // namespace

char* writePlainWhole(char* out, long long value) {
    // The magnitude is taken in unsigned arithmetic, so the smallest long long, whose negation
    // does not fit a long long, becomes 9223372036854775808.
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    if (value < 0)
        *out++ = '-';
    constexpr unsigned long long kEight = 100000000ULL;
    // Below 10^8 the magnitude fits the 32-bit helpers in one piece.
    if (magnitude < kEight)
        return writeUpToEight(out, static_cast<std::uint32_t>(magnitude));
    // Below 10^16: the upper part without leading zeros, then eight padded digits.
    if (magnitude < kEight * kEight) {
        out = writeUpToEight(out, static_cast<std::uint32_t>(magnitude / kEight));
    } else {
        // From 10^16 up the magnitude is at most 2^63, so the part above 10^16 is at most 922 and
        // fits writeUpToFour; two padded blocks of eight follow.
        out = writeUpToFour(out, static_cast<std::uint32_t>(magnitude / (kEight * kEight)));
        magnitude %= kEight * kEight;
        writeEight(out, static_cast<std::uint32_t>(magnitude / kEight));
        out += 8;
    }
    // The lowest eight digits are always padded, whatever came before them.
    writeEight(out, static_cast<std::uint32_t>(magnitude % kEight));
    return out + 8;
}

QString format(Int128 coefficient, int scale) {
    // Zero is answered first: the trailing-zero loop below would never end on a magnitude of 0.
    if (coefficient == 0)
        return QStringLiteral("0");
    const bool negative = coefficient < 0;
    UInt128 magnitude = static_cast<UInt128>(negative ? -coefficient : coefficient);

    // Common case: a whole number in plain range needs no rounding.
    if (scale == 0 && magnitude < static_cast<UInt128>(kPlainLimit))
        return QString::number(static_cast<long long>(coefficient));

    int digits = DecimalDigits::digitCount(magnitude);
    // Round half away from zero to the significant digits.
    if (digits > kSignificantDigits) {
        // Worked case: 1234567890123456789 at scale 0 has 19 digits, so 4 are dropped with divisor
        // 10^4; the remainder 6789 is at least half, giving 123456789012346 at scale -4.
        const int drop = digits - kSignificantDigits;
        const UInt128 divisor = static_cast<UInt128>(DecimalDigits::powerOfTen(drop));
        const UInt128 remainder = magnitude % divisor;
        magnitude /= divisor;
        // A remainder of exactly half rounds up; the sign is added separately, so this rounds away
        // from zero for negative values too.
        if (remainder * 2 >= divisor)
            ++magnitude;
        scale -= drop;
        // Digits are counted again because rounding can carry: 9999999999999995 at scale 1 rounds
        // to 1000000000000000, which has 16 digits; the loop below strips its zeros.
        digits = DecimalDigits::digitCount(magnitude);
    }
    // Strip trailing zeros, moving them into the exponent.
    while (magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
        --digits;
    }
    const QString mantissa = DecimalDigits::toDigits(magnitude);
    // Worked case: coefficient 15 at scale 5 has 2 digits, so the exponent is 2 - 1 - 5 = -4 and
    // the text is 0.00015.
    const int exponent = digits - 1 - scale;  // value = d.ddd × 10^exponent

    QString text;
    if (negative)
        text.append(u'-');
    // The plain range is exponents -4 to 14, that is, values from 0.0001 up to below 10^15.
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            // Mantissa 15 with exponent 3 is padded to 1500; mantissa 12345 with exponent 1 gets
            // the point after two digits, giving 12.345.
            if (mantissa.size() <= exponent + 1) {
                text.append(mantissa);
                text.append(QString(exponent + 1 - mantissa.size(), u'0'));
            } else {
                text.append(QStringView(mantissa).left(exponent + 1));
                text.append(u'.');
                text.append(QStringView(mantissa).mid(exponent + 1));
            }
        } else {
            text.append(QStringLiteral("0."));
            // Exponent -3 with mantissa 25 puts two zeros after "0.", giving 0.0025.
            text.append(QString(-exponent - 1, u'0'));
            text.append(mantissa);
        }
        return text;
    }
    // Outside the plain range: the first digit, the rest after a point if any, then E and the
    // exponent, as in 3E-5 or 1.5E20.
    text.append(mantissa.front());
    if (mantissa.size() > 1) {
        text.append(u'.');
        text.append(QStringView(mantissa).mid(1));
    }
    text.append(u'E');
    text.append(QString::number(exponent));
    return text;
}

QString formatExact(Int128 coefficient, int scale) {
    // The original scale is kept for format(), because the loop below changes scale while it
    // strips zeros.
    const int givenScale = scale;
    UInt128 magnitude = static_cast<UInt128>(coefficient < 0 ? -coefficient : coefficient);
    // The check for zero stops the loop on a zero coefficient, whose magnitude divides by 10
    // forever.
    while (magnitude != 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
    }
    // Fifteen or fewer significant digits lose nothing in format(), so format() still chooses
    // between plain and E notation for them.
    if (DecimalDigits::digitCount(magnitude) <= kSignificantDigits)
        return format(coefficient, givenScale);
    const QString digits = DecimalDigits::toDigits(magnitude);
    QString text;
    if (coefficient < 0)
        text.append(u'-');
    // A scale of zero or below puts back the stripped zeros as trailing digits: 16 significant
    // digits at scale -2 are followed by "00".
    if (scale <= 0) {
        text.append(digits);
        text.append(QString(-scale, u'0'));
    } else if (scale < digits.size()) {
        text.append(QStringView(digits).left(digits.size() - scale));
        text.append(u'.');
        text.append(QStringView(digits).mid(digits.size() - scale));
    } else {
        // The value is below 1: zeros fill the gap between the point and the first significant
        // digit.
        text.append(QStringLiteral("0."));
        text.append(QString(scale - digits.size(), u'0'));
        text.append(digits);
    }
    return text;
}

QString applyDigitRule(const QString& text, int front, int behind) {
    // Both counts zero means no rule, and the text is returned as it is.
    if (front == 0 && behind == 0)
        return text;
    const qsizetype point = text.indexOf(u'.');
    QString integerPart = point < 0 ? text : text.left(point);
    QString fractionPart = point < 0 ? QString() : text.mid(point + 1);
    // Truncation keeps the leftmost characters, so 12345 with front 3 becomes 123.
    if (integerPart.size() > front)
        integerPart.truncate(front);
    else if (integerPart.size() < front)
        integerPart.prepend(QString(front - integerPart.size(), u'0'));
    // A behind of 0 leaves the fraction untouched instead of removing it: 5.25 with 3 and 0
    // becomes 005.25.
    if (behind != 0) {
        if (fractionPart.size() > behind)
            fractionPart.truncate(behind);
        else if (fractionPart.size() < behind)
            fractionPart.append(QString(behind - fractionPart.size(), u'0'));
    }
    // No fraction left means no point is written.
    if (fractionPart.isEmpty())
        return integerPart;
    return integerPart + u'.' + fractionPart;
}

}  // namespace NumberText
