// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "InterfaceLanguage.h"

// The desktop program's command line: zorvane [--lang zh|en] [FILE.rand], or --help / --version.
struct DesktopArguments {
    bool help = false;
    bool version = false;
    // Set by --lang; otherwise the system's locale decides.
    std::optional<InterfaceLanguage::Language> language;
    // What is left: the record file to open.
    QStringList files;
    // Why the command line cannot be used; empty when it can.
    QString error;

    static DesktopArguments parse(const QStringList& arguments);
    // The text of --help and of --version (translated when a translation is installed).
    static QString helpText();
    static QString versionText();
};
