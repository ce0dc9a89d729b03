// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigFile.h"

#include <QCoreApplication>

#include "DocumentFile.h"
#include "platform/ProgramFolder.h"
#include "platform/XmlFile.h"

namespace ConfigFile {

QString path() {
    return ProgramFolder::filePath(u"config.xml");
}

Opened open(const QString& path) {
    Opened opened;
    DocumentFile::Opened read =
        DocumentFile::open(path, QCoreApplication::translate("ConfigFile", "配置文件"),
                           QCoreApplication::translate("ConfigFile", "空的配置列表"),
                           QCoreApplication::translate("ConfigFile", "保存配置"));
    if (read.found) {
        opened.document = ConfigDocument(std::move(read.document));
        return opened;
    }
    if (read.message.isEmpty()) {
        // Written so that the user's later saves and the backup find a file; a failure here is no loss.
        XmlFile::write(path, opened.document.document());
        return opened;
    }
    opened.message = read.message;
    opened.keptAs = read.keptAs;
    return opened;
}

SafeFile::Result save(const QString& path, const ConfigDocument& document) {
    return XmlFile::write(path, document.document());
}

}  // namespace ConfigFile
