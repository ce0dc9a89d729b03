// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include "SafeFile.h"

namespace ProgramFolder {

QString path() {
    const QString home = qEnvironmentVariable("ZORVANE_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    // AppDataLocation follows the application name; any other name (a test, the command line tool)
    // must still find the same folder.
    if (QCoreApplication::applicationName() == kApplicationName &&
        QCoreApplication::organizationName().isEmpty())
        return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
                           kApplicationName.toString());
}

QString filePath(QStringView relative) {
    return path() + u'/' + relative.toString();
}

QString defaultShippedFolder() {
    // Installed, the programs are in bin/ and the data in share/zorvane/data beside it; the build tree
    // has the same layout (share/zorvane/data there links to the sources' data/), so both find it the
    // same way and an installed program never reads from the source tree.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zorvane/data"));
}

PrepareResult prepare(const QString& shippedFolder) {
    PrepareResult result;
    const QString target = path();
    if (!QDir().mkpath(target)) {
        result.errors << target + QStringLiteral(": ") + qt_error_string(errno);
        return result;
    }
    const QDir source(shippedFolder);
    if (!source.exists()) {
        result.errors << shippedFolder + QStringLiteral(": ") + qt_error_string(ENOENT);
        return result;
    }
    QDirIterator it(shippedFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = source.relativeFilePath(from);
        const QString to = target + u'/' + relative;
        // exists() is false for a dangling link; the user's link is left alone too.
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            continue;
        if (!QDir().mkpath(QFileInfo(to).absolutePath())) {
            result.errors << to + QStringLiteral(": ") + qt_error_string(errno);
            continue;
        }
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly)) {
            result.errors << from + QStringLiteral(": ") + in.errorString();
            continue;
        }
        const SafeFile::Result written = SafeFile::write(to, in.readAll());
        if (!written.ok) {
            result.errors << to + QStringLiteral(": ") + written.error;
            continue;
        }
        result.copied << relative;
    }
    result.copied.sort();
    result.ok = result.errors.isEmpty();
    return result;
}

}  // namespace ProgramFolder
