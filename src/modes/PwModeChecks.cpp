#include "PwModeChecks.h"

#include "engine/AdvancedParams.h"
#include "engine/PasswordGenerator.h"

namespace PwModeChecks {

QString lengthProblem(const QString& length) {
    if (length.isEmpty())
        return QStringLiteral("密码长度不能为空！");
    for (const QChar c : length) {
        if (c < u'0' || c > u'9')
            return QStringLiteral("密码长度不是有效的数字！");
    }
    qsizetype first = 0;
    while (first < length.size() - 1 && length[first] == u'0')
        ++first;
    const QStringView significant = QStringView(length).mid(first);
    if (significant == u"0")
        return QStringLiteral("密码长度不能为0！");
    // The same limit the generator holds to, said before the job starts.
    if (significant.size() > 9 || significant.toInt() > kMaxPasswordLength)
        return QStringLiteral("密码长度最高不可超过%1！").arg(kMaxPasswordLength);
    return {};
}

FwModeCheck check(const PwModeInputs& in) {
    const QString length = lengthProblem(in.length);
    if (!length.isEmpty())
        return {length, false};
    const bool setToOne = in.count.isEmpty();
    const QString count = FwModeChecks::countProblem(FwModeChecks::countAfterRule(in.count));
    if (!count.isEmpty())
        return {count, setToOne};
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
    request.count = FwModeChecks::countAfterRule(in.count);
    request.allowRepeat = in.allowRepeat;
    request.newlineRecord = in.newlineRecord;
    request.advanced = advanced.entry(AdvancedContext::Password);
    return request;
}

}  // namespace PwModeChecks
