// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <QString>
#include <cmath>
#include <cstdint>

#include "common/Int128.h"

// Exact counts of any size (GMP's integers) for the feasibility of a request, and what the parts of
// the engine that count hand back: the count, whether it is exact or an upper bound, and the most
// values one request can take without repeats.
struct BigCount {
    mpz_class count;
    bool exact = true;
    mpz_class available;  // usually count

    static BigCount of(mpz_class n, bool exact = true) {
        BigCount c;
        c.count = n;
        c.available = n;
        c.exact = exact;
        return c;
    }
};

namespace BigNumbers {

inline mpz_class fromUnsigned(std::uint64_t n) {
    mpz_class value;
    mpz_import(value.get_mpz_t(), 1, -1, sizeof n, 0, 0, &n);
    return value;
}

inline mpz_class fromInt128(Int128 n) {
    const bool negative = n < 0;
    UInt128 magnitude = negative ? static_cast<UInt128>(-(n + 1)) + 1 : static_cast<UInt128>(n);
    const std::uint64_t words[2] = {static_cast<std::uint64_t>(magnitude),
                                    static_cast<std::uint64_t>(magnitude >> 64)};
    mpz_class value;
    mpz_import(value.get_mpz_t(), 2, -1, sizeof(std::uint64_t), 0, 0, words);
    if (negative)
        value = -value;
    return value;
}

inline QString text(const mpz_class& n) {
    return QString::fromLatin1(n.get_str(10));
}

// log2 of a positive number; 0 for 0.
inline double log2(const mpz_class& n) {
    if (sgn(n) <= 0)
        return 0;
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, n.get_mpz_t());
    return std::log2(mantissa) + static_cast<double>(exponent);
}

inline mpz_class power(const mpz_class& base, unsigned long exponent) {
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), exponent);
    return result;
}

}  // namespace BigNumbers
