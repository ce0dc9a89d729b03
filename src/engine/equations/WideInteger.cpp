// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/equations/WideInteger.h"

namespace {

using Limbs = std::vector<std::uint32_t>;

// Comparing lengths first is valid because trimmed limb lists carry no leading zero limbs. After
// that, limbs are compared from the most significant down.
int compareMagnitudes(const Limbs& a, const Limbs& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// The sum is one limb longer than the longer input, to hold the final carry. A zero top limb is
// left for the caller's trim. The carry stays below 2^33, since each step adds at most two 32-bit
// limbs and a carry of 1.
Limbs addMagnitudes(const Limbs& a, const Limbs& b) {
    const Limbs& longer = a.size() >= b.size() ? a : b;
    const Limbs& shorter = a.size() >= b.size() ? b : a;
    Limbs sum(longer.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        carry += longer[i];
        if (i < shorter.size())
            carry += shorter[i];
        sum[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    sum[longer.size()] = static_cast<std::uint32_t>(carry);
    return sum;
}

// a − b for |a| >= |b|.
Limbs subtractMagnitudes(const Limbs& a, const Limbs& b) {
    // The result has a's length, and no borrow can remain at the end since |a| >= |b|. Leading
    // zero limbs can appear, for example 2^32 − 1 gives [0xFFFFFFFF, 0], and the caller's trim
    // removes them.
    Limbs difference(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t value = static_cast<std::int64_t>(a[i]) - borrow;
        if (i < b.size())
            value -= static_cast<std::int64_t>(b[i]);
        borrow = value < 0 ? 1 : 0;
        if (value < 0)
            value += std::int64_t{1} << 32;
        difference[i] = static_cast<std::uint32_t>(value);
    }
    return difference;
}

}  // namespace

WideInteger::WideInteger(Int128 value) {
    m_negative = value < 0;
    // Negating in unsigned arithmetic keeps the most negative Int128 representable: its magnitude,
    // 2^127, fits in UInt128 but not in Int128.
    UInt128 magnitude = m_negative ? UInt128{0} - static_cast<UInt128>(value) : static_cast<UInt128>(value);
    while (magnitude != 0) {
        m_limbs.push_back(static_cast<std::uint32_t>(magnitude));
        magnitude >>= 32;
    }
    trim();
}

// Keeps the invariants that there is no zero top limb and that zero is never negative, so isZero
// and compareMagnitudes can rely on the limb count.
void WideInteger::trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0)
        m_limbs.pop_back();
    if (m_limbs.empty())
        m_negative = false;
}

WideInteger operator+(const WideInteger& a, const WideInteger& b) {
    WideInteger result;
    // Equal signs add the magnitudes. Different signs subtract the smaller magnitude from the
    // larger and take the sign of the larger. Example: 5 + (−8): since |8| > |5|, the result is 8
    // − 5 = 3, negative.
    if (a.m_negative == b.m_negative) {
        result.m_limbs = addMagnitudes(a.m_limbs, b.m_limbs);
        result.m_negative = a.m_negative;
    } else if (compareMagnitudes(a.m_limbs, b.m_limbs) >= 0) {
        result.m_limbs = subtractMagnitudes(a.m_limbs, b.m_limbs);
        result.m_negative = a.m_negative;
    } else {
        result.m_limbs = subtractMagnitudes(b.m_limbs, a.m_limbs);
        result.m_negative = b.m_negative;
    }
    result.trim();
    return result;
}

WideInteger operator*(const WideInteger& a, const WideInteger& b) {
    WideInteger result;
    if (a.isZero() || b.isZero())
        return result;
    // A schoolbook product over all limb pairs. Each step fits in 64 bits: (2^32 − 1)^2 + 2 ×
    // (2^32 − 1) = 2^64 − 1. Slot i + b's size is still zero when a row's final carry is written
    // there.
    result.m_limbs.assign(a.m_limbs.size() + b.m_limbs.size(), 0);
    for (std::size_t i = 0; i < a.m_limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.m_limbs.size(); ++j) {
            const std::uint64_t product =
                static_cast<std::uint64_t>(a.m_limbs[i]) * b.m_limbs[j] + result.m_limbs[i + j] + carry;
            result.m_limbs[i + j] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        result.m_limbs[i + b.m_limbs.size()] = static_cast<std::uint32_t>(carry);
    }
    // The sign is set after the magnitude is built.
    result.m_negative = a.m_negative != b.m_negative;
    result.trim();
    return result;
}

// Scales the magnitude by one 32-bit factor, carrying upward and adding a top limb when a carry
// remains. An empty magnitude (zero) stays empty.
void WideInteger::multiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : m_limbs) {
        carry += static_cast<std::uint64_t>(limb) * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0)
        m_limbs.push_back(static_cast<std::uint32_t>(carry));
    trim();
}

// Long division from the most significant limb, and the divisor must not be zero. Each quotient
// limb fits in 32 bits because the running remainder is always below the divisor.
std::uint32_t WideInteger::divideSmall(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = m_limbs.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << 32) | m_limbs[i];
        m_limbs[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
}

WideInteger WideInteger::timesPowerOfTen(int exponent) const {
    WideInteger result = *this;
    // Works in steps of 10^9, the largest power of ten below 2^32, then one step for the leftover
    // factor, 10^0 to 10^8. Example: exponent 20 is two steps of 10^9 and one step of 100.
    for (; exponent >= 9; exponent -= 9)
        result.multiplySmall(1000000000U);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 10;
    result.multiplySmall(rest);
    return result;
}

QString WideInteger::magnitudeDigits() const {
    if (isZero())
        return QStringLiteral("0");
    WideInteger rest = *this;
    std::vector<std::uint32_t> groups;  // nine digits each, least significant first
    while (!rest.isZero())
        groups.push_back(rest.divideSmall(1000000000U));
    // Every group after the first is padded to nine digits so that inner zeros survive. Example:
    // 1000000005 gives the groups 5 and 1, written as "1" and then "000000005".
    QString digits = QString::number(groups.back());
    for (std::size_t i = groups.size() - 1; i-- > 0;)
        digits += QStringLiteral("%1").arg(groups[i], 9, 10, QChar(u'0'));
    return digits;
}
