// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "common/Decimal.h"

// The candidates of a range: minimum + k × precision for k = 0 … count − 1, exact, on one scale.
struct CandidateRange {
    Int128 minimumCoefficient = 0;
    Int128 precisionCoefficient = 1;
    int scale = 0;
    std::uint64_t count = 1;

    Int128 coefficientAt(std::uint64_t k) const {
        return minimumCoefficient + static_cast<Int128>(k) * precisionCoefficient;
    }
    // True when every candidate has at most 15 significant digits, so no two share a text.
    bool textsAreDistinct() const;
};

enum class RangeProblem {
    None,
    MinimumNotNumber,
    MaximumNotNumber,
    PrecisionNotNumber,
    PrecisionZero,
    PrecisionNegative,
    MinimumAboveMaximum,
    NotMultipleOfPrecision,
    TooManyCandidates,
};

struct CandidateRangeResult {
    std::optional<CandidateRange> candidates;
    RangeProblem problem = RangeProblem::None;
};

// Reads the typed minimum, maximum and precision. The candidate count is limited to 2^63.
CandidateRangeResult makeCandidateRange(const QString& minimum, const QString& maximum,
                                        const QString& precision);

// The message a problem is shown with.
QString rangeProblemMessage(RangeProblem problem);
