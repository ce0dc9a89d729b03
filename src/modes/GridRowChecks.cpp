#include "GridRowChecks.h"

#include "common/Decimal.h"
#include "common/WholeNumber.h"
#include "engine/CandidateRange.h"

namespace GridRowChecks {

QString rangeProblem(const RangeTexts& row, bool wholeMultiples) {
    if (row.minimum.isEmpty())
        return QStringLiteral("最小值不能为空！");
    if (row.maximum.isEmpty())
        return QStringLiteral("最大值不能为空！");
    if (row.precision.isEmpty())
        return QStringLiteral("精确度不能为空或为0！");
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
        return QStringLiteral("精确度不能为空或为0！");
    if (precision->isNegative())
        return rangeProblemMessage(RangeProblem::PrecisionNegative);
    if (*minimum > *maximum)
        return QStringLiteral("最小值不可大于最大值！");
    if (!precision->isInteger() && *precision > Decimal::fromInteger(1))
        return QStringLiteral("精确度不能为大于1的小数！");
    if (wholeMultiples &&
        (!Decimal::wholeQuotient(*minimum, *precision) || !Decimal::wholeQuotient(*maximum, *precision)))
        return QStringLiteral("最小值和最大值必须能被精确度整除！");
    return {};
}

QString rowMessage(const QString& rowName, const QString& message) {
    return u'【' + rowName + u'】' + message;
}

QString countProblem(const QString& count) {
    const WholeNumberRead whole = readWholeNumber(count, 2147483647ULL);
    switch (whole.fault) {
        case WholeNumberRead::Fault::NotDigits:
            return QStringLiteral("题目数量不是有效的数字！");
        case WholeNumberRead::Fault::TooLarge:
            return QStringLiteral("题目数量不能大于2147483647！");
        case WholeNumberRead::Fault::None:
            break;
    }
    // A request for no exercise is answered with a message rather than an empty result that would
    // clear the generation box.
    if (whole.value == 0)
        return QStringLiteral("题目数量不能为0！");
    return {};
}

}  // namespace GridRowChecks
