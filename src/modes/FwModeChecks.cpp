/*
 * Validates the range window's inputs and turns them into a generation request. check() picks the
 * number or character page by FwModeInputs::characterPage. Each page tests for empty texts first,
 * then for unreadable ones, then the relations between values, and returns at the first failure.
 * Only when all of these pass does it reach the shared count step. That step applies the rule that
 * an empty count means 1 and flags the substitution so the window can show it. request() applies
 * the same count rule and adds the page's advanced entry.
 */
#include "FwModeChecks.h"

#include <QRegularExpression>

#include "common/Decimal.h"
#include "common/WholeNumber.h"
#include "engine/AdvancedParams.h"
#include "engine/InputMessages.h"

namespace FwModeChecks {

namespace {

// This is the largest 32-bit signed value, the ceiling readWholeNumber enforces on counts.
constexpr quint64 kMaxCount = 2147483647ULL;

FwModeCheck fail(const QString& message, bool countSetToOne = false) {
    return {message, countSetToOne};
}

// Steps shared by both pages once their own checks passed: the count rule, then the count's value.
FwModeCheck checkCount(const QString& count) {
    // The flag follows the raw text, so an empty count is checked as "1" yet still reports
    // countSetToOne.
    const bool setToOne = count.isEmpty();
    return {countProblem(countAfterRule(count)), setToOne};
}

}  // namespace

QString countAfterRule(const QString& count) {
    return count.isEmpty() ? QStringLiteral("1") : count;
}

QString countProblem(const QString& count) {
    // The key filter lets only digits in; a pasted text may still hold anything. Any number of digits
    // can be typed: the value must still fit the 32-bit count.
    const WholeNumberRead whole = readWholeNumber(count, kMaxCount);
    switch (whole.fault) {
        case WholeNumberRead::Fault::NotDigits:
            return QStringLiteral("随机数数量不是有效的数字！");
        case WholeNumberRead::Fault::TooLarge:
            return QStringLiteral("随机数数量不能大于2147483647！");
        case WholeNumberRead::Fault::None:
            break;
    }
    if (whole.value == 0)
        return QStringLiteral("随机数数量不能为0！");
    return {};
}

QString decimalProblem(const QString& text, const QString& name) {
    if (Decimal::parse(text))
        return {};
    // Digits that are only too many for exact computing get their own message.
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    // A text shaped like a plain decimal that parse still rejects gets the digit-limit message. A
    // text outside that shape, such as "1.2.3", gets the generic one.
    if (plainNumber.match(text).hasMatch())
        return name + QStringLiteral("的有效数字不能超过%1位！").arg(Decimal::kMaxDigits);
    return name + QStringLiteral("不是有效的数字！");
}

FwModeCheck checkNumberPage(const FwModeInputs& in) {
    if (in.smallValue.isEmpty())
        return fail(QStringLiteral("最小值不能为空！"));
    if (in.bigValue.isEmpty())
        return fail(QStringLiteral("最大值不能为空！"));
    if (in.precision.isEmpty())
        return fail(QStringLiteral("请输入精确度！"));
    // The fields are checked in display order, so the first unreadable one is the one named in the
    // message.
    for (const auto& [text, name] : {std::pair{in.smallValue, QStringLiteral("最小值")},
                                     std::pair{in.bigValue, QStringLiteral("最大值")},
                                     std::pair{in.precision, QStringLiteral("精确度")}}) {
        const QString problem = decimalProblem(text, name);
        if (!problem.isEmpty())
            return fail(problem);
    }
    // The loop above has already returned for any text that parse rejects, so these optionals hold
    // values.
    const Decimal minimum = *Decimal::parse(in.smallValue);
    const Decimal maximum = *Decimal::parse(in.bigValue);
    const Decimal precision = *Decimal::parse(in.precision);
    if (minimum > maximum)
        return fail(QStringLiteral("最小值不可大于最大值！"));
    // A fraction above 1, such as 1.5, is refused, while whole precisions like 5 and fractions
    // like 0.01 pass this test.
    if (!precision.isInteger() && precision > Decimal::fromInteger(1))
        return fail(QStringLiteral("精确度不能为大于1的小数！"));
    if (precision.isZero())
        return fail(QStringLiteral("精确度不能为0！"));
    // No minus key reaches the precision, but a pasted one does.
    if (precision.isNegative())
        return fail(QStringLiteral("精确度不能为负数！"));
    return checkCount(in.count);
}

FwModeCheck checkCharacterPage(const FwModeInputs& in) {
    if (in.smallChar.isEmpty())
        return fail(InputMessages::smallestCharEmpty());
    if (in.bigChar.isEmpty())
        return fail(InputMessages::biggestCharEmpty());
    // Only the first character of each input counts, compared by UTF-16 code unit: "a" to "Z"
    // fails, since 'Z' (90) is below 'a' (97).
    const QChar smallest = in.smallChar.front();
    const QChar biggest = in.bigChar.front();
    if (biggest.unicode() < smallest.unicode())
        return fail(InputMessages::characterOrder(smallest, biggest));
    return checkCount(in.charCount);
}

FwModeCheck check(const FwModeInputs& inputs) {
    return inputs.characterPage ? checkCharacterPage(inputs) : checkNumberPage(inputs);
}

int advancedContext(bool characterPage) {
    return characterPage ? AdvancedContext::RangeCharacters : AdvancedContext::RangeNumbers;
}

GenerationRequest request(const FwModeInputs& in, const AdvancedTable& advanced) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("fwmode");
    request.characterSubMode = in.characterPage;
    if (in.characterPage) {
        request.smallChar = in.smallChar;
        request.bigChar = in.bigChar;
        // Each page's own count field feeds the request, after the same empty-to-1 rule the check
        // used.
        request.count = countAfterRule(in.charCount);
    } else {
        request.smallValue = in.smallValue;
        request.bigValue = in.bigValue;
        request.precision = in.precision;
        request.count = countAfterRule(in.count);
    }
    request.allowRepeat = in.allowRepeat;
    request.newlineRecord = in.newlineRecord;
    // Only the active page's advanced entry is copied in.
    request.advanced = advanced.entry(advancedContext(in.characterPage));
    return request;
}

}  // namespace FwModeChecks
