// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleFile.h"

#include <QCoreApplication>

#include "DocumentFile.h"
#include "StyleText.h"
#include "platform/ProgramFolder.h"
#include "platform/XmlFile.h"

namespace StyleFile {

QString path() {
    return ProgramFolder::filePath(u"style.xml");
}

const DocumentMerge::Kind& kind() {
    static const DocumentMerge::Kind styles{
        [](const QDomDocument& document) {
            QList<DocumentMerge::EntryList> lists;
            for (const StyleFrame frame : {StyleFrame::Generation, StyleFrame::Record})
                lists.append({document.documentElement().firstChildElement(StyleText::frameElement(frame)),
                              QStringLiteral("style"), QStringLiteral("name"), QStringLiteral("样式")});
            return lists;
        },
        &StyleDocument::isStyleDocument,
        [](const QDomDocument& document) { return StyleDocument(document).document(); }, XmlFile::kMaxBytes};
    return styles;
}

DocumentMerge::Base baseOf(const StyleDocument& document, const SafeFile::Version& version) {
    return DocumentMerge::baseOf(kind(), document.document(), version);
}

DocumentMerge::Saved::Outcome saveMerging(const QString& path, StyleDocument& document,
                                          DocumentMerge::Base& base, bool overwrite, QString* error) {
    DocumentMerge::Saved saved = DocumentMerge::save(path, kind(), document.document(), base, overwrite);
    if (error != nullptr)
        *error = saved.error;
    if (saved.outcome == DocumentMerge::Saved::Outcome::Merged)
        document = StyleDocument(saved.document);
    if (saved.outcome == DocumentMerge::Saved::Outcome::Saved ||
        saved.outcome == DocumentMerge::Saved::Outcome::Merged)
        base = std::move(saved.base);
    return saved.outcome;
}

Opened open(const QString& path) {
    Opened opened;
    DocumentFile::Opened read = DocumentFile::open(path, QCoreApplication::translate("StyleFile", "样式文件"),
                                                   QCoreApplication::translate("StyleFile", "空的样式列表"),
                                                   QCoreApplication::translate("StyleFile", "保存样式"));
    if (read.found) {
        opened.document = StyleDocument(std::move(read.document));
        opened.base = baseOf(opened.document, read.version);
        return opened;
    }
    if (read.message.isEmpty()) {
        // Another instance that made the file meanwhile keeps it.
        const QByteArray bytes = XmlFile::serialize(opened.document.document());
        const bool made = SafeFile::writeIfUnchanged(path, bytes, SafeFile::Version{}, XmlFile::kMaxBytes).ok;
        opened.base = baseOf(opened.document, made ? SafeFile::versionOf(bytes) : SafeFile::Version{});
        return opened;
    }
    opened.message = read.message;
    opened.keptAs = read.keptAs;
    opened.base = baseOf(opened.document, read.version);
    return opened;
}

SafeFile::Result save(const QString& path, const StyleDocument& document) {
    return XmlFile::write(path, document.document());
}

}  // namespace StyleFile
