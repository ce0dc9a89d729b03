// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleFile.h"

#include <QCoreApplication>

#include "DocumentFile.h"
#include "platform/ProgramFolder.h"
#include "platform/XmlFile.h"

namespace StyleFile {

QString path() {
    return ProgramFolder::filePath(u"style.xml");
}

Opened open(const QString& path) {
    Opened opened;
    DocumentFile::Opened read = DocumentFile::open(path, QCoreApplication::translate("StyleFile", "样式文件"),
                                                   QCoreApplication::translate("StyleFile", "空的样式列表"),
                                                   QCoreApplication::translate("StyleFile", "保存样式"));
    if (read.found) {
        opened.document = StyleDocument(std::move(read.document));
        return opened;
    }
    if (read.message.isEmpty())
        XmlFile::write(path, opened.document.document());
    opened.message = read.message;
    opened.keptAs = read.keptAs;
    return opened;
}

SafeFile::Result save(const QString& path, const StyleDocument& document) {
    return XmlFile::write(path, document.document());
}

}  // namespace StyleFile
