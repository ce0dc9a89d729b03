// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigList.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include "platform/FileErrorText.h"
#include "platform/XmlFile.h"
#include "platform/XmlWideTags.h"

namespace ConfigList {

namespace {

// The reader is given the text in slices, so that it never holds a second copy of the whole of it.
constexpr qsizetype kSlice = qsizetype(1) << 20;

// Reads `text` (its wide tags' attributes in `lifted`, when they were taken out); false on an error.
bool readText(const QString& text, const QList<XmlWideTags::Element>& lifted, Listed& listed) {
    // As QDomDocument::setContent reads a text: no namespace processing.
    QXmlStreamReader reader;
    reader.setNamespaceProcessing(false);
    qsizetype fed = 0;
    const auto feed = [&] {
        qsizetype n = std::min(kSlice, text.size() - fed);
        // A slice never ends between the two halves of a surrogate pair.
        if (fed + n < text.size() && text.at(fed + n - 1).isHighSurrogate())
            --n;
        reader.addData(text.mid(fed, n));
        fed += n;
    };
    feed();
    int depth = 0;
    qsizetype ordinal = 0;
    qsizetype nextLifted = 0;
    bool rooted = false;
    bool configsSeen = false;
    bool inConfigs = false;
    const QString nameKey = QStringLiteral("Name");
    const QString modeKey = QStringLiteral("Mode");
    for (;;) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && fed < text.size()) {
                feed();
                continue;
            }
            listed.error = FileErrorText::notXml(int(reader.lineNumber()), int(reader.columnNumber()));
            return false;
        }
        if (token == QXmlStreamReader::EndDocument)
            break;
        if (token == QXmlStreamReader::StartElement) {
            // Refused as the program's own reading refuses it, at the same place.
            if (++depth > XmlFile::kMaxDepth) {
                listed.error = FileErrorText::notXml(int(reader.lineNumber()), int(reader.columnNumber()));
                return false;
            }
            rooted = true;
            QXmlStreamAttributes attributes = reader.attributes();
            if (nextLifted < lifted.size() && lifted.at(nextLifted).ordinal == ordinal) {
                for (const auto& [name, value] : lifted.at(nextLifted).attributes)
                    attributes.append(name, value);
                ++nextLifted;
            }
            ++ordinal;
            const QStringView name = reader.qualifiedName();
            if (depth == 2 && !configsSeen && name == u"Configs") {
                configsSeen = true;
                inConfigs = true;
            } else if (depth == 3 && inConfigs && name == u"Config") {
                listed.entries.append(
                    {attributes.value(nameKey).toString(), attributes.value(modeKey).toString()});
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2)
                inConfigs = false;
            --depth;
        }
    }
    if (!rooted) {
        listed.error = QCoreApplication::translate("XmlFile", "文档没有根元素");
        return false;
    }
    listed.ok = true;
    return true;
}

}  // namespace

Listed read(QByteArray bytes) {
    Listed listed;
    XmlFile::Text decoded = XmlFile::decode(bytes);
    bytes = QByteArray();
    if (!decoded.ok) {
        listed.error = decoded.error;
        return listed;
    }
    // Tags of very many attributes are read apart, as XmlFile::parse does; any doubt, and the text is
    // read again as it is, so that an error is reported where it is.
    if (const std::optional<XmlWideTags::Lifted> lifted = XmlWideTags::lift(decoded.text)) {
        if (readText(lifted->text, lifted->elements, listed))
            return listed;
        listed = {};
    }
    readText(decoded.text, {}, listed);
    return listed;
}

}  // namespace ConfigList
