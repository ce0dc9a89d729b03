// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimePass.h"

#include <QCoreApplication>
#include <limits>

#include "forms/IntervalUnits.h"
#include "platform/TextCodec.h"

namespace TimePass {

QString readFile(const QString& path) {
    // A failed read gives empty text, which parse turns into 0 milliseconds.
    const TextCodec::FileText file = TextCodec::readFile(path, 4096);
    return file.ok ? file.text : QString();
}

Setting parse(const QString& text) {
    // Only the first line counts: its first space-separated word is the number and its second the
    // unit. "1500 s" gives 1500 and "s"; "abc" and "-5" give 0.
    const QString first = text.section(u'\n', 0, 0).trimmed();
    bool ok = false;
    const int ms = first.section(u' ', 0, 0).toInt(&ok);
    Setting setting;
    setting.milliseconds = ok && ms > 0 ? ms : 0;
    const QString unit = first.section(u' ', 1, 1);
    // With no second word, the unit keeps the Setting's default.
    if (!unit.isEmpty())
        setting.unit = unit;
    return setting;
}

QString line(const Setting& setting) {
    // The reverse of parse: 1500 and "s" give "1500 s".
    return QString::number(setting.milliseconds) + u' ' + setting.unit;
}

Shown shown(const Setting& setting) {
    // 0 milliseconds is shown as off, with seconds as the caption.
    if (setting.milliseconds == 0)
        return {false, QStringLiteral("0"), secondsCaption(), QString()};
    const QString ms = QString::number(setting.milliseconds);
    // Any unit other than "s" is shown as milliseconds here, while checkedShown rejects it.
    if (setting.unit == u"s")
        return {true, IntervalUnits::convert(ms, false), secondsCaption(), QStringLiteral("s")};
    return {true, ms, millisecondsCaption(), QStringLiteral("ms")};
}

std::optional<Shown> checkedShown(const Setting& setting) {
    const QString ms = QString::number(setting.milliseconds);
    if (setting.unit == u"s")
        return Shown{true, IntervalUnits::convert(ms, false), secondsCaption(), QStringLiteral("s")};
    if (setting.unit == u"ms")
        return Shown{true, ms, millisecondsCaption(), QStringLiteral("ms")};
    return std::nullopt;
}

Switched switchUnit(const QString& number, const QString& unit, const QString& caption) {
    // The number is converted only when the chosen caption differs from the current unit;
    // otherwise it is returned unchanged.
    if (unit == u"s" && caption == millisecondsCaption())
        return {IntervalUnits::convert(number, true), QStringLiteral("ms")};
    if (unit == u"ms" && caption == secondsCaption())
        return {IntervalUnits::convert(number, false), QStringLiteral("s")};
    return {number, unit};
}

Checked<int> milliseconds(const QString& number, const QString& unit) {
    // Seconds are first turned into millisecond digits with the same call switchUnit uses for s to
    // ms.
    const QString digits = unit == u"s" && !number.isEmpty() ? IntervalUnits::convert(number, true) : number;
    qint64 value = 0;
    // Empty digits give 0 with no failure. The value is at most INT_MAX before each step, so value
    // * 10 + 9 fits in qint64: "2147483648" fails on its last digit.
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return Checked<int>::failure(QCoreApplication::translate("TimePass", "超时时间只能是整数！"));
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return Checked<int>::failure(
                QCoreApplication::translate("TimePass", "超时时间不能超过2147483647毫秒（约24.8天）！"));
    }
    return {int(value), {}};
}

}  // namespace TimePass
