// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleFile.h"

#include <QCoreApplication>

#include "DocumentFile.h"
#include "StyleText.h"
#include "platform/ProgramFolder.h"
#include "platform/XmlFile.h"

namespace StyleFile {

QString path() {
    // The file sits in the program's folder under the fixed name style.xml.
    return ProgramFolder::filePath(u"style.xml");
}

const DocumentMerge::Kind& kind() {
    // Holds a pointer to the static that shape() returns, which lives as long as the program, next
    // to XmlFile::kMaxBytes.
    static const DocumentMerge::Kind styles{&StyleDocument::shape(), XmlFile::kMaxBytes};
    return styles;
}

DocumentMerge::Base baseOf(const StyleDocument& document, const SafeFile::Version& version) {
    return DocumentMerge::baseOf(document.entries(), version);
}

DocumentMerge::Saved::Outcome saveMerging(const QString& path, StyleDocument& document,
                                          DocumentMerge::Base& base, bool overwrite, QString* error) {
    return DocumentMerge::saveInto(path, kind(), document, base, overwrite, error);
}

Opened open(const QString& path) {
    Opened opened;
    DocumentFile::Opened read =
        DocumentFile::open(path, QCoreApplication::translate("StyleFile", "样式文件"),
                           QCoreApplication::translate("StyleFile", "空的样式列表"),
                           QCoreApplication::translate("StyleFile", "保存样式"), StyleDocument::shape());
    // A file that was read: the document is built from its tree, and the base records the version
    // that was read.
    if (read.found) {
        opened.document = StyleDocument(std::move(read.document));
        opened.base = baseOf(opened.document, read.version);
        return opened;
    }
    // Nothing found and no message means the file is missing. A document with two empty frames is
    // written, and its base is the one that write gives.
    if (read.message.isEmpty()) {
        opened.base = DocumentMerge::writeNew(path, kind(), opened.document.entries());
        return opened;
    }
    // Otherwise the file could not be used. The empty document stays, and the message and the name
    // the file was kept as go back to the caller.
    opened.message = read.message;
    opened.keptAs = read.keptAs;
    opened.base = baseOf(opened.document, read.version);
    return opened;
}

SafeFile::Result save(const QString& path, const StyleDocument& document) {
    // Writes the whole document as it stands. Unlike saveMerging, nothing another instance saved
    // is merged in.
    return SafeFile::write(path, document.serialize());
}

}  // namespace StyleFile
