// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentBackup.h"

#include <QCoreApplication>
#include <QDir>

#include "StyleDocument.h"
#include "common/MessageText.h"
#include "platform/BoundedFile.h"
#include "platform/FileErrorText.h"
#include "platform/XmlFile.h"

namespace DocumentBackup {

namespace {
// A configuration backup is recognised only by a `Configs` element directly under the document
// element, and a style backup by StyleDocument's own test. An empty document has a null root, so
// it fails either test.
bool holdsKind(Kind kind, const QDomDocument& document) {
    if (kind == Kind::Style)
        return StyleDocument::isStyleDocument(document);
    const QDomElement root = document.documentElement();
    return !root.isNull() && !root.firstChildElement(QStringLiteral("Configs")).isNull();
}
}  // namespace

QString fileName(Kind kind) {
    return kind == Kind::Config ? QStringLiteral("ConfigBackup.xml") : QStringLiteral("StyleBackup.xml");
}

// This overload serializes the document through XmlFile. The bytes overload below writes its bytes
// unchanged; both build the same target path from `folder` and fileName(kind).
SafeFile::Result write(Kind kind, const QString& folder, const QDomDocument& document) {
    return XmlFile::write(QDir(folder).filePath(fileName(kind)), document);
}

SafeFile::Result write(Kind kind, const QString& folder, const QByteArray& bytes) {
    return SafeFile::write(QDir(folder).filePath(fileName(kind)), bytes);
}

// Three checks run in order: the file is readable within XmlFile::kMaxBytes, it parses, and it
// holds the chosen kind. The first one to fail returns a message naming the path with native
// separators and saying that nothing was restored.
Checked<Restore> read(Kind kind, const QString& path) {
    const bool config = kind == Kind::Config;
    const QString shown = QDir::toNativeSeparators(path);
    BoundedFile::Result file = BoundedFile::read(path, XmlFile::kMaxBytes);
    if (!file.ok)
        return Checked<Restore>::failure(
            (config
                 ? QCoreApplication::translate("DocumentBackup", "文件“%1”无法读取：%2。\r配置没有被还原！")
                 : QCoreApplication::translate("DocumentBackup", "文件“%1”无法读取：%2。\r样式没有被还原！"))
                .arg(shown, MessageText::withoutEndMark(file.error)));
    XmlFile::Loaded loaded = XmlFile::parse(file.bytes);
    // A parse error that has a line number is reported by its position; one without a line number
    // falls back to the parser's own text.
    if (!loaded.ok)
        return Checked<Restore>::failure(
            (config ? QCoreApplication::translate("DocumentBackup",
                                                  "文件“%1”不是有效的XML文档：%2。\r配置没有被还原！")
                    : QCoreApplication::translate("DocumentBackup",
                                                  "文件“%1”不是有效的XML文档：%2。\r样式没有被还原！"))
                .arg(shown, loaded.line > 0 ? FileErrorText::xmlPosition(loaded.line, loaded.column)
                                            : MessageText::withoutEndMark(loaded.error)));
    if (!holdsKind(kind, loaded.document))
        return Checked<Restore>::failure(
            (config ? QCoreApplication::translate("DocumentBackup",
                                                  "文件“%1”不是配置备份文件。\r配置没有被还原！")
                    : QCoreApplication::translate("DocumentBackup",
                                                  "文件“%1”不是样式备份文件。\r样式没有被还原！"))
                .arg(shown));
    // The bytes travel with the parsed document so that the restore writes exactly what was
    // checked, not a re-serialization of it.
    return {{std::move(loaded.document), std::move(file.bytes)}, {}};
}

}  // namespace DocumentBackup
