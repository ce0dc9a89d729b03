// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmlFile.h"

#include <QXmlStreamReader>
#include <optional>
#include <utility>

#include "BoundedFile.h"
#include "FileErrorText.h"
#include "XmlWideTags.h"
#include "XmlWriter.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace XmlFile {

namespace {

enum class Family { Utf8, Utf16LE, Utf16BE, Gb, Other };

// The encoding name of an XML declaration at the start of `text`; empty when there is none.
QString declarationEncoding(const QString& text) {
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml\s[^>]*?encoding\s*=\s*(["'])([A-Za-z0-9._:\-]+)\1)"));
    const QRegularExpressionMatch match = declaration.match(text.left(512));
    return match.hasMatch() ? match.captured(2) : QString();
}

Family familyOf(const QString& name) {
    const QString lower = name.toLower();
    if (lower.isEmpty() || lower == u"utf-8" || lower == u"utf8")
        return Family::Utf8;
    if (lower == u"utf-16" || lower == u"utf-16le" || lower == u"ucs-2")
        return Family::Utf16LE;
    if (lower == u"utf-16be")
        return Family::Utf16BE;
    // Real "gb2312" files hold GBK characters that a strict GB2312 decoder rejects.
    static const QStringList gb = {QStringLiteral("gb2312"),  QStringLiteral("gbk"),
                                   QStringLiteral("gb18030"), QStringLiteral("cp936"),
                                   QStringLiteral("x-gbk"),   QStringLiteral("euc-cn"),
                                   QStringLiteral("ms936"),   QStringLiteral("windows-936")};
    if (gb.contains(lower))
        return Family::Gb;
    return Family::Other;
}

QString decode(QStringConverter::Encoding encoding, QByteArrayView bytes, bool* valid) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (valid)
        *valid = !decoder.hasError();
    return text;
}

struct Decoded {
    bool ok = false;
    QString text;
    QString error;
};

Decoded decodeDocument(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    // A byte-order mark, or the first "<" in two bytes, tells UTF-16 before any declaration can be read.
    if (view.startsWith("\xFF\xFE"))
        return {true, decode(QStringConverter::Utf16LE, view.sliced(2), nullptr), {}};
    if (view.startsWith("\xFE\xFF"))
        return {true, decode(QStringConverter::Utf16BE, view.sliced(2), nullptr), {}};
    if (view.startsWith(QByteArrayView("<\0", 2)))
        return {true, decode(QStringConverter::Utf16LE, view, nullptr), {}};
    if (view.startsWith(QByteArrayView("\0<", 2)))
        return {true, decode(QStringConverter::Utf16BE, view, nullptr), {}};
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);

    // The declaration is ASCII in every 8-bit encoding an XML document may use.
    const QString declared =
        declarationEncoding(QString::fromLatin1(view.first(std::min<qsizetype>(view.size(), 512))));
    switch (familyOf(declared)) {
        case Family::Utf8:
        case Family::Utf16LE:  // declared UTF-16 in 8-bit bytes: the declaration is wrong, read the bytes
        case Family::Utf16BE: {
            bool valid = false;
            QString text = decode(QStringConverter::Utf8, view, &valid);
            if (valid)
                return {true, text, {}};
            // Files from older installations say UTF-8 (or nothing) and hold GBK bytes.
            return {true, QStringDecoder("GB18030").decode(view), {}};
        }
        case Family::Gb:
            return {true, QStringDecoder("GB18030").decode(view), {}};
        case Family::Other: {
            QStringDecoder decoder(declared.toLatin1().constData());
            if (!decoder.isValid())
                return {false, {}, QCoreApplication::translate("XmlFile", "不支持的编码“%1”").arg(declared)};
            return {true, decoder.decode(view), {}};
        }
    }
    return {};
}

// The decoder the reader uses for a declared 8-bit encoding.
QStringDecoder readerDecoder(const QString& encoding) {
    if (familyOf(encoding) == Family::Gb)
        return QStringDecoder("GB18030");
    return QStringDecoder(encoding.toLatin1().constData());
}

// Whether `unit` encodes and reads back unchanged; `bytes` receives the encoding. Qt's encoders write a
// substitute for what they cannot hold (some without even setting hasError()), and GBK's "€" byte is no
// GB18030. Fresh converters each time: resetState() does not clear the error of ICU-based ones.
bool holds(const QString& encoding, QStringView unit, QByteArray& bytes) {
    QStringEncoder encoder(encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
    QStringDecoder decoder = readerDecoder(encoding);
    bytes = encoder.encode(unit);
    if (encoder.hasError() || bytes.isEmpty())
        return false;
    const QString back = decoder.decode(bytes);
    return !decoder.hasError() && back == unit;
}

// Whether the encoding can be converted by this system both ways; a document built in memory may declare
// one that cannot.
bool convertible(const QString& encoding) {
    return QStringEncoder(encoding.toLatin1().constData()).isValid() && readerDecoder(encoding).isValid();
}

// Whether the encoding writes every character XML markup uses (tab, line breaks, printable ASCII) as its
// own ASCII byte, as encodeChecked() assumes when it writes a text character by character.
bool asciiSuperset(const QString& encoding) {
    QString ascii = QStringLiteral("\t\n\r");
    for (char16_t c = 0x20; c < 0x7F; ++c)
        ascii += QChar(c);
    QByteArray bytes;
    return holds(encoding, ascii, bytes) && bytes == ascii.toLatin1();
}

// The text in an 8-bit encoding; each code point the encoding cannot hold becomes "&#N;".
QByteArray encodeChecked(const QString& text, const QString& encoding) {
    // An encoding this system cannot convert (only a document built in memory can declare one): ASCII
    // with references reads the same in every encoding an XML declaration can name.
    const bool asciiOnly = !convertible(encoding);
    QByteArray out;
    if (!asciiOnly && holds(encoding, text, out))
        return out;
    out.clear();
    out.reserve(text.size() * 2);
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(c, text.at(i + 1)) : c.unicode();
        if (codePoint < 0x80)
            out.append(char(codePoint));
        else if (!asciiOnly && holds(encoding, QStringView(text).sliced(i, length), bytes))
            out.append(bytes);
        else
            out.append("&#" + QByteArray::number(quint32(codePoint)) + ';');
        i += length;
    }
    return out;
}

// Whether every name, comment, processing instruction and CDATA section under `node` can be written in
// `encoding`. A character reference stands for a character only in text and attribute values: anywhere
// else a character the encoding cannot hold has no way to be written in it.
// `leaveOut`: a child of `node` not looked at (the declaration, which is written anew).
bool markupHolds(const QDomNode& node, const QString& encoding, bool asciiOnly,
                 const QDomNode& leaveOut = QDomNode()) {
    QByteArray bytes;
    const auto fits = [&](const QString& text) {
        const bool ascii =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
        return ascii || (!asciiOnly && holds(encoding, text, bytes));
    };
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child == leaveOut)
            continue;
        if (child.isElement()) {
            const QDomNamedNodeMap attributes = child.attributes();
            for (int i = 0; i < attributes.count(); ++i)
                if (!fits(attributes.item(i).nodeName()))
                    return false;
            if (!fits(child.nodeName()) || !markupHolds(child, encoding, asciiOnly))
                return false;
        } else if (child.isComment() || child.isCDATASection()) {
            if (!fits(child.toCharacterData().data()))
                return false;
        } else if (child.isProcessingInstruction()) {
            const QDomProcessingInstruction instruction = child.toProcessingInstruction();
            if (!fits(instruction.target()) || !fits(instruction.data()))
                return false;
        } else if (child.isDocumentType()) {
            if (!fits(child.nodeName()))
                return false;
        }
    }
    return true;
}

}  // namespace

Text decode(const QByteArray& bytes) {
    Decoded decoded = decodeDocument(bytes);
    return {decoded.ok, std::move(decoded.text), std::move(decoded.error)};
}

namespace {

// Where the first element deeper than kMaxDepth starts, found in one linear pass; nothing when there is
// none (or the text is no XML, which the parser reports itself).
std::optional<std::pair<int, int>> tooDeep(const QString& text) {
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > kMaxDepth)
                    return std::pair{static_cast<int>(reader.lineNumber()),
                                     static_cast<int>(reader.columnNumber())};
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace

Loaded parse(const QByteArray& bytes) {
    Loaded loaded;
    const Decoded decoded = decodeDocument(bytes);
    if (!decoded.ok) {
        loaded.error = decoded.error;
        return loaded;
    }
    // The reader's own message is English whatever the interface language: the user is told where.
    int line = 0;
    int column = 0;
    // Tags of very many attributes are read apart (see XmlWideTags): the depth check reads the text
    // without them too, as the stream reader compares every attribute of a tag with those before it.
    const std::optional<XmlWideTags::Lifted> lifted = XmlWideTags::lift(decoded.text);
    if (const std::optional<std::pair<int, int>> deep = tooDeep(lifted ? lifted->text : decoded.text)) {
        loaded.error = FileErrorText::notXml(deep->first, deep->second);
        loaded.line = deep->first;
        loaded.column = deep->second;
        return loaded;
    }
    // Parsed from text: the stream reader ignores the declared encoding, resolves no external entity and
    // stops an entity expansion past its limit.
    // Any doubt about the lifted text, and the whole text is parsed again as it is, so that an error is
    // reported where it is.
    if (lifted && loaded.document.setContent(lifted->text, nullptr, &line, &column))
        XmlWideTags::restore(loaded.document, lifted->elements);
    else if (!loaded.document.setContent(decoded.text, nullptr, &line, &column)) {
        loaded.document = QDomDocument();
        loaded.error = FileErrorText::notXml(line, column);
        loaded.line = line;
        loaded.column = column;
        return loaded;
    }
    if (loaded.document.documentElement().isNull()) {
        loaded.error = QCoreApplication::translate("XmlFile", "文档没有根元素");
        return loaded;
    }
    loaded.encoding = declaredEncoding(loaded.document);
    loaded.ok = true;
    return loaded;
}

Loaded read(const QString& path) {
    // Only a regular file within the limit is read; the file is opened read-only and never changes.
    const BoundedFile::Result file = BoundedFile::read(path, kMaxBytes);
    if (!file.ok) {
        Loaded loaded;
        loaded.error = file.error;
        return loaded;
    }
    return parse(file.bytes);
}

QDomDocument create(const QString& rootName) {
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral(R"(version="1.0" encoding="gb2312")")));
    document.appendChild(document.createElement(rootName));
    return document;
}

namespace {

QDomProcessingInstruction declarationOf(const QDomDocument& document) {
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isProcessingInstruction() && node.nodeName() == u"xml")
            return node.toProcessingInstruction();
    }
    return {};
}

enum class Pseudo { Version, Encoding, Standalone };

// A pseudo-attribute of the declaration; empty when absent. The patterns are compiled once: every save
// reads the declaration.
QString pseudoAttribute(const QString& data, Pseudo name) {
    static const auto pattern = [](const char* attribute) {
        return QRegularExpression(
            QStringLiteral(R"((?:^|\s)%1\s*=\s*(["'])([^"']*)\1)").arg(QLatin1StringView(attribute)));
    };
    static const QRegularExpression version = pattern("version");
    static const QRegularExpression encoding = pattern("encoding");
    static const QRegularExpression standalone = pattern("standalone");
    const QRegularExpression& chosen = name == Pseudo::Version    ? version
                                       : name == Pseudo::Encoding ? encoding
                                                                  : standalone;
    const QRegularExpressionMatch match = chosen.match(data);
    return match.hasMatch() ? match.captured(2) : QString();
}

}  // namespace

QString declaredEncoding(const QDomDocument& document) {
    const QDomProcessingInstruction declaration = declarationOf(document);
    return declaration.isNull() ? QString() : pseudoAttribute(declaration.data(), Pseudo::Encoding);
}

namespace {

QByteArray serializeWith(const QDomDocument& document, const XmlWriter::Inserts* inserts,
                         const QList<QDomDocument>& partsMarkup) {
    // The declaration is written here: QDom would refuse the legacy encodings and write every character
    // outside ASCII as a reference.
    // The document is written as it is, but for its declaration: no copy of a tree that may be large.
    const QDomProcessingInstruction declaration = declarationOf(document);
    QString encoding = declaredEncoding(document);
    // A name or comment the declared 8-bit encoding cannot hold would be lost or make the file unreadable
    // (references are no markup): such a document is saved as UTF-8, and declared so.
    const Family family = familyOf(encoding);
    // An encoding this system cannot convert (a file read by its byte-order mark may declare any name)
    // could not be read back either: such a document is saved as UTF-8 and declared so.
    if (family == Family::Other && !convertible(encoding))
        encoding = QStringLiteral("UTF-8");
    // One that does not write ASCII as ASCII (GSM 03.38 writes "@" as 00, and 40 is "¡") would read back a
    // text written character by character as other characters: UTF-8 too.
    else if (family == Family::Other && !asciiSuperset(encoding))
        encoding = QStringLiteral("UTF-8");
    else if ((family == Family::Gb || family == Family::Other) &&
             (!markupHolds(document, encoding, false, declaration) ||
              !std::all_of(partsMarkup.cbegin(), partsMarkup.cend(),
                           [&](const QDomDocument& part) { return markupHolds(part, encoding, false); })))
        encoding = QStringLiteral("UTF-8");
    const QString bodyText = XmlWriter::toText(document, declaration, inserts);
    const auto compose = [&declaration, &bodyText](const QString& declared) {
        if (declaration.isNull())
            return bodyText;
        const QString data = declaration.data();
        const QString version = pseudoAttribute(data, Pseudo::Version);
        const QString standalone = pseudoAttribute(data, Pseudo::Standalone);
        QString text =
            QStringLiteral("<?xml version=\"%1\"").arg(version.isEmpty() ? QStringLiteral("1.0") : version);
        if (!declared.isEmpty())
            text += QStringLiteral(" encoding=\"%1\"").arg(declared);
        if (!standalone.isEmpty())
            text += QStringLiteral(" standalone=\"%1\"").arg(standalone);
        return text + QStringLiteral("?>\n") + bodyText;
    };
    const QString text = compose(encoding);
    switch (familyOf(encoding)) {
        case Family::Utf8:
            return text.toUtf8();
        case Family::Utf16LE:
            return QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringConverter::Utf16LE).encode(text);
        case Family::Utf16BE:
            return QByteArray("\xFE\xFF", 2) + QStringEncoder(QStringConverter::Utf16BE).encode(text);
        case Family::Gb:
        case Family::Other:
            break;
    }
    const QByteArray encoded = encodeChecked(text, encoding);
    // An escaping encoding (HZ) puts shift bytes before the declaration, where no reader looks for an
    // encoding: such a document is saved as UTF-8 too.
    if (!declaration.isNull() && !encoded.startsWith("<?xml"))
        return compose(QStringLiteral("UTF-8")).toUtf8();
    return encoded;
}

}  // namespace

QByteArray serialize(const QDomDocument& document) {
    return serializeWith(document, nullptr, {});
}

QByteArray serialize(const QDomDocument& frame, const XmlWriter::Inserts& inserts,
                     const QList<QDomDocument>& partsMarkup) {
    return serializeWith(frame, &inserts, partsMarkup);
}

SafeFile::Result write(const QString& path, const QDomDocument& document) {
    return SafeFile::write(path, serialize(document));
}

}  // namespace XmlFile
