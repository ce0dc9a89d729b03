// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/RangeForm.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "common/Decimal.h"
#include "common/Tags.h"
#include "engine/AdvancedParams.h"
#include "engine/CharacterRange.h"
#include "engine/InputMessages.h"

namespace RangeForm {

namespace {

// A failed check with no count change.
ModeCheck fail(const QString& message) {
    return {message, false};
}

}  // namespace

QString decimalProblem(const QString& text, const QString& name) {
    if (Decimal::parse(text))
        return {};
    // Digits that are only too many for exact computing get their own message.
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (plainNumber.match(text).hasMatch())
        return QCoreApplication::translate("RangeForm", "%1的有效数字不能超过%2位！")
            .arg(name)
            .arg(Decimal::kMaxDigits);
    return QCoreApplication::translate("RangeForm", "%1不是有效的数字！").arg(name);
}

// Empty checks come first, in the window's order; then each text is parsed in order minimum,
// maximum, precision, and the first problem is returned.
ModeCheck checkNumberPage(const Inputs& in) {
    if (in.smallValue.isEmpty())
        return fail(QCoreApplication::translate("RangeForm", "最小值不能为空！"));
    if (in.bigValue.isEmpty())
        return fail(QCoreApplication::translate("RangeForm", "最大值不能为空！"));
    if (in.precision.isEmpty())
        return fail(QCoreApplication::translate("RangeForm", "请输入精确度！"));
    for (const auto& [text, name] :
         {std::pair{in.smallValue, QCoreApplication::translate("RangeForm", "最小值")},
          std::pair{in.bigValue, QCoreApplication::translate("RangeForm", "最大值")},
          std::pair{in.precision, QCoreApplication::translate("RangeForm", "精确度")}}) {
        const QString problem = decimalProblem(text, name);
        if (!problem.isEmpty())
            return fail(problem);
    }
    // Each text passed decimalProblem, so parse gives a value here.
    const Decimal minimum = *Decimal::parse(in.smallValue);
    const Decimal maximum = *Decimal::parse(in.bigValue);
    const Decimal precision = *Decimal::parse(in.precision);
    if (minimum > maximum)
        return fail(QCoreApplication::translate("RangeForm", "最小值不可大于最大值！"));
    // An integer precision of any size passes; a decimal above 1, such as 1.5, is refused.
    if (!precision.isInteger() && precision > Decimal::fromInteger(1))
        return fail(QCoreApplication::translate("RangeForm", "精确度不能为大于1的小数！"));
    if (precision.isZero())
        return fail(QCoreApplication::translate("RangeForm", "精确度不能为0！"));
    // No minus key reaches the precision, but a pasted one does.
    if (precision.isNegative())
        return fail(QCoreApplication::translate("RangeForm", "精确度不能为负数！"));
    // The count is checked last, so its countSetToOne flag is the one returned.
    return ModeForm::checkCount(in.count);
}

ModeCheck checkCharacterPage(const Inputs& in) {
    // The character reader's own message is returned before the character page's count is checked.
    const Checked<CharacterRange> range = CharacterRange::read(in.smallChar, in.bigChar);
    if (!range.ok())
        return fail(range.error);
    return ModeForm::checkCount(in.charCount);
}

ModeCheck check(const Inputs& inputs) {
    return inputs.characterPage ? checkCharacterPage(inputs) : checkNumberPage(inputs);
}

int advancedContext(bool characterPage) {
    return characterPage ? AdvancedContext::RangeCharacters : AdvancedContext::RangeNumbers;
}

// Each page has its own count input; the inactive page's fields are left at their defaults in the
// request.
GenerationRequest request(const Inputs& in, const AdvancedEntry& advanced) {
    GenerationRequest request;
    request.modeTag = ModeTag::range();
    request.characterSubMode = in.characterPage;
    if (in.characterPage) {
        request.smallChar = in.smallChar;
        request.bigChar = in.bigChar;
        request.count = ModeForm::countAfterRule(in.charCount);
    } else {
        request.smallValue = in.smallValue;
        request.bigValue = in.bigValue;
        request.precision = in.precision;
        request.count = ModeForm::countAfterRule(in.count);
    }
    request.allowRepeat = in.allowRepeat;
    request.newlineRecord = in.newlineRecord;
    request.advanced = advanced;
    return request;
}

}  // namespace RangeForm
