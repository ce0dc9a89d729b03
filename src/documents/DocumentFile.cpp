// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include "common/MessageText.h"
#include "platform/BoundedFile.h"
#include "platform/FileErrorText.h"
#include "platform/SafeFile.h"
#include "platform/XmlFile.h"

namespace DocumentFile {

namespace {

// A free name beside `path`: config.xml.unreadable-20261216-150611 (then -2, -3, ...).
QString asideName(const QString& path) {
    // The timestamp has one-second resolution, so several unreadable files set aside within the
    // same second get -2, -3 and so on.
    const QString base = path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = base;
    // QFileInfo::exists follows links, so a dangling symlink reads as absent; checking isSymLink
    // as well keeps such a link from being taken as a free name.
    for (int i = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++i)
        candidate = base + u'-' + QString::number(i);
    return candidate;
}

}  // namespace

Opened open(const QString& path, const QString& fileLabel, const QString& emptyList, const QString& saving,
            const EntryDocument::Shape& shape) {
    Opened opened;
    // A save killed before its rename left its temporary file: opened at start, such leftovers go.
    SafeFile::removeLeftovers(path);
    const QFileInfo info(path);
    // The same test here makes a dangling symlink count as present, so it gets a message instead
    // of a silent empty start.
    if (!info.exists() && !info.isSymLink())
        return opened;
    const BoundedFile::Result bytes = BoundedFile::read(path, XmlFile::kMaxBytes);
    EntryDocument::Loaded loaded;
    // A read failure and a parse failure both end up in `loaded.error`, so one message path below
    // serves both.
    if (bytes.ok)
        loaded = EntryDocument::read(shape, bytes.bytes);
    else
        loaded.error = bytes.error;
    if (loaded.ok) {
        opened.found = true;
        opened.document = std::move(loaded.document);
        // The version of the bytes as read lets a later save tell whether another program changed
        // the file since start-up.
        opened.version = SafeFile::versionOf(bytes.bytes);
        return opened;
    }
    const QString head =
        QCoreApplication::translate("DocumentFile", "%1“%2”无法读取：%3。\r")
            .arg(fileLabel, QDir::toNativeSeparators(path), MessageText::withoutEndMark(loaded.error));
    const QString aside = asideName(path);
    QFile file(path);
    // errno is cleared just before the rename and captured right after it, so the error text
    // reflects this rename and not an earlier call.
    errno = 0;
    // Only a regular file is renamed; a folder or any other kind of entry keeps its place and gets
    // its own reason text.
    const bool renamed = info.isFile() && file.rename(aside);
    const int renameErrno = errno;
    if (renamed) {
        opened.keptAs = aside;
        opened.message =
            head + QCoreApplication::translate("DocumentFile", "原文件已改名为“%1”保留，程序使用%2启动！")
                       .arg(QDir::toNativeSeparators(aside), emptyList);
    } else {
        // When the file stays in place, its unreadable bytes become the version, so a later save
        // replaces them only if they are still unchanged; when the read itself failed, the version
        // stays empty.
        if (bytes.ok)
            opened.version = SafeFile::versionOf(bytes.bytes);
        opened.message =
            head + QCoreApplication::translate("DocumentFile",
                                               "原文件无法改名保留（%1），程序使用%2启动；%3时将替换该文件！")
                       .arg(info.isFile()  ? FileErrorText::fromDevice(file.error(), renameErrno)
                            : info.isDir() ? FileErrorText::isFolder()
                                           : FileErrorText::notRegular(),
                            emptyList, saving);
    }
    return opened;
}

}  // namespace DocumentFile
