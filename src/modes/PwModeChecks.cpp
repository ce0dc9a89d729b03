/*
 * Checks the password window's inputs in a fixed order (length, then count, then the character
 * options) and builds the generation request from them once they pass. check() stops at the first
 * problem it finds. The count rule and its message come from FwModeChecks, and options() turns the
 * four boxes into the one option set that both the check and the request use.
 */
#include "PwModeChecks.h"

#include "common/WholeNumber.h"
#include "engine/AdvancedParams.h"
#include "engine/PasswordGenerator.h"

namespace PwModeChecks {

QString lengthProblem(const QString& length) {
    if (length.isEmpty())
        return QStringLiteral("密码长度不能为空！");
    // The same limit the generator holds to, said before the job starts.
    const WholeNumberRead whole = readWholeNumber(length, kMaxPasswordLength);
    // NotDigits and TooLarge each get their own message. With Fault::None the length is read and
    // within kMaxPasswordLength, but it can still be zero.
    switch (whole.fault) {
        case WholeNumberRead::Fault::NotDigits:
            return QStringLiteral("密码长度不是有效的数字！");
        case WholeNumberRead::Fault::TooLarge:
            return QStringLiteral("密码长度最高不可超过%1！").arg(kMaxPasswordLength);
        case WholeNumberRead::Fault::None:
            break;
    }
    if (whole.value == 0)
        return QStringLiteral("密码长度不能为0！");
    return {};
}

FwModeCheck check(const PwModeInputs& in) {
    const QString length = lengthProblem(in.length);
    if (!length.isEmpty())
        return {length, false};
    // This is true exactly when the count text is empty. It is carried on every result after the
    // length check, including the last one, so it does not depend on whether the count or option
    // check fails.
    const bool setToOne = in.count.isEmpty();
    const QString count = FwModeChecks::countProblem(FwModeChecks::countAfterRule(in.count));
    if (!count.isEmpty())
        return {count, setToOne};
    // The result carries passwordOptionsMessage's text for the four boxes as it stands, so the
    // same option set is judged here as the one request() sends.
    const QString chosen = passwordOptionsMessage(options(in));
    return {chosen, setToOne};
}

PwdOption options(const PwModeInputs& in) {
    PwdOption option;
    option.Lower = in.lower;
    option.Upper = in.upper;
    option.Digits = in.digits;
    option.Signs = in.signs;
    return option;
}

GenerationRequest request(const PwModeInputs& in, const AdvancedTable& advanced) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("pwmode");
    request.randomLength = in.length;
    request.passwordOptions = options(in);
    // This applies the same count rule that check() validated, so the job gets the count that was
    // checked.
    request.count = FwModeChecks::countAfterRule(in.count);
    request.allowRepeat = in.allowRepeat;
    request.newlineRecord = in.newlineRecord;
    request.advanced = advanced.entry(AdvancedContext::Password);
    return request;
}

}  // namespace PwModeChecks
