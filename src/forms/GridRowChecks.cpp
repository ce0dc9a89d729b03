// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/GridRowChecks.h"

#include "common/Decimal.h"
#include "engine/CandidateRange.h"
#include "engine/InputMessages.h"

namespace GridRowChecks {

QString rangeProblem(const RangeTexts& row, bool wholeMultiples) {
    if (row.minimum.isEmpty())
        return InputMessages::minimumEmpty();
    if (row.maximum.isEmpty())
        return InputMessages::maximumEmpty();
    if (row.precision.isEmpty())
        return InputMessages::precisionEmptyOrZero();
    // The cell filters keep typed texts to digits, one point and one minus sign, but "-", "." or "5-"
    // can still be typed and anything can be pasted: such a text gets its own message before any
    // comparison is made on it.
    const auto minimum = Decimal::parse(row.minimum);
    if (!minimum)
        return rangeProblemMessage(RangeProblem::MinimumNotNumber);
    const auto maximum = Decimal::parse(row.maximum);
    if (!maximum)
        return rangeProblemMessage(RangeProblem::MaximumNotNumber);
    const auto precision = Decimal::parse(row.precision);
    if (!precision)
        return rangeProblemMessage(RangeProblem::PrecisionNotNumber);
    if (precision->isZero())
        return InputMessages::precisionEmptyOrZero();
    if (precision->isNegative())
        return rangeProblemMessage(RangeProblem::PrecisionNegative);
    if (*minimum > *maximum)
        return rangeProblemMessage(RangeProblem::MinimumAboveMaximum);
    if (!precision->isInteger() && *precision > Decimal::fromInteger(1))
        return InputMessages::precisionDecimalAboveOne();
    if (wholeMultiples &&
        (!Decimal::wholeQuotient(*minimum, *precision) || !Decimal::wholeQuotient(*maximum, *precision)))
        return rangeProblemMessage(RangeProblem::NotMultipleOfPrecision);
    return {};
}

QString unknownEmpty() {
    return InputMessages::unknownEmpty();
}

QString rowMessage(const QString& rowName, const QString& message) {
    return u'【' + rowName + u'】' + message;
}

}  // namespace GridRowChecks
