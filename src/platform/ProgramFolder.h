// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The program's folder: settings files, config.xml, style.xml, record tabs' files, button images and
// help live there. $ZORVANE_HOME when set (tests always set it), else the per-user data folder.
namespace ProgramFolder {

inline constexpr QStringView kApplicationName = u"Zorvane";

// The folder, absolute, without a trailing "/". It may not exist yet: prepare() creates it.
QString path();

// A file or folder inside the program's folder; relative uses "/".
QString filePath(QStringView relative);

// The shipped data folder: share/zorvane/data beside the executable's bin/ folder.
QString defaultShippedFolder();

struct PrepareResult {
    bool ok = false;
    QStringList copied;  // relative paths of the files copied this time
    QStringList errors;  // one line per failure: the file and the system's error text
};

// Creates the program's folder and copies into it every shipped file that is missing there, keeping
// the shipped sub-folders. Files already there are never overwritten.
PrepareResult prepare(const QString& shippedFolder);

}  // namespace ProgramFolder
