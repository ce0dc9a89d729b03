// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmlWideTags.h"

#include <QSet>
#include <QXmlStreamReader>

namespace XmlWideTags {

namespace {

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

struct Tag {
    qsizetype ordinal = 0;
    qsizetype from = 0;  // the attributes: from the first one's start to the last one's end
    qsizetype to = 0;
    QList<std::pair<qsizetype, qsizetype>> attributes;  // each attribute's text, start and end
};

// Reads the attributes of the tag whose name ends at `p`; the position of its ">" or "/>" in `end`.
// False when the tag is not plainly written (the parse will say what is wrong).
bool scanAttributes(QStringView text, qsizetype p, Tag& tag, qsizetype& end) {
    const qsizetype n = text.size();
    tag.from = p;
    tag.to = p;
    for (;;) {
        while (p < n && isSpace(text[p]))
            ++p;
        if (p >= n)
            return false;
        if (text[p] == u'>' || (text[p] == u'/' && p + 1 < n && text[p + 1] == u'>')) {
            end = p;
            return true;
        }
        const qsizetype start = p;
        const qsizetype equals = text.indexOf(u'=', p);
        if (equals < 0)
            return false;
        p = equals + 1;
        while (p < n && isSpace(text[p]))
            ++p;
        if (p >= n || (text[p] != u'"' && text[p] != u'\''))
            return false;
        const qsizetype close = text.indexOf(text[p], p + 1);
        if (close < 0)
            return false;
        p = close + 1;
        // Attributes are parted by white space: the slices put a space between them.
        if (p < n && !isSpace(text[p]) && text[p] != u'>' && text[p] != u'/')
            return false;
        tag.attributes.append({start, p});
        tag.to = p;
    }
}

// Skips markup from `i` (a "<") to past its end marker; -1 when it does not end.
qsizetype skipPast(QStringView text, qsizetype i, QStringView marker) {
    const qsizetype at = text.indexOf(marker, i);
    return at < 0 ? -1 : at + marker.size();
}

// The attributes of a tag read by the stream reader in slices, names checked across the slices.
std::optional<Element> readAttributes(QStringView text, const Tag& tag) {
    Element element;
    element.ordinal = tag.ordinal;
    element.attributes.reserve(tag.attributes.size());
    QSet<QString> names;
    names.reserve(tag.attributes.size());
    for (qsizetype first = 0; first < tag.attributes.size(); first += kMost) {
        const qsizetype last = std::min(first + kMost, tag.attributes.size());
        QString slice = QStringLiteral("<x");
        for (qsizetype a = first; a < last; ++a) {
            const auto [start, stop] = tag.attributes.at(a);
            slice += u' ';
            slice += text.sliced(start, stop - start);
        }
        slice += QStringLiteral("/>");
        QXmlStreamReader reader(slice);
        reader.setNamespaceProcessing(false);
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
        }
        if (reader.hasError() || reader.tokenType() != QXmlStreamReader::StartElement)
            return std::nullopt;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            QString name = attribute.qualifiedName().toString();
            if (names.contains(name))
                return std::nullopt;
            names.insert(name);
            element.attributes.append({std::move(name), attribute.value().toString()});
        }
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            return std::nullopt;
    }
    return element;
}

}  // namespace

std::optional<Lifted> lift(const QString& source) {
    const QStringView text(source);
    const qsizetype n = text.size();
    QList<Tag> wide;
    qsizetype ordinal = 0;
    for (qsizetype i = text.indexOf(u'<'); i >= 0 && i < n; i = text.indexOf(u'<', i)) {
        const QStringView rest = text.sliced(i);
        if (rest.startsWith(u"<!--"))
            i = skipPast(text, i + 4, u"-->");
        else if (rest.startsWith(u"<![CDATA["))
            i = skipPast(text, i + 9, u"]]>");
        else if (rest.startsWith(u"<?"))
            i = skipPast(text, i + 2, u"?>");
        else if (rest.startsWith(u"<!"))
            return std::nullopt;  // a document type
        else if (rest.startsWith(u"</"))
            i = skipPast(text, i + 2, u">");
        else {
            qsizetype p = i + 1;
            while (p < n && !isSpace(text[p]) && text[p] != u'>' && text[p] != u'/')
                ++p;
            Tag tag;
            tag.ordinal = ordinal++;
            qsizetype end = 0;
            if (!scanAttributes(text, p, tag, end))
                return std::nullopt;
            if (tag.attributes.size() > kMost)
                wide.append(std::move(tag));
            i = end + 1;
        }
        if (i < 0)
            return std::nullopt;
    }
    if (wide.isEmpty())
        return std::nullopt;

    Lifted lifted;
    lifted.text.reserve(n);
    qsizetype copied = 0;
    for (const Tag& tag : wide) {
        std::optional<Element> element = readAttributes(text, tag);
        if (!element)
            return std::nullopt;
        lifted.elements.append(std::move(*element));
        lifted.text += text.sliced(copied, tag.from - copied);
        copied = tag.to;
    }
    lifted.text += text.sliced(copied);
    return lifted;
}

void restore(QDomDocument& document, const QList<Element>& elements) {
    qsizetype ordinal = 0;
    qsizetype next = 0;
    // Every element in document order, the order in which lift() counted the start tags.
    QDomNode node = document.documentElement();
    while (!node.isNull() && next < elements.size()) {
        if (node.isElement()) {
            if (ordinal == elements.at(next).ordinal) {
                QDomElement element = node.toElement();
                for (const auto& [name, value] : elements.at(next).attributes)
                    element.setAttribute(name, value);
                ++next;
            }
            ++ordinal;
        }
        if (!node.firstChild().isNull()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node.nextSibling().isNull())
            node = node.parentNode();
        if (!node.isNull())
            node = node.nextSibling();
    }
}

}  // namespace XmlWideTags
