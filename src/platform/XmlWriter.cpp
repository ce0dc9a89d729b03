// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmlWriter.h"

#include <QDomDocument>
#include <QList>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

namespace XmlWriter {

namespace {

// The order attributes are written in wherever they meet ("Id" before "Name" before "Mode", ...).
int rank(const QString& name) {
    // Built once, on the first call. Names match case-sensitively, so "Name" and "name" are
    // separate entries. A listed name ranks by its position: "Id" is 0, "Mode" is 3, "bgcolor" is
    // 39.
    static const QStringList order = {
        QStringLiteral("Id"),
        QStringLiteral("Name"),
        QStringLiteral("NName"),
        QStringLiteral("Mode"),
        QStringLiteral("Count"),
        QStringLiteral("WsCount"),
        QStringLiteral("ItemCount"),
        QStringLiteral("ElementCount"),
        QStringLiteral("Type"),
        QStringLiteral("Option"),
        QStringLiteral("Smallest"),
        QStringLiteral("Biggest"),
        QStringLiteral("Precision"),
        QStringLiteral("SmallestChar"),
        QStringLiteral("BiggestChar"),
        QStringLiteral("Item"),
        QStringLiteral("UseRows"),
        QStringLiteral("Length"),
        QStringLiteral("Lower"),
        QStringLiteral("Upper"),
        QStringLiteral("Number"),
        QStringLiteral("Sign"),
        QStringLiteral("AllowRepeat"),
        QStringLiteral("AllowNewLine"),
        QStringLiteral("Remove"),
        QStringLiteral("AddZero"),
        QStringLiteral("Form"),
        QStringLiteral("Content"),
        QStringLiteral("Front"),
        QStringLiteral("Behind"),
        QStringLiteral("UseId"),
        QStringLiteral("Value"),
        // The style document's lower-case names.
        QStringLiteral("count"),
        QStringLiteral("name"),
        QStringLiteral("charset"),
        QStringLiteral("fontname"),
        QStringLiteral("fontcolor"),
        QStringLiteral("fontsize"),
        QStringLiteral("fontstyle"),
        QStringLiteral("bgcolor"),
    };
    // Any name not in the list gets the list's size, 40, so every unknown name sorts after every
    // known one. appendStartTag then orders the unknown names among themselves by name.
    const qsizetype at = order.indexOf(name);
    return at < 0 ? int(order.size()) : int(at);
}

}  // namespace

QString escaped(const QString& text, bool attribute) {
    QString out;
    // The reservation is only a lower bound, because each reference makes the output longer than
    // the input.
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QStringLiteral("&amp;");
                break;
            case '<':
                out += QStringLiteral("&lt;");
                break;
            case '>':
                out += QStringLiteral("&gt;");
                break;
            // A plain quote can only end a value inside an attribute, since values are written in
            // double quotes. In text it is left as it is.
            case '"':
                out += attribute ? QStringLiteral("&quot;") : QStringLiteral("\"");
                break;
            // Line breaks and tabs in a value survive a reload only as references.
            case '\n':
                // In text content, line feeds and tabs are kept literal. In attribute values they
                // are written as character references, because a reader normalises a literal one
                // there to a space.
                out += attribute ? QStringLiteral("&#10;") : QStringLiteral("\n");
                break;
            case '\r':
                // A carriage return is written as a reference even in text, since a reader turns a
                // literal CR or CRLF into a line feed.
                out += QStringLiteral("&#13;");
                break;
            case '\t':
                out += attribute ? QStringLiteral("&#9;") : QStringLiteral("\t");
                break;
            default:
                // Every other character is copied unchanged.
                out += c;
        }
    }
    return out;
}

bool indentsChildren(const QDomNode& node) {
    // Text, CDATA or an entity reference among the children makes the content mixed, where added
    // line breaks and padding would change the text. Comments, processing instructions and
    // elements do not count, and an element with no children returns true.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText() || child.isCDATASection() || child.isEntityReference())
            return false;
    }
    return true;
}

void appendStartTag(QString& out, const QString& name, QList<std::pair<QString, QString>> attributes) {
    // Orders by rank, then by name within the same rank. For example, {Value, Id, Zeta, Alpha}
    // sorts as Id (0), Value (31), Alpha (40), Zeta (40).
    std::sort(attributes.begin(), attributes.end(), [](const auto& a, const auto& b) {
        const int ra = rank(a.first);
        const int rb = rank(b.first);
        return ra != rb ? ra < rb : a.first < b.first;
    });
    // No closing '>' is written: the caller appends "/>" or ">".
    out += u'<' + name;
    for (const auto& [attribute, value] : std::as_const(attributes))
        out += u' ' + attribute + QStringLiteral("=\"") + escaped(value, true) + u'"';
}

namespace {

void write(QString& out, const QDomNode& node, int depth, bool indent, const Inserts* inserts) {
    // Padding is two spaces a level, so depth 3 gives 6 spaces; it is empty when not indenting.
    const QString pad = indent ? QString(depth * 2, u' ') : QString();
    const QString end = indent ? QStringLiteral("\n") : QString();
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        const QDomNamedNodeMap map = element.attributes();
        QList<std::pair<QString, QString>> attributes;
        // The map yields attributes in hash order; appendStartTag sorts them.
        attributes.reserve(map.count());
        for (int i = 0; i < map.count(); ++i) {
            const QDomAttr attribute = map.item(i).toAttr();
            attributes.append({attribute.name(), attribute.value()});
        }
        out += pad;
        appendStartTag(out, element.tagName(), std::move(attributes));
        const bool inserted = inserts != nullptr && inserts->has(element);
        // An element with no children and nothing to insert is written self-closed.
        if (!element.hasChildNodes() && !inserted) {
            out += QStringLiteral("/>") + end;
            return;
        }
        // Once one element has mixed content, indent stays false for its whole subtree. Its
        // descendants are then written with no padding or line breaks, so the text reads back
        // exactly.
        const bool inner = indent && indentsChildren(element);
        out += u'>' + (inner ? QStringLiteral("\n") : QString());
        int index = 0;
        // index counts the children, so each insert call places content before child number index.
        // After the loop, index equals the child count, and the last call places content after the
        // final child.
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling(), ++index) {
            if (inserted)
                inserts->write(out, element, index, inner);
            write(out, child, depth + 1, inner, inserts);
        }
        if (inserted)
            inserts->write(out, element, index, inner);
        // The closing tag is padded only when the children went on lines of their own. The
        // trailing line break depends on this element's own indent.
        out += (inner ? pad : QString()) + QStringLiteral("</") + element.tagName() + u'>' + end;
    } else if (node.isText() && !node.isCDATASection()) {
        out += escaped(node.nodeValue(), false);
    } else if (node.isCDATASection()) {
        // CDATA content is written raw, without escaping.
        out += QStringLiteral("<![CDATA[") + node.nodeValue() + QStringLiteral("]]>");
    } else if (node.isComment()) {
        out += pad + QStringLiteral("<!--") + node.nodeValue() + QStringLiteral("-->") + end;
    } else if (node.isProcessingInstruction()) {
        const QDomProcessingInstruction pi = node.toProcessingInstruction();
        // Without data, nothing follows the target: the stream reader checks a target followed by a
        // space more strictly than one followed by "?>", and must read back what it read before.
        const QString data = pi.data().isEmpty() ? QString() : u' ' + pi.data();
        out += pad + QStringLiteral("<?") + pi.target() + data + QStringLiteral("?>") + end;
    } else if (node.isEntityReference()) {
        out += u'&' + node.nodeName() + u';';
    } else if (node.isDocumentType()) {
        QTextStream stream(&out);
        // The document type is written by QDom's own save. The stream appends to out and flushes
        // when it is destroyed.
        node.save(stream, 0);
    }
}

}  // namespace

QString toText(const QDomNode& document, const QDomNode& leaveOut, const Inserts* inserts) {
    QString out;
    // leaveOut is compared by node identity. The default null node matches no real node, so
    // nothing is left out then.
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling())
        if (node != leaveOut)
            write(out, node, 0, true, inserts);
    return out;
}

QString elementText(const QDomNode& element, int depth, bool indent) {
    QString out;
    // Writes with no inserts.
    write(out, element, depth, indent, nullptr);
    return out;
}

}  // namespace XmlWriter
