// SPDX-License-Identifier: GPL-3.0-or-later
#include "StreamedElement.h"

#include <QList>
#include <QXmlStreamReader>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/XmlFile.h"
#include "platform/XmlWriter.h"

namespace StreamedElement {

namespace {

// The nodes QDom would build, as far as XmlWriter writes them.
struct Node {
    // Whitespace-only text and document types have no kind, because the tree drops them or never
    // gets this far.
    enum class Kind { Element, Text, CData, Comment, Instruction };
    Kind kind = Kind::Element;
    QString name;   // an element's name, an instruction's target
    QString value;  // text, a comment, an instruction's data
    QList<std::pair<QString, QString>> attributes;
    std::vector<Node> children;
};

// Each UTF-16 unit must be below 0x80; surrogates of other planes fail the test.
bool isAscii(QStringView text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// The attributes of the start tag the reader stands at, the lifted ones after them; false for a namespace
// declaration.
bool readAttributes(QXmlStreamReader& reader, Node& element, bool& plain, Lifted& lifted) {
    // The reader's attributes come first in their order, then any lifted ones, matching how the
    // wide tag's attributes are given back. The ordinal rises on every start tag, while `next`
    // moves only when a lifted set is used; this keeps both counters in step with
    // EntryDocument::read. Only the names affect `plain`.
    const QXmlStreamAttributes attributes = reader.attributes();
    element.attributes.reserve(attributes.size());
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QString name = attribute.qualifiedName().toString();
        if (name.startsWith(u"xmlns"))
            return false;
        plain = plain && isAscii(name);
        element.attributes.append({name, attribute.value().toString()});
    }
    if (lifted.elements != nullptr && lifted.next < lifted.elements->size() &&
        lifted.elements->at(lifted.next).ordinal == lifted.ordinal) {
        for (const auto& [name, value] : lifted.elements->at(lifted.next).attributes) {
            plain = plain && isAscii(name);
            element.attributes.append({name, value});
        }
        ++lifted.next;
    }
    ++lifted.ordinal;
    return true;
}

// Reads the children of the element just started, through its end; false for what a tree reads
// differently or an error.
bool readChildren(QXmlStreamReader& reader, Node& element, bool& plain, int depth, Lifted& lifted) {
    // Recursion follows the element's nesting, and the depth bound is the same XmlFile::kMaxDepth
    // the tree reader keeps. Any other token, such as an error, an entity reference or the
    // document's end, returns false so that the caller reads the tree instead.
    for (;;) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
                if (depth + 1 >= XmlFile::kMaxDepth)
                    return false;
                Node child;
                child.name = reader.qualifiedName().toString();
                plain = plain && isAscii(child.name);
                if (!readAttributes(reader, child, plain, lifted) ||
                    !readChildren(reader, child, plain, depth + 1, lifted))
                    return false;
                element.children.push_back(std::move(child));
                break;
            }
            case QXmlStreamReader::EndElement:
                return true;
            case QXmlStreamReader::Characters: {
                // As QDom builds its tree: whitespace-only text is left out, and so is text that is
                // only spaces by Unicode's reckoning (trimmed), but for a CDATA section.
                if (reader.isWhitespace())
                    break;
                Node text;
                text.value = reader.text().toString();
                if (reader.isCDATA()) {
                    text.kind = Node::Kind::CData;
                    // Only CDATA text counts for `plain`; ordinary text may hold any character, as
                    // in plainMarkup() of EntryDocument.
                    plain = plain && isAscii(text.value);
                } else if (text.value.trimmed().isEmpty()) {
                    break;
                } else {
                    text.kind = Node::Kind::Text;
                }
                element.children.push_back(std::move(text));
                break;
            }
            case QXmlStreamReader::Comment: {
                Node comment;
                comment.kind = Node::Kind::Comment;
                comment.value = reader.text().toString();
                plain = plain && isAscii(comment.value);
                element.children.push_back(std::move(comment));
                break;
            }
            case QXmlStreamReader::ProcessingInstruction: {
                Node instruction;
                instruction.kind = Node::Kind::Instruction;
                instruction.name = reader.processingInstructionTarget().toString();
                instruction.value = reader.processingInstructionData().toString();
                plain = plain && isAscii(instruction.name) && isAscii(instruction.value);
                element.children.push_back(std::move(instruction));
                break;
            }
            default:
                return false;
        }
    }
}

// An element holding text or CDATA is written inline, so that no padding is added to its content.
bool indentsChildren(const Node& element) {
    return std::none_of(element.children.cbegin(), element.children.cend(), [](const Node& child) {
        return child.kind == Node::Kind::Text || child.kind == Node::Kind::CData;
    });
}

// XmlWriter's writing of the same nodes.
void write(QString& out, const Node& node, int depth, bool indent) {
    // The padding is two spaces per depth; at depth 2 that is four spaces.
    const QString pad = indent ? QString(depth * 2, u' ') : QString();
    const QString end = indent ? QStringLiteral("\n") : QString();
    switch (node.kind) {
        case Node::Kind::Element: {
            out += pad;
            XmlWriter::appendStartTag(out, node.name, node.attributes);
            // An element with no kept children is closed as "/>".
            if (node.children.empty()) {
                out += QStringLiteral("/>") + end;
                return;
            }
            // Children are indented only when the caller indents and this element has no text.
            const bool inner = indent && indentsChildren(node);
            out += u'>' + (inner ? QStringLiteral("\n") : QString());
            for (const Node& child : node.children)
                write(out, child, depth + 1, inner);
            out += (inner ? pad : QString()) + QStringLiteral("</") + node.name + u'>' + end;
            return;
        }
        case Node::Kind::Text:
            out += XmlWriter::escaped(node.value, false);
            return;
        case Node::Kind::CData:
            out += QStringLiteral("<![CDATA[") + node.value + QStringLiteral("]]>");
            return;
        case Node::Kind::Comment:
            out += pad + QStringLiteral("<!--") + node.value + QStringLiteral("-->") + end;
            return;
        case Node::Kind::Instruction: {
            // A space separates the target from the data only when there is data, giving "<?t?>"
            // or "<?t d?>".
            const QString data = node.value.isEmpty() ? QString() : u' ' + node.value;
            out += pad + QStringLiteral("<?") + node.name + data + QStringLiteral("?>") + end;
            return;
        }
    }
}

}  // namespace

// The reader must stand on the entry's start tag, and it is left at its end tag. On failure `ok`
// stays false and the text is empty; the caller then reads the tree. The entry is always written
// indented, which EntryDocument::read checks against the frame.
Written read(QXmlStreamReader& reader, int depth, Lifted& lifted) {
    Written written;
    Node element;
    element.name = reader.qualifiedName().toString();
    written.plainMarkup = isAscii(element.name);
    if (!readAttributes(reader, element, written.plainMarkup, lifted) ||
        !readChildren(reader, element, written.plainMarkup, depth, lifted))
        return written;
    write(written.text, element, depth, true);
    written.ok = true;
    return written;
}

}  // namespace StreamedElement
