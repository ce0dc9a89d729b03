// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/equations/EquationSetup.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/InputMessages.h"

namespace {

// Exactly one of the two is set: a range when the row can be used, otherwise the message saying
// why not.
struct RowRead {
    std::optional<CandidateRange> range;
    QString problem;
};

// Integer division truncates toward zero, so a negative inexact quotient is stepped down. For
// example, -7/2 gives -3 and is corrected to -4. The divisor must be positive.
Int128 floorDivide(Int128 a, Int128 b) {  // b > 0
    const Int128 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// 7/2 truncates to 3 and is raised to 4. -7/2 truncates to -3, which is already the ceiling.
Int128 ceilDivide(Int128 a, Int128 b) {  // b > 0
    const Int128 q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

// Minimum, maximum and precision of one row. Coefficient rows need a minimum and maximum that are
// multiples of the precision; an unknown's row takes the multiples of the precision that lie in it.
RowRead readRow(const QString& minimum, const QString& maximum, const QString& precision,
                bool requireMultiples) {
    // Emptiness comes first, then parsing, then sign and order, so each message names the first
    // thing wrong.
    if (minimum.isEmpty())
        return {{}, InputMessages::minimumEmpty()};
    if (maximum.isEmpty())
        return {{}, InputMessages::maximumEmpty()};
    if (precision.isEmpty())
        return {{}, InputMessages::precisionEmptyOrZero()};
    const auto low = Decimal::parse(minimum);
    if (!low)
        return {{}, rangeProblemMessage(RangeProblem::MinimumNotNumber)};
    const auto high = Decimal::parse(maximum);
    if (!high)
        return {{}, rangeProblemMessage(RangeProblem::MaximumNotNumber)};
    const auto step = Decimal::parse(precision);
    if (!step)
        return {{}, rangeProblemMessage(RangeProblem::PrecisionNotNumber)};
    if (step->isZero())
        return {{}, InputMessages::precisionEmptyOrZero()};
    if (step->isNegative())
        return {{}, rangeProblemMessage(RangeProblem::PrecisionNegative)};
    if (*low > *high)
        return {{}, rangeProblemMessage(RangeProblem::MinimumAboveMaximum)};
    // A fractional step above 1, such as 1.5, is refused. Steps such as 0.5 or 2 pass.
    if (!step->isInteger() && *step > Decimal::fromInteger(1))
        return {{}, InputMessages::precisionDecimalAboveOne()};
    // For coefficient rows the bounds themselves must be candidates. For example, 0.3 with step
    // 0.2 is refused here.
    if (requireMultiples && (!Decimal::wholeQuotient(*low, *step) || !Decimal::wholeQuotient(*high, *step)))
        return {{}, rangeProblemMessage(RangeProblem::NotMultipleOfPrecision)};

    // All three are brought to one scale so they compare as integers. For example, 0.5, 3 and 0.25
    // at scale 2 become 50, 300 and 25.
    const int scale = std::max({low->scale(), high->scale(), step->scale()});
    const auto lowCoefficient = low->coefficientAtScale(scale);
    const auto highCoefficient = high->coefficientAtScale(scale);
    const auto stepCoefficient = step->coefficientAtScale(scale);
    if (!lowCoefficient || !highCoefficient || !stepCoefficient)
        return {{}, rangeProblemMessage(RangeProblem::TooManyCandidates)};
    // With 50, 300 and 25, first is 2 and last is 12, giving 11 candidates from 0.5. For an
    // unknown row of 0.3 to 1 step 0.2 (3, 10, 2), first is 2 and last is 5: 0.4, 0.6, 0.8 and
    // 1.0.
    const Int128 first = ceilDivide(*lowCoefficient, *stepCoefficient);
    const Int128 last = floorDivide(*highCoefficient, *stepCoefficient);
    // Keeps last - first + 1 within the 64-bit count, at most 2^63.
    if (last - first >= (Int128{1} << 63))
        return {{}, rangeProblemMessage(RangeProblem::TooManyCandidates)};
    // No multiple of the step may lie in the row. For example, 0.1 to 0.3 step 0.5 gives first 1
    // and last 0, so the count is 0.
    const std::uint64_t count = last < first ? 0 : static_cast<std::uint64_t>(last - first) + 1;
    return {CandidateRange{first * *stepCoefficient, *stepCoefficient, scale, count}, {}};
}

// Values and coefficients are drawn again while they are 0: a row without any other candidate would
// never end.
bool onlyZero(const CandidateRange& range) {
    // A single candidate that is 0 leaves nothing to draw. Any larger range holds a non-zero
    // candidate, even when 0 is among them.
    return range.count == 0 || (range.count == 1 && range.minimumCoefficient == 0);
}

QString rowProblem(const QString& rowName, const QString& problem) {
    return u'【' + rowName + u'】' + problem;
}

}  // namespace

// A name must be one ASCII letter. A repeat reports the 1-based label of the first row with that
// name: for a, b, a the third row names k[1].
QString unknownNameProblem(const QStringList& names, qsizetype i) {
    const QString& name = names.at(i);
    const bool letter =
        name.size() == 1 && ((name[0] >= u'a' && name[0] <= u'z') || (name[0] >= u'A' && name[0] <= u'Z'));
    if (!letter)
        return InputMessages::unknownNotLetter();
    const qsizetype first = names.indexOf(name);
    if (first < i)
        return InputMessages::unknownRepeated(QStringLiteral("k[%1]").arg(first + 1));
    return {};
}

// The unknowns' rows are all checked before any coefficient row. The first problem is returned
// with no setup.
EquationSetupRead readEquationSetup(const EquationRequest& request) {
    const qsizetype n = request.unknowns.size();
    if (n == 0)
        return {{}, InputMessages::elementCountZero()};
    if (n > kMaxUnknowns)
        return {{}, InputMessages::elementCountTooLarge()};
    if (request.coefficients.size() != n)
        return {{}, QCoreApplication::translate("EquationSetup", "每个未知数都需要一行系数范围！")};

    QStringList names;
    for (const EquationUnknown& row : request.unknowns)
        names.append(row.name);
    EquationSetup setup;
    for (qsizetype i = 0; i < n; ++i) {
        const EquationUnknown& row = request.unknowns[i];
        const QString rowName = QStringLiteral("k[%1]").arg(i + 1);
        // An empty name is caught here so that it gets its own message instead of the non-letter
        // one.
        if (row.name.isEmpty())
            return {{}, rowProblem(rowName, InputMessages::unknownEmpty())};
        const QString nameProblem = unknownNameProblem(names, i);
        if (!nameProblem.isEmpty())
            return {{}, rowProblem(rowName, nameProblem)};
        const RowRead read = readRow(row.minimum, row.maximum, row.precision, false);
        if (!read.range)
            return {{}, rowProblem(rowName, read.problem)};
        if (onlyZero(*read.range))
            return {{}, rowProblem(rowName, InputMessages::rangeWithoutNonZero())};
        setup.names.append(row.name);
        setup.values.push_back(*read.range);
    }
    for (qsizetype i = 0; i < n; ++i) {
        const EquationCoefficientRange& row = request.coefficients[i];
        // Only coefficient rows are read with requireMultiples. Their labels are x[i], where
        // unknowns use k[i].
        const RowRead read = readRow(row.minimum, row.maximum, row.precision, true);
        if (!read.range)
            return {{}, rowProblem(QStringLiteral("x[%1]").arg(i + 1), read.problem)};
        if (onlyZero(*read.range))
            return {{}, rowProblem(QStringLiteral("x[%1]").arg(i + 1), InputMessages::rangeWithoutNonZero())};
        setup.coefficients.push_back(*read.range);
    }
    return {setup, {}};
}
