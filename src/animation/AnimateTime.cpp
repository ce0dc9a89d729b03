// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/AnimateTime.h"

#include <limits>

namespace {
// Empty text also counts as digits only, which is what lets an empty number through as 0.
bool digitsOnly(const QString& text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
}  // namespace

AnimateTime AnimateTime::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    // Only the first space splits: "10 ms" gives number "10" and unit "ms", while "5s" has no
    // space, so all of it is taken as the unit, fails the unit check and reads as "0 s".
    const qsizetype space = trimmed.indexOf(u' ');
    // An empty number counts as 0 (" s" is what an empty field saves; a unit alone reads the same).
    const QString number = space < 0 ? QString() : trimmed.left(space);
    const QString unit = space < 0 ? trimmed : trimmed.mid(space + 1).trimmed();
    AnimateTime time;
    if (!digitsOnly(number))
        return time;
    if (unit.compare(u"ms", Qt::CaseInsensitive) == 0)
        time.milliseconds = true;
    else if (unit.compare(u"s", Qt::CaseInsensitive) != 0)
        return time;
    time.number = number;
    return time;
}

QString AnimateTime::toText() const {
    return number + (milliseconds ? QStringLiteral(" ms") : QStringLiteral(" s"));
}

int AnimateTime::toMilliseconds() const {
    constexpr qint64 limit = std::numeric_limits<int>::max();
    qint64 value = 0;
    for (const QChar c : number) {
        // Stopping as soon as the value passes the int limit keeps a long digit string from
        // overflowing qint64. Seconds are then scaled: "3000000 s" gives 3,000,000,000, clamped to
        // 2147483647.
        value = value * 10 + (c.unicode() - u'0');
        if (value > limit)
            return int(limit);
    }
    if (!milliseconds)
        value *= 1000;
    return int(std::min(value, limit));
}

QString AnimateTime::fieldText() const {
    return isZero() ? QString() : number;
}
