// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/equations/EquationMatrix.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The determinant is computed modulo primes just below 2^62. A non-zero residue proves the matrix
// regular. A zero residue for every prime of a set whose product exceeds Hadamard's bound on the
// determinant proves it singular, since the determinant is then a multiple of a number larger than
// itself. So the answer is exact without any integer wider than 128 bits; the first prime settles
// nearly every regular matrix.

namespace {

using Word = std::uint64_t;

Word multiplyModulo(Word a, Word b, Word p) {
    return static_cast<Word>(static_cast<UInt128>(a) * b % p);
}

Word powerModulo(Word base, Word exponent, Word p) {
    Word result = 1 % p;
    base %= p;
    while (exponent != 0) {
        if (exponent & 1)
            result = multiplyModulo(result, base, p);
        base = multiplyModulo(base, base, p);
        exponent >>= 1;
    }
    return result;
}

// Miller–Rabin with the first twelve primes as bases: exact for every 64-bit number.
bool isPrime(Word n) {
    static constexpr Word kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (n < 2)
        return false;
    for (const Word base : kBases) {
        if (n % base == 0)
            return n == base;
    }
    Word odd = n - 1;
    int twos = 0;
    while ((odd & 1) == 0) {
        odd >>= 1;
        ++twos;
    }
    for (const Word base : kBases) {
        Word x = powerModulo(base, odd, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        for (int i = 1; i < twos && composite; ++i) {
            x = multiplyModulo(x, x, n);
            composite = x != n - 1;
        }
        if (composite)
            return false;
    }
    return true;
}

Word primeBelow(Word limit) {
    Word candidate = (limit - 1) | 1;
    if (candidate >= limit)
        candidate -= 2;
    while (!isPrime(candidate))
        candidate -= 2;
    return candidate;
}

// The largest primes below 2^62, in falling order; each is above 2^61.
constexpr int kPrimeBits = 61;
const std::vector<Word>& tablePrimes() {
    static const std::vector<Word> primes = [] {
        // Enough for 26 unknowns with the widest coefficients a Decimal holds (about 6,500 bits).
        std::vector<Word> list;
        Word limit = Word{1} << 62;
        for (int i = 0; i < 128; ++i) {
            limit = primeBelow(limit);
            list.push_back(limit);
        }
        return list;
    }();
    return primes;
}

std::vector<Word> primesFor(int count) {
    std::vector<Word> primes(tablePrimes().begin(),
                             tablePrimes().begin() + std::min<std::size_t>(count, tablePrimes().size()));
    while (static_cast<int>(primes.size()) < count)
        primes.push_back(primeBelow(primes.back()));
    return primes;
}

int bitLength(Int128 value) {
    UInt128 magnitude = value < 0 ? UInt128{0} - static_cast<UInt128>(value) : static_cast<UInt128>(value);
    int bits = 0;
    while (magnitude != 0) {
        magnitude >>= 1;
        ++bits;
    }
    return bits;
}

// An upper bound of the bits of 10^exponent (log2 10 < 3.322).
int powerOfTenBits(int exponent) {
    return (exponent * 3322 + 999) / 1000 + 1;
}

int ceilLog2(int n) {
    int bits = 0;
    while ((1 << bits) < n)
        ++bits;
    return bits;
}

// One entry of the integer matrix: the coefficient times 10^shift, where each equation is multiplied by
// the power of ten that makes all its coefficients whole (which keeps the singularity as it is).
struct ScaledEntry {
    Int128 coefficient;
    int shift;
};

Word residue(const ScaledEntry& entry, Word p) {
    const Int128 signedResidue = entry.coefficient % static_cast<Int128>(p);
    const Word base =
        static_cast<Word>(signedResidue < 0 ? signedResidue + static_cast<Int128>(p) : signedResidue);
    return multiplyModulo(base, powerModulo(10, static_cast<Word>(entry.shift), p), p);
}

// Gaussian elimination modulo p: true when the determinant is not 0 modulo p.
bool regularModulo(const std::vector<std::vector<ScaledEntry>>& rows, Word p) {
    const std::size_t n = rows.size();
    std::vector<std::vector<Word>> m(n, std::vector<Word>(n));
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < n; ++c)
            m[r][c] = residue(rows[r][c], p);
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        while (pivot < n && m[pivot][c] == 0)
            ++pivot;
        if (pivot == n)
            return false;
        std::swap(m[pivot], m[c]);
        const Word inverse = powerModulo(m[c][c], p - 2, p);
        for (std::size_t r = c + 1; r < n; ++r) {
            if (m[r][c] == 0)
                continue;
            const Word factor = multiplyModulo(m[r][c], inverse, p);
            for (std::size_t k = c; k < n; ++k)
                m[r][k] = (m[r][k] + p - multiplyModulo(factor, m[c][k], p)) % p;
        }
    }
    return true;
}

}  // namespace

Solvability solvability(const QList<QList<Decimal>>& xa, const std::stop_token& stop) {
    const int n = static_cast<int>(xa.size());
    std::vector<std::vector<ScaledEntry>> rows(n, std::vector<ScaledEntry>(n));
    long long boundBits = (static_cast<long long>(n) * ceilLog2(n) + 1) / 2;  // n^(n/2)
    for (int e = 0; e < n; ++e) {
        int scale = 0;
        for (int j = 0; j < n; ++j)
            scale = std::max(scale, xa[j][e].scale());
        int rowBits = 0;
        for (int j = 0; j < n; ++j) {
            const Decimal& value = xa[j][e];
            const int shift = scale - value.scale();
            rows[e][j] = {value.coefficient(), shift};
            rowBits = std::max(rowBits, bitLength(value.coefficient()) + powerOfTenBits(shift));
        }
        boundBits += rowBits;
    }
    // Every prime exceeds 2^61, so this many of them multiply to more than 2^boundBits > |det|.
    const int primeCount = static_cast<int>(boundBits / kPrimeBits) + 1;
    for (const Word p : primesFor(primeCount)) {
        if (stop.stop_requested())
            return Solvability::Stopped;
        if (regularModulo(rows, p))
            return Solvability::Unique;
    }
    return Solvability::NotUnique;
}
