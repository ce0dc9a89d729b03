// SPDX-License-Identifier: GPL-3.0-or-later
#include "Decimal.h"

#include <array>
#include <limits>

namespace {

// 10^38 is the largest power of ten an Int128 can hold (its maximum is about 1.7 × 10^38).
constexpr int kMaxPower = 38;

constexpr std::array<Int128, kMaxPower + 1> makePowers() {
    std::array<Int128, kMaxPower + 1> powers{};
    Int128 value = 1;
    for (int i = 0; i <= kMaxPower; ++i) {
        powers[static_cast<size_t>(i)] = value;
        // The multiply after the last entry is skipped because 10^39 would leave Int128.
        if (i < kMaxPower)
            value *= 10;
    }
    return powers;
}

constexpr auto kPowers = makePowers();

// The bounds are strict, so a coefficient that passes has at most kMaxDigits digits in either
// sign.
bool fitsWidth(Int128 coefficient) {
    const Int128 limit = kPowers[Decimal::kMaxDigits];
    return coefficient < limit && coefficient > -limit;
}

// The exponent written after E or e, with its optional sign: digits only, to the end of the text, at
// most 1000 either way.
std::optional<int> parseExponent(QStringView text) {
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) {
        negative = text[0] == u'-';
        text = text.sliced(1);
    }
    // A sign with nothing after it, as in "1e+", is refused.
    if (text.isEmpty())
        return std::nullopt;
    int exponent = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        exponent = exponent * 10 + (c.unicode() - u'0');
        // Checked after each digit, so the running value never passes 1000 × 10 + 9 and the int
        // cannot overflow.
        if (exponent > 1000)
            return std::nullopt;
    }
    return negative ? -exponent : exponent;
}

// Aligns both values to the larger scale; false when a coefficient would leave the width.
bool align(const Decimal& a, const Decimal& b, Int128& ca, Int128& cb, int& scale) {
    // Only the smaller scale is raised, because lowering a scale would drop digits. For example,
    // 1.5 (15, scale 1) and 2 (2, scale 0) align to 15 and 20 at scale 1.
    scale = std::max(a.scale(), b.scale());
    const auto alignedA = a.coefficientAtScale(scale);
    const auto alignedB = b.coefficientAtScale(scale);
    if (!alignedA || !alignedB)
        return false;
    ca = *alignedA;
    cb = *alignedB;
    return true;
}

}  // namespace

namespace DecimalDigits {

// Callers must pass 0 to 38, the table's range; nothing is checked here.
Int128 powerOfTen(int exponent) {
    return kPowers[static_cast<size_t>(exponent)];
}

// Zero counts as one digit. For example, 999 gives 3 because it is below kPowers[3] = 1000, and
// 1000 gives 4.
int digitCount(UInt128 value) {
    int count = 1;
    while (count <= kMaxPower && value >= static_cast<UInt128>(kPowers[static_cast<size_t>(count)]))
        ++count;
    return count;
}

QString toDigits(UInt128 value) {
    // Forty places hold any UInt128, whose largest value has 39 digits.
    char buffer[40];
    int pos = 40;
    do {
        buffer[--pos] = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    return QString::fromLatin1(buffer + pos, 40 - pos);
}

}  // namespace DecimalDigits

Decimal Decimal::fromParts(Int128 coefficient, int scale) {
    Decimal d(coefficient, scale);
    // Callers may pass trailing zeros; the result is still canonical.
    d.normalize();
    return d;
}

void Decimal::normalize() {
    // Trailing fraction zeros are dropped. For example, (1500, 3), meaning 1.500, becomes (15, 1).
    // A zero always ends at scale 0, so every zero has one form.
    while (m_scale > 0 && m_coefficient % 10 == 0) {
        m_coefficient /= 10;
        --m_scale;
    }
    if (m_coefficient == 0)
        m_scale = 0;
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    Int128 coefficient = 0;
    int significant = 0;
    int scale = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'.') {
            if (inFraction)
                return std::nullopt;
            inFraction = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        anyDigit = true;
        const int digit = c.unicode() - u'0';
        // Leading zeros do not count toward kMaxDigits, so "0.000123" uses three digits but still
        // raises the scale to 6.
        if (significant > 0 || digit != 0)
            ++significant;
        if (significant > kMaxDigits)
            return std::nullopt;
        coefficient = coefficient * 10 + digit;
        if (inFraction)
            ++scale;
    }
    // Refuses "", "-" and "."; "1." and ".5" are accepted.
    if (!anyDigit)
        return std::nullopt;
    int exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        const std::optional<int> written = parseExponent(text.sliced(i + 1));
        if (!written)
            return std::nullopt;
        exponent = *written;
    } else if (i != n) {
        return std::nullopt;
    }

    Decimal result(negative ? -coefficient : coefficient, scale);
    result.normalize();
    // Apply the exponent by moving the scale; a positive scale result must stay representable.
    int newScale = result.m_scale - exponent;
    // A zero returns plain zero whatever its sign or exponent, so "-0e5" equals 0.
    if (result.isZero())
        return Decimal();
    if (newScale < 0) {
        // A negative new scale is folded into the coefficient. For example, "1.5e3" is (15, 1);
        // the new scale is 1 − 3 = −2, giving 2 + 2 = 4 digits, and 15 × 100 makes (1500, 0).
        const int extraDigits =
            DecimalDigits::digitCount(static_cast<UInt128>(result.m_coefficient < 0 ? -result.m_coefficient
                                                                                    : result.m_coefficient)) -
            newScale;
        if (extraDigits > kMaxDigits)
            return std::nullopt;
        result.m_coefficient *= kPowers[static_cast<size_t>(-newScale)];
        newScale = 0;
    } else if (newScale > kMaxPower) {
        return std::nullopt;
    }
    result.m_scale = newScale;
    return result;
}

std::optional<Int128> Decimal::coefficientAtScale(int scale) const {
    // A lower scale would need division and could lose digits, so it is refused, not rounded.
    if (scale < m_scale)
        return std::nullopt;
    const int shift = scale - m_scale;
    if (shift > kMaxPower)
        return m_coefficient == 0 ? std::optional<Int128>(0) : std::nullopt;
    Int128 result = 0;
    // Overflow of Int128 itself is caught before the narrower width test.
    if (__builtin_mul_overflow(m_coefficient, kPowers[static_cast<size_t>(shift)], &result))
        return std::nullopt;
    if (!fitsWidth(result))
        return std::nullopt;
    return result;
}

std::optional<Decimal> Decimal::add(const Decimal& a, const Decimal& b) {
    Int128 ca = 0;
    Int128 cb = 0;
    int scale = 0;
    if (!align(a, b, ca, cb, scale))
        return std::nullopt;
    const Int128 sum = ca + cb;  // cannot overflow: both below 10^36
    if (!fitsWidth(sum))
        return std::nullopt;
    return fromParts(sum, scale);
}

std::optional<Decimal> Decimal::subtract(const Decimal& a, const Decimal& b) {
    // Negation keeps the coefficient within the symmetric width bounds that fitsWidth checks.
    return add(a, Decimal(-b.m_coefficient, b.m_scale));
}

// Answers only when a divides exactly by b. For example, 7.5 / 2.5 aligns to 75 / 25 = 3, while 7
// / 2 leaves a remainder and gives nothing.
std::optional<Int128> Decimal::wholeQuotient(const Decimal& a, const Decimal& b) {
    if (b.isZero())
        return std::nullopt;
    Int128 ca = 0;
    Int128 cb = 0;
    int scale = 0;
    if (!align(a, b, ca, cb, scale))
        return std::nullopt;
    if (ca % cb != 0)
        return std::nullopt;
    return ca / cb;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    Int128 ca = 0;
    Int128 cb = 0;
    int scale = 0;
    // Exact comparison whenever both fit at the common scale; the rest handles scales too far
    // apart.
    if (align(a, b, ca, cb, scale))
        return ca <=> cb;
    // Alignment overflowed: the scales differ so much that the signs and magnitudes decide. Compare
    // through the integer parts first, then the fractions digit by digit via long text.
    if (a.isNegative() != b.isNegative())
        return a.isNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
    // Division truncates toward zero, so ia and ib are the signed integer parts. The min keeps the
    // index inside kPowers.
    const Int128 ia = a.m_coefficient / kPowers[static_cast<size_t>(std::min(a.m_scale, kMaxPower))];
    const Int128 ib = b.m_coefficient / kPowers[static_cast<size_t>(std::min(b.m_scale, kMaxPower))];
    if (ia != ib)
        return ia <=> ib;
    // Same integer part; compare the fractional parts as digit strings padded to equal length.
    auto fraction = [](const Decimal& d) {
        const Int128 magnitude = d.m_coefficient < 0 ? -d.m_coefficient : d.m_coefficient;
        QString digits = DecimalDigits::toDigits(static_cast<UInt128>(magnitude));
        // Pads with leading zeros so that a small coefficient still yields scale digits. For
        // example, (5, 3) gives "005", the fraction .005.
        if (digits.size() < d.m_scale)
            digits.prepend(QString(d.m_scale - digits.size(), u'0'));
        return digits.right(d.m_scale);
    };
    QString fa = fraction(a);
    QString fb = fraction(b);
    const qsizetype width = std::max(fa.size(), fb.size());
    // Right-padding makes text order match numeric order. For example, "05" against "4" becomes
    // "05" against "40", so .05 < .4.
    fa = fa.leftJustified(width, u'0');
    fb = fb.leftJustified(width, u'0');
    const int cmp = QString::compare(fa, fb);
    const auto order = cmp < 0 ? std::strong_ordering::less
                               : (cmp > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    // The fractions compared are magnitudes, so for two negatives with the same integer part the
    // order is reversed.
    if (a.isNegative())
        return 0 <=> order;
    return order;
}
