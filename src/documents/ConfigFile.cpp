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

// Pairs the list's shape with XmlFile's byte limit; built once and shared by every save.
const DocumentMerge::Kind& kind() {
    static const DocumentMerge::Kind configs{&ConfigDocument::shape(), XmlFile::kMaxBytes};
    return configs;
}

DocumentMerge::Base baseOf(const ConfigDocument& document, const SafeFile::Version& version) {
    return DocumentMerge::baseOf(document.entries(), version);
}

DocumentMerge::Saved::Outcome saveMerging(const QString& path, ConfigDocument& document,
                                          DocumentMerge::Base& base, bool overwrite, QString* error) {
    return DocumentMerge::saveInto(path, kind(), document, base, overwrite, error);
}

// Three outcomes. When found, the document and its base come from what was read. When no message
// accompanies the failure, a new empty document is written and its base is taken from that write.
// Otherwise the default empty document is kept, with the message, the aside name and a base from
// read.version.
Opened open(const QString& path) {
    Opened opened;
    DocumentFile::Opened read =
        DocumentFile::open(path, QCoreApplication::translate("ConfigFile", "配置文件"),
                           QCoreApplication::translate("ConfigFile", "空的配置列表"),
                           QCoreApplication::translate("ConfigFile", "保存配置"), ConfigDocument::shape());
    if (read.found) {
        opened.document = ConfigDocument(std::move(read.document));
        opened.base = baseOf(opened.document, read.version);
        return opened;
    }
    if (read.message.isEmpty()) {
        opened.base = DocumentMerge::writeNew(path, kind(), opened.document.entries());
        return opened;
    }
    opened.message = read.message;
    opened.keptAs = read.keptAs;
    opened.base = baseOf(opened.document, read.version);
    return opened;
}

// Writes the serialized document as it is, with no merge against the file's current content.
SafeFile::Result save(const QString& path, const ConfigDocument& document) {
    return SafeFile::write(path, document.serialize());
}

}  // namespace ConfigFile
