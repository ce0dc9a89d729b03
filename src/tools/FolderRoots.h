// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The places a folder chooser starts from on this system: the root folder, the home folder and the
// mounted volumes where users keep files (system and virtual file systems left out).
namespace FolderRoots {

struct Root {
    QString path;
    QString caption;  // what the selector shows
    friend bool operator==(const Root&, const Root&) = default;
};

struct Volume {
    QString rootPath;
    QString fileSystemType;
    QString name;
};

// The roots in selector order: "/", the home folder, then each volume under another path, once.
QList<Root> list(const QString& home, const QList<Volume>& volumes);

// The same for this machine.
QList<Root> current();

}  // namespace FolderRoots
