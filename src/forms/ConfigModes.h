// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The eight kinds of configuration, one per job-driven mode (the range window has two pages).
enum class ConfigMode {
    Range,
    Characters,
    List,
    MultiDimension,
    Password,
    Combination,
    Arithmetic,
    Equation
};

// One row of the table that ties a configuration's `Mode` text to the window and job it belongs to.
struct ConfigModeInfo {
    ConfigMode mode;
    QString name;            // `Mode` in the document: "数值范围模式", ...
    QString modeTag;         // the job's mode tag: "fwmode", ...
    bool characterPage;      // the range window's character page
    int advancedContext;     // 1 … 6, or 0 for the arithmetic and equation modes
    bool storesAllowRepeat;  // RecordInfo.AllowRepeat is written
};

namespace ConfigModes {
const QList<ConfigModeInfo>& all();
const ConfigModeInfo& of(ConfigMode mode);
// The row whose `Mode` text is `name`; nullptr for an unknown mode.
const ConfigModeInfo* byName(const QString& name);
// The row of a mode tag and range page.
const ConfigModeInfo* byTag(const QString& modeTag, bool characterPage = false);
// A `Mode` text in the interface's language (an unknown text as it is).
QString shownName(const QString& name);
}  // namespace ConfigModes
