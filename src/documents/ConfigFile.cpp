// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ProgramFolder.h"
#include "platform/XmlFile.h"

namespace ConfigFile {

namespace {

// A free name beside `path`: config.xml.unreadable-20261216-150611 (then -2, -3, ...).
QString asideName(const QString& path) {
    const QString base = path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = base;
    for (int i = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++i)
        candidate = base + u'-' + QString::number(i);
    return candidate;
}

}  // namespace

QString path() {
    return ProgramFolder::filePath(u"config.xml");
}

Opened open(const QString& path) {
    Opened opened;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        // Written so that the user's later saves and the backup find a file; a failure here is no loss.
        XmlFile::write(path, opened.document.document());
        return opened;
    }
    XmlFile::Loaded loaded = XmlFile::read(path);
    if (loaded.ok) {
        opened.document = ConfigDocument(std::move(loaded.document));
        return opened;
    }
    const QString head =
        QStringLiteral("配置文件“%1”无法读取：%2。\r").arg(QDir::toNativeSeparators(path), loaded.error);
    const QString aside = asideName(path);
    QFile file(path);
    if (info.isFile() && file.rename(aside)) {
        opened.keptAs = aside;
        opened.message = head + QStringLiteral("原文件已改名为“%1”保留，程序使用空的配置列表启动！")
                                    .arg(QDir::toNativeSeparators(aside));
    } else {
        opened.message = head + QStringLiteral(
                                    "原文件无法改名保留（%1），程序使用空的配置列表启动；"
                                    "保存配置时将替换该文件！")
                                    .arg(info.isFile() ? file.errorString() : QStringLiteral("不是普通文件"));
    }
    return opened;
}

SafeFile::Result save(const QString& path, const ConfigDocument& document) {
    return XmlFile::write(path, document.document());
}

}  // namespace ConfigFile
