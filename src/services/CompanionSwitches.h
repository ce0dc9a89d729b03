// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAction;

// The two companion settings that every mode window's menu switches: "显示助手" (helper.ini `use`; the
// helper follows from the next start) and "显示悬浮窗" (floatwindow.ini `use`; the float window shows or
// hides at once).
class CompanionSwitches {
public:
    virtual ~CompanionSwitches() = default;
    // The saved settings, as read at start and changed since.
    virtual bool helperSetting() const = 0;
    virtual bool floatShown() const = 0;
    // Flip a setting and check `items` to match; the result is the setting now in force. A setting that
    // cannot be saved stays as it was and the failure is reported.
    virtual bool toggleHelper(const QList<QAction*>& items) = 0;
    virtual bool toggleFloatWindow(const QList<QAction*>& items) = 0;
};
