// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "common/Checked.h"

// The job time-out as timepass.dat keeps it: milliseconds, one space, and the unit the settings
// dialog shows it in ("s" or "ms"). "0 s" is no time-out.
namespace TimePass {

struct Setting {
    int milliseconds = 0;
    QString unit = QStringLiteral("s");
    friend bool operator==(const Setting&, const Setting&) = default;
};

// The file's first line. A missing, negative or malformed number is no time-out; the unit is kept as
// written.
Setting parse(const QString& text);
QString line(const Setting& setting);

// The file's text, read bounded: a pipe, a device, a folder or a file over a few kilobytes reads as
// nothing (no time-out), so that a damaged program folder can neither block nor flood the start.
QString readFile(const QString& path);

// What the dialog shows for a stored setting: the check box, the edit's number, the unit box ("秒" or
// "毫秒") and the unit now shown ("s", "ms", or empty for none).
struct Shown {
    bool checked = false;
    QString number;
    QString unitCaption;
    QString unit;
    friend bool operator==(const Shown&, const Shown&) = default;
};
// A unit other than "s" and "ms" is shown in milliseconds, so that nothing is lost.
Shown shown(const Setting& setting);
// The check box turned on: the stored time-out (0 included) in its stored unit; nothing for a unit
// other than "s" and "ms" (the fields stay as they are).
std::optional<Shown> checkedShown(const Setting& setting);

// The unit box changed to `caption` while `unit` was shown: the number in the new unit (×1000, or
// ÷1000 with halves to even) and the new unit; unchanged when the unit stays or none is shown.
struct Switched {
    QString number;
    QString unit;
};
Switched switchUnit(const QString& number, const QString& unit, const QString& caption);

// The time-out the edit's number stands for in `unit` ("s" or "ms"); an empty edit is 0. More than a
// timer can hold (2147483647 ms) is refused with a message.
Checked<int> milliseconds(const QString& number, const QString& unit);

inline QString secondsCaption() {
    return QCoreApplication::translate("TimePass", "秒");
}
inline QString millisecondsCaption() {
    return QCoreApplication::translate("TimePass", "毫秒");
}

}  // namespace TimePass
