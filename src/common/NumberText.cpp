// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <cstdint>

namespace NumberText {

namespace {
constexpr int kSignificantDigits = 15;
const Int128 kPlainLimit = DecimalDigits::powerOfTen(15);
}  // namespace

QString format(const Decimal& value) {
    return format(value.coefficient(), value.scale());
}

void appendPlainWhole(QString& out, long long value) {
    // Two digits a step: zorvane-cli writes millions of these, so the division count matters.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // At most 16 characters with the sign.
    char16_t buffer[20];
    int pos = 20;
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    while (magnitude > 0xFFFFFFFFu) {
        const auto pair = static_cast<unsigned>(magnitude % 100) * 2;
        magnitude /= 100;
        buffer[--pos] = static_cast<char16_t>(kPairs[pair + 1]);
        buffer[--pos] = static_cast<char16_t>(kPairs[pair]);
    }
    auto small = static_cast<std::uint32_t>(magnitude);  // 32-bit division is cheaper
    while (small >= 100) {
        const auto pair = (small % 100) * 2;
        small /= 100;
        buffer[--pos] = static_cast<char16_t>(kPairs[pair + 1]);
        buffer[--pos] = static_cast<char16_t>(kPairs[pair]);
    }
    if (small >= 10) {
        const auto pair = small * 2;
        buffer[--pos] = static_cast<char16_t>(kPairs[pair + 1]);
        buffer[--pos] = static_cast<char16_t>(kPairs[pair]);
    } else {
        buffer[--pos] = static_cast<char16_t>(u'0' + small);
    }
    if (value < 0)
        buffer[--pos] = u'-';
    out.append(QStringView(buffer + pos, 20 - pos));
}

QString format(Int128 coefficient, int scale) {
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
        const int drop = digits - kSignificantDigits;
        const UInt128 divisor = static_cast<UInt128>(DecimalDigits::powerOfTen(drop));
        const UInt128 remainder = magnitude % divisor;
        magnitude /= divisor;
        if (remainder * 2 >= divisor)
            ++magnitude;
        scale -= drop;
        digits = DecimalDigits::digitCount(magnitude);
    }
    // Strip trailing zeros, moving them into the exponent.
    while (magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
        --digits;
    }
    const QString mantissa = DecimalDigits::toDigits(magnitude);
    const int exponent = digits - 1 - scale;  // value = d.ddd × 10^exponent

    QString text;
    if (negative)
        text.append(u'-');
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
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
            text.append(QString(-exponent - 1, u'0'));
            text.append(mantissa);
        }
        return text;
    }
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
    const int givenScale = scale;
    UInt128 magnitude = static_cast<UInt128>(coefficient < 0 ? -coefficient : coefficient);
    while (magnitude != 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
    }
    if (DecimalDigits::digitCount(magnitude) <= kSignificantDigits)
        return format(coefficient, givenScale);
    const QString digits = DecimalDigits::toDigits(magnitude);
    QString text;
    if (coefficient < 0)
        text.append(u'-');
    if (scale <= 0) {
        text.append(digits);
        text.append(QString(-scale, u'0'));
    } else if (scale < digits.size()) {
        text.append(QStringView(digits).left(digits.size() - scale));
        text.append(u'.');
        text.append(QStringView(digits).mid(digits.size() - scale));
    } else {
        text.append(QStringLiteral("0."));
        text.append(QString(scale - digits.size(), u'0'));
        text.append(digits);
    }
    return text;
}

QString applyDigitRule(const QString& text, int front, int behind) {
    if (front == 0 && behind == 0)
        return text;
    const qsizetype point = text.indexOf(u'.');
    QString integerPart = point < 0 ? text : text.left(point);
    QString fractionPart = point < 0 ? QString() : text.mid(point + 1);
    if (integerPart.size() > front)
        integerPart.truncate(front);
    else if (integerPart.size() < front)
        integerPart.prepend(QString(front - integerPart.size(), u'0'));
    if (behind != 0) {
        if (fractionPart.size() > behind)
            fractionPart.truncate(behind);
        else if (fractionPart.size() < behind)
            fractionPart.append(QString(behind - fractionPart.size(), u'0'));
    }
    if (fractionPart.isEmpty())
        return integerPart;
    return integerPart + u'.' + fractionPart;
}

}  // namespace NumberText
