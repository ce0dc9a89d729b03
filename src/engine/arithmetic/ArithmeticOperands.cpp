// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arithmetic/ArithmeticOperands.h"

#include <QCoreApplication>

#include "common/Decimal.h"
#include "common/NumberText.h"
#include "common/RandomSource.h"
#include "engine/CandidateRange.h"

namespace Arithmetic {

namespace {

// Bound on coefficient magnitude (exclusive) that leaves room for sums of three coefficients in
// 128 bits.
const Int128 kLimit = DecimalDigits::powerOfTen(35);

// Moves a coefficient to another scale: 25 at scale 1 (2.5) gives 2500 at scale 3. There is no
// value when the conversion fails or when the result reaches ±10^35.
std::optional<Int128> rescaled(Int128 coefficient, int fromScale, int toScale) {
    const auto value = Decimal::fromParts(coefficient, fromScale).coefficientAtScale(toScale);
    if (!value || *value >= kLimit || *value <= -kLimit)
        return std::nullopt;
    return value;
}

QString rowProblem(const ArithmeticRow& row, const QString& message) {
    return QStringLiteral("【") + row.name + QStringLiteral("】") + message;
}

}  // namespace

OperandsRead readOperands(const QList<ArithmeticRow>& rows) {
    OperandsRead read;
    std::vector<CandidateRange> specs;
    Operands operands;
    for (const ArithmeticRow& row : rows) {
        const CandidateRangeResult range = makeCandidateRange(row.minimum, row.maximum, row.precision);
        // The first row that fails stops the reading, and its message is prefixed with the row's
        // name.
        if (!range.candidates) {
            read.problem = rowProblem(row, rangeProblemMessage(range.problem));
            return read;
        }
        specs.push_back(*range.candidates);
        operands.scale = std::max(operands.scale, range.candidates->scale);
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const CandidateRange& candidates = specs[static_cast<size_t>(i)];
        const auto minimum = rescaled(candidates.minimumCoefficient, candidates.scale, operands.scale);
        // The maximum is the last reachable candidate, not the typed maximum, so the order check
        // compares values that can really be drawn.
        const auto maximum =
            rescaled(candidates.coefficientAt(candidates.count - 1), candidates.scale, operands.scale);
        // A single candidate needs no step; its precision may be far larger than the value.
        const auto step = candidates.count == 1
                              ? std::optional<Int128>(0)
                              : rescaled(candidates.precisionCoefficient, candidates.scale, operands.scale);
        if (!minimum || !maximum || !step) {
            read.problem = rowProblem(
                rows[i], QCoreApplication::translate("ArithmeticOperands", "数值的位数过多，无法精确计算！"));
            return read;
        }
        operands.ranges.push_back(
            OperandRange{*minimum, *maximum, *step, candidates.count, candidates.textsAreDistinct()});
    }
    read.operands = std::move(operands);
    return read;
}

// The index is drawn below `count`, so minimum + index × step never passes `maximum`.
Int128 drawCandidate(const OperandRange& range, RandomSource& rng) {
    return range.minimum + static_cast<Int128>(rng.below64(range.count)) * range.step;
}

Int128 denotedValue(const OperandRange& range, Int128 candidate, int scale) {
    if (range.exactText)
        return candidate;
    // Reads the written text back; if writing or parsing gives nothing, the candidate itself is
    // used.
    const auto written = Decimal::parse(NumberText::format(candidate, scale));
    // Rounding to 15 digits only drops decimals and stays below 10^36, so the value fits the scale.
    const auto value = written ? written->coefficientAtScale(scale) : std::nullopt;
    return value ? *value : candidate;
}

}  // namespace Arithmetic
