// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/MakingAnimation.h"

#include <limits>

#include "platform/IniDocument.h"
#include "platform/IniFile.h"

QString MakingAnimation::section(Kind kind) {
    return kind == Kind::InMaking ? QStringLiteral("InMakingAnimate") : QStringLiteral("AutoRandAnimate");
}

// Splits at the first '&', and each side must match exactly, with case counting.
// "RandomValue&RandRecord" sets both, "&RandRecord" sets only the record, and "RandRecord" without
// an '&' sets neither.
void MakingAnimation::parseUseTo(const QString& text, bool& toRandomValue, bool& toRandRecord) {
    const qsizetype amp = text.indexOf(u'&');
    const QString first = amp < 0 ? text : text.left(amp);
    const QString second = amp < 0 ? QString() : text.mid(amp + 1);
    toRandomValue = first == u"RandomValue";
    toRandRecord = second == u"RandRecord";
}

// The '&' is always written, so with neither target the value is "&", which is also what read()
// assumes when the key is missing.
QString MakingAnimation::useToText() const {
    return (toRandomValue ? QStringLiteral("RandomValue") : QString()) + u'&' +
           (toRandRecord ? QStringLiteral("RandRecord") : QString());
}

MakingAnimation MakingAnimation::read(const IniDocument& ini, Kind kind) {
    const QString name = section(kind);
    MakingAnimation animation;
    if (const auto use = ini.value(name, u"Use"))
        animation.Use = IniValue::toBool(*use).value_or(false);
    animation.Time = AnimateTime::parse(ini.value(name, u"Time").value_or(QStringLiteral("0 s")));
    parseUseTo(ini.value(name, u"UseTo").value_or(QStringLiteral("&")), animation.toRandomValue,
               animation.toRandRecord);
    // Any value other than 2, including a missing, malformed, 0 or 3, becomes form 1.
    const int form = IniValue::toInteger(ini.value(name, u"StartEndForm").value_or(QString())).value_or(1);
    animation.StartEndForm = form == 2 ? 2 : 1;
    animation.ConTime = ini.value(name, u"ConTime").value_or(QString());
    return animation;
}

bool MakingAnimation::write(IniDocument& ini, Kind kind) const {
    const QString name = section(kind);
    bool ok = ini.setValue(name, u"Use", Use ? QStringLiteral("1") : QStringLiteral("0"));
    ok = ini.setValue(name, u"Time", Time.toText()) && ok;
    ok = ini.setValue(name, u"UseTo", useToText()) && ok;
    ok = ini.setValue(name, u"StartEndForm", QString::number(StartEndForm)) && ok;
    ok = ini.setValue(name, u"ConTime", ConTime) && ok;
    // The other section is read back from the same document, and only its Use key is changed, so
    // its remaining keys stay as they were. This keeps the two animations from being saved on
    // together.
    if (Use && read(ini, other(kind)).Use)
        ok = ini.setValue(section(other(kind)), u"Use", QStringLiteral("0")) && ok;
    return ok;
}

int MakingAnimation::limit() const {
    const QString text = ConTime.trimmed();
    if (text.isEmpty())
        return 1;
    qint64 value = 0;
    // Any non-digit, such as a sign or an inner space, gives 1. The value is capped at the int
    // limit at every step, so "0" gives 1, "12" gives 12, and a long string cannot overflow.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return 1;
        value = std::min<qint64>(value * 10 + (c.unicode() - u'0'), std::numeric_limits<int>::max());
    }
    return value < 1 ? 1 : int(value);
}
