// SPDX-License-Identifier: GPL-3.0-or-later
#include "CandidateRange.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// The magnitude is used only to compare the candidates' ends against 10^15.
Int128 magnitude(Int128 v) {
    return v < 0 ? -v : v;
}
}  // namespace

bool CandidateRange::textsAreDistinct() const {
    // The candidates form an arithmetic sequence, so the largest magnitude lies at the first or
    // last one. Checking those two covers all.
    const Int128 limit = DecimalDigits::powerOfTen(15);
    const Int128 last = coefficientAt(count - 1);
    return magnitude(minimumCoefficient) < limit && magnitude(last) < limit;
}

CandidateRangeResult makeCandidateRange(const QString& minimum, const QString& maximum,
                                        const QString& precision) {
    CandidateRangeResult result;
    // Checks run in this order and only the first failure is reported; a bad minimum hides any
    // problem with the maximum or precision.
    const auto minValue = Decimal::parse(minimum);
    if (!minValue) {
        result.problem = RangeProblem::MinimumNotNumber;
        return result;
    }
    const auto maxValue = Decimal::parse(maximum);
    if (!maxValue) {
        result.problem = RangeProblem::MaximumNotNumber;
        return result;
    }
    const auto step = Decimal::parse(precision);
    if (!step) {
        result.problem = RangeProblem::PrecisionNotNumber;
        return result;
    }
    if (step->isZero()) {
        result.problem = RangeProblem::PrecisionZero;
        return result;
    }
    if (step->isNegative()) {
        result.problem = RangeProblem::PrecisionNegative;
        return result;
    }
    // Equal minimum and maximum pass and give a single candidate.
    if (*minValue > *maxValue) {
        result.problem = RangeProblem::MinimumAboveMaximum;
        return result;
    }
    // Values that cannot share one exact scale lie too many precision steps apart: that is the problem
    // to report, not divisibility.
    const int scale = std::max({minValue->scale(), maxValue->scale(), step->scale()});
    const auto minCoefficient = minValue->coefficientAtScale(scale);
    const auto maxCoefficient = maxValue->coefficientAtScale(scale);
    const auto stepCoefficient = step->coefficientAtScale(scale);
    // A value that cannot be written at the shared scale is reported as too many candidates.
    if (!minCoefficient || !maxCoefficient || !stepCoefficient) {
        result.problem = RangeProblem::TooManyCandidates;
        return result;
    }
    // Both ends must be whole multiples of the step. 150 % 25 and 300 % 25 are 0, but minimum 1.1
    // with precision 0.25 gives 110 % 25 = 10 and is refused.
    if (*minCoefficient % *stepCoefficient != 0 || *maxCoefficient % *stepCoefficient != 0) {
        result.problem = RangeProblem::NotMultipleOfPrecision;
        return result;
    }
    // (300 − 150) / 25 = 6 steps, so count is 7: 1.5, 1.75, … 3.
    const Int128 steps = (*maxCoefficient - *minCoefficient) / *stepCoefficient;
    // Keeping steps below 2^63 keeps count = steps + 1 within 64 bits, at most 2^63.
    if (steps >= (Int128{1} << 63)) {
        result.problem = RangeProblem::TooManyCandidates;
        return result;
    }
    result.candidates =
        CandidateRange{*minCoefficient, *stepCoefficient, scale, static_cast<std::uint64_t>(steps) + 1};
    return result;
}

// Each message is translated under the "CandidateRange" context.
QString rangeProblemMessage(RangeProblem problem) {
    switch (problem) {
        case RangeProblem::None:
            return {};
        case RangeProblem::MinimumNotNumber:
            return QCoreApplication::translate("CandidateRange",
                                               "最小值不是有效的数字（最多36位有效数字）！");
        case RangeProblem::MaximumNotNumber:
            return QCoreApplication::translate("CandidateRange",
                                               "最大值不是有效的数字（最多36位有效数字）！");
        case RangeProblem::PrecisionNotNumber:
            return QCoreApplication::translate("CandidateRange",
                                               "精确度不是有效的数字（最多36位有效数字）！");
        case RangeProblem::PrecisionZero:
            return QCoreApplication::translate("CandidateRange", "精确度不能为0！");
        case RangeProblem::PrecisionNegative:
            return QCoreApplication::translate("CandidateRange", "精确度不能为负数！");
        case RangeProblem::MinimumAboveMaximum:
            return QCoreApplication::translate("CandidateRange", "最小值不可大于最大值！");
        case RangeProblem::NotMultipleOfPrecision:
            return QCoreApplication::translate("CandidateRange", "最小值和最大值必须能被精确度整除！");
        case RangeProblem::TooManyCandidates:
            return QCoreApplication::translate("CandidateRange",
                                               "最小值与最大值之间的随机数个数过多，无法精确生成！");
    }
    // This is reached only for a value outside the listed enumerators.
    return {};
}
