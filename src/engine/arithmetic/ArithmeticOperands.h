// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/Int128.h"
#include "engine/arithmetic/ArithmeticRequest.h"

class RandomSource;

namespace Arithmetic {

// The candidates of one operand row: minimum + k × step for k = 0 … count − 1, as coefficients on the
// scale shared by all rows of the request, so that sums, differences and remainders are exact.
struct OperandRange {
    Int128 minimum = 0;
    Int128 maximum = 0;
    Int128 step = 0;
    std::uint64_t count = 1;
    // Every candidate has at most 15 significant digits, so its text denotes it exactly.
    bool exactText = true;
};

struct Operands {
    int scale = 0;  // decimals of every coefficient
    std::vector<OperandRange> ranges;
};

struct OperandsRead {
    std::optional<Operands> operands;
    QString problem;  // the message, "【name】…", when a row cannot be used
};

// Coefficients are kept below 10^35 in magnitude, so a sum of three of them fits 128 bits with room.
OperandsRead readOperands(const QList<ArithmeticRow>& rows);

// One candidate of the range, drawn like the range mode draws a number: an index below the count.
Int128 drawCandidate(const OperandRange& range, RandomSource& rng);

// The number an operand's text denotes: the candidate itself, or, past 15 significant digits, the
// candidate rounded as the number-to-text rule writes it. Conditions are judged on this value so that
// they hold for the exercise as it reads.
Int128 denotedValue(const OperandRange& range, Int128 candidate, int scale);

}  // namespace Arithmetic
