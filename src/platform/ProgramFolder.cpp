// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include "BoundedFile.h"
#include "FileErrorText.h"
#include "SafeFile.h"

namespace ProgramFolder {

namespace {
// "path：what failed", one line of the list of files that could not be copied.
QString failedLine(const QString& path, const QString& reason) {
    return QCoreApplication::translate("ProgramFolder", "%1：%2").arg(QDir::toNativeSeparators(path), reason);
}

// Creates the folder; false with `reason` set when it cannot.
bool makeFolder(const QString& folder, QString& reason) {
    errno = 0;
    if (QDir().mkpath(folder))
        return true;
    reason = errno != 0 ? FileErrorText::fromErrno(errno)
                        : QCoreApplication::translate("ProgramFolder", "无法创建文件夹");
    return false;
}
}  // namespace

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
    QString reason;
    if (!makeFolder(target, reason)) {
        result.errors << failedLine(target, reason);
        return result;
    }
    const QDir source(shippedFolder);
    if (!source.exists()) {
        result.errors << failedLine(shippedFolder, FileErrorText::fromErrno(ENOENT));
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
        if (!makeFolder(QFileInfo(to).absolutePath(), reason)) {
            result.errors << failedLine(to, reason);
            continue;
        }
        const BoundedFile::Result in = BoundedFile::read(from);
        if (!in.ok) {
            result.errors << failedLine(from, in.error);
            continue;
        }
        const SafeFile::Result written = SafeFile::write(to, in.bytes);
        if (!written.ok) {
            result.errors << failedLine(to, written.error);
            continue;
        }
        result.copied << relative;
    }
    result.copied.sort();
    result.ok = result.errors.isEmpty();
    return result;
}

}  // namespace ProgramFolder
