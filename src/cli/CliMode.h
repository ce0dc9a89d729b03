// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "CliOptions.h"

// The parsed flags of one command line: every value of a flag in order (flags may repeat), and the
// switches given.
struct CliArguments {
    QHash<QString, QStringList> values;
    QSet<QString> switches;

    bool has(const QString& flag) const { return values.contains(flag); }
    QString value(const QString& flag, const QString& fallback = {}) const {
        const auto it = values.constFind(flag);
        return it == values.constEnd() || it->isEmpty() ? fallback : it->constLast();
    }
    QStringList all(const QString& flag) const { return values.value(flag); }
    bool isOn(const QString& flag) const { return switches.contains(flag); }
};

// One mode of zorvane-cli: its name, tag, own flags and how it fills the request.
struct CliMode {
    QString name{};
    QString modeTag{};
    QStringList valuedFlags{};  // flags of this mode that take a value; they may repeat
    QStringList switchFlags{};
    bool advancedOptions = false;  // accepts --exclude-form, --exclude and --add-after
    // Fills `options.request` from the arguments; returns a one-line usage error, or empty.
    QString (*fill)(const CliArguments& arguments, CliOptions& options) = nullptr;
    QString usage{};  // its usage line(s), each starting with "  zorvane-cli "
};

// Each mode is defined in its own file.
CliMode rangeCliMode();
CliMode charsCliMode();
CliMode listCliMode();
CliMode passwordCliMode();
CliMode multiCliMode();
CliMode comboCliMode();
CliMode arithmeticCliMode();
CliMode equationsCliMode();
