// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryDocument.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <utility>

#include "StreamedElement.h"
#include "platform/XmlFile.h"
#include "platform/XmlWideTags.h"
#include "platform/XmlWriter.h"

namespace {

// Entries sit two levels down: the root, the list's parent, the entry.
constexpr int kEntryDepth = 2;

// Each UTF-16 unit is checked on its own; a character outside the Basic Multilingual Plane is
// stored as two surrogates at or above 0xD800, so it also counts as not ASCII.
bool isAscii(QStringView text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Whether every name, comment, instruction and CDATA section under `node` is ASCII.
bool plainMarkup(const QDomNode& node) {
    // For an element, only the tag name and the attribute names count; attribute values are never
    // looked at. A text node passes through to the child loop, finds no children and returns true,
    // so text content may be any character.
    if (node.isElement()) {
        const QDomNamedNodeMap attributes = node.attributes();
        for (int i = 0; i < attributes.count(); ++i)
            if (!isAscii(attributes.item(i).nodeName()))
                return false;
        if (!isAscii(node.nodeName()))
            return false;
    } else if (node.isComment() || node.isCDATASection()) {
        return isAscii(node.nodeValue());
    } else if (node.isProcessingInstruction()) {
        return isAscii(node.nodeName()) && isAscii(node.nodeValue());
    }
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (!plainMarkup(child))
            return false;
    return true;
}

// An entry's text as a tree, read as XmlFile::parse reads (a tag of very many attributes in linear time).
QDomDocument parsedEntry(const QByteArray& text) {
    // Only the tree is kept; the parse's success flag, error and position are not looked at here.
    return XmlFile::parse(text).document;
}

// The element belongs to a document of its own, so tree() has to import it before placing it in
// another document.
QDomElement parsedElement(const QByteArray& text) {
    return parsedEntry(text).documentElement();
}

// Writes each list's entries where they stand among its parent's other children.
class ListInserts final : public XmlWriter::Inserts {
public:
    // The parents and lists are held by reference, so the object must not outlive the document
    // that owns them; serialize() keeps it local for this reason. m_next starts with one cursor
    // per list, each at its first entry.
    ListInserts(const QList<QDomElement>& parents, const QList<QList<EntryDocument::Entry>>& lists)
        : m_parents(parents), m_lists(lists), m_next(lists.size(), 0) {}

    // An element of the frame is a list parent only if indexOf finds it among m_parents, which
    // compares nodes by identity. A parent whose list is empty needs no inserts.
    bool has(const QDomNode& element) const override {
        const qsizetype list = m_parents.indexOf(element.toElement());
        return list >= 0 && !m_lists.at(list).isEmpty();
    }

    // The writer calls this before each child position `child`, and once more with `child` equal
    // to the number of children. It writes each pending entry whose anchor is at most `child`; the
    // final call writes every entry still left. Example: others [comment, element], anchors 0, 0,
    // 2: child 0 writes two entries, child 1 writes none, child 2 (last) writes the third. The
    // cursor only moves forward, so each entry is written once, and calls must come in rising
    // order of `child`.
    void write(QString& out, const QDomNode& element, int child, bool indent) const override {
        const qsizetype list = m_parents.indexOf(element.toElement());
        if (list < 0)
            return;
        const QList<EntryDocument::Entry>& entries = m_lists.at(list);
        const bool last = element.childNodes().size() == child;
        qsizetype& next = m_next[list];
        for (; next < entries.size() && (last || entries.at(next).anchor <= child); ++next) {
            const EntryDocument::Entry& entry = entries.at(next);
            // Stored text is reused as it is when its indentation matches. Otherwise the entry is
            // parsed and written again at kEntryDepth with the indentation requested.
            if (entry.indented == indent)
                out += QString::fromUtf8(entry.text);
            else
                out += XmlWriter::elementText(parsedElement(entry.text), kEntryDepth, indent);
        }
    }

private:
    const QList<QDomElement>& m_parents;
    const QList<QList<EntryDocument::Entry>>& m_lists;
    // It is mutable because write() is const in the Inserts interface, yet it still has to
    // advance.
    mutable QList<qsizetype> m_next;
};

}  // namespace

// The created document has none of the lists, so the constructor below adds each one and
// complete() returns false.
EntryDocument::EntryDocument(const Shape& shape) : EntryDocument(shape, XmlFile::create(shape.root)) {}

// A document with no root, such as an empty one, is replaced by a new document. Each list takes
// the root's first child element with that parent name. m_complete is set to false as soon as one
// of those parents has to be added.
EntryDocument::EntryDocument(const Shape& shape, QDomDocument document)
    : m_shape(shape), m_frame(std::move(document)), m_lists(shape.lists.size()) {
    QDomElement root = m_frame.documentElement();
    if (root.isNull()) {
        m_frame = XmlFile::create(shape.root);
        root = m_frame.documentElement();
    }
    m_complete = true;
    for (qsizetype l = 0; l < shape.lists.size(); ++l) {
        const ListShape& list = shape.lists.at(l);
        QDomElement parent = root.firstChildElement(list.parent);
        if (parent.isNull()) {
            m_complete = false;
            parent = root.appendChild(m_frame.createElement(list.parent)).toElement();
        }
        m_parents.append(parent);
        // The entries leave the frame; each remembers how many other children came before it.
        int others = 0;
        // `next` is read before removeChild, because a detached node no longer links to its
        // siblings. Example: parent children [comment, Config A, Config B, comment] give A and B
        // both anchor 1, and the frame keeps the two comments.
        for (QDomNode child = parent.firstChild(); !child.isNull();) {
            const QDomNode next = child.nextSibling();
            if (child.isElement() && child.toElement().tagName() == list.tag) {
                Entry entry = entryOf(int(l), child.toElement());
                // Ids are handed out in document order across all lists, starting at m_nextId.
                entry.id = m_nextId++;
                entry.anchor = others;
                m_lists[l].append(std::move(entry));
                parent.removeChild(child);
            } else {
                ++others;
            }
            child = next;
        }
        // The count attribute is rewritten from the entries found, whatever the file said.
        setCount(int(l));
    }
}

// The id is left at 0 for the caller to set: append() gives a new one, replace() keeps the old
// one. The text is written at kEntryDepth, indented the way the frame would indent this list now.
EntryDocument::Entry EntryDocument::entryOf(int list, const QDomElement& element) const {
    const ListShape& shape = m_shape.lists.at(list);
    Entry entry;
    entry.id = 0;
    entry.name = element.attribute(shape.nameAttribute);
    if (!shape.keyAttribute.isEmpty())
        entry.key = element.attribute(shape.keyAttribute);
    entry.indented = indents(list);
    entry.text = XmlWriter::elementText(element, kEntryDepth, entry.indented).toUtf8();
    entry.plainMarkup = plainMarkup(element);
    return entry;
}

// Indentation needs both the root and the list's parent to indent their children; a text child in
// either one writes the list inline.
bool EntryDocument::indents(int list) const {
    return XmlWriter::indentsChildren(m_frame.documentElement()) &&
           XmlWriter::indentsChildren(m_parents.at(list));
}

// The attribute is written only when the shape names one. Every change to a list's length calls
// this, so the count stays equal to the entries.
void EntryDocument::setCount(int list) {
    const QString& attribute = m_shape.lists.at(list).countAttribute;
    if (!attribute.isEmpty())
        m_parents[list].setAttribute(attribute, QString::number(count(list)));
}

EntryDocument::Loaded EntryDocument::read(const Shape& shape, const QByteArray& bytes) {
    // The fallback parses the whole file as a tree and builds the document from it, so errors,
    // line and column come from XmlFile::parse.
    const auto asTree = [&] {
        XmlFile::Loaded parsed = XmlFile::parse(bytes);
        Loaded loaded;
        loaded.ok = parsed.ok;
        loaded.error = parsed.error;
        loaded.line = parsed.line;
        loaded.column = parsed.column;
        if (parsed.ok)
            loaded.document = EntryDocument(shape, std::move(parsed.document));
        return loaded;
    };
    XmlFile::Text decoded = XmlFile::decode(bytes);
    if (!decoded.ok)
        return asTree();
    // Tags of very many attributes are read apart (XmlWideTags), their attributes given back to the
    // entries that hold them; one outside the entries is left to the tree.
    std::optional<XmlWideTags::Lifted> wide = XmlWideTags::lift(decoded.text);
    if (wide)
        decoded.text = std::move(wide->text);
    StreamedElement::Lifted lifted;
    if (wide)
        lifted.elements = &wide->elements;
    // Whether the start tag the reader stands on had its attributes lifted. Inside an entry,
    // StreamedElement gives them back; elsewhere the tree is used.
    const auto liftedHere = [&lifted] {
        return lifted.elements != nullptr && lifted.next < lifted.elements->size() &&
               lifted.elements->at(lifted.next).ordinal == lifted.ordinal;
    };

    // The frame's text is the document's with the entries cut out; the entries are written as read.
    QList<QList<Entry>> lists(shape.lists.size());
    QList<bool> seen(shape.lists.size(), false);
    QString frame;
    // `copied` is the offset in decoded.text up to which the frame has been taken. `tokenStart` is
    // where the current token began, that is, the reader's offset after the previous token.
    qsizetype copied = 0;
    QXmlStreamReader reader(decoded.text);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    qsizetype list = -1;  // the list whose parent the reader is in
    int others = 0;
    qsizetype tokenStart = 0;
    quint64 id = 1;
    for (;;) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndDocument)
            break;
        switch (token) {
            case QXmlStreamReader::StartElement: {
                if (++depth > XmlFile::kMaxDepth || liftedHere())
                    return asTree();
                const QXmlStreamAttributes attributes = reader.attributes();
                if (std::any_of(attributes.cbegin(), attributes.cend(), [](const QXmlStreamAttribute& a) {
                        return a.qualifiedName().startsWith(u"xmlns");
                    }))
                    return asTree();
                const QStringView name = reader.qualifiedName();
                // Only the first unseen element with a list's parent name becomes that list. This
                // matches firstChildElement in the constructor; a second element of that name
                // stays in the frame.
                if (depth == 2) {
                    for (qsizetype l = 0; l < shape.lists.size(); ++l) {
                        if (!seen.at(l) && name == shape.lists.at(l).parent) {
                            seen[l] = true;
                            list = l;
                            others = 0;
                            break;
                        }
                    }
                } else if (depth == 3 && list >= 0 && name == shape.lists.at(list).tag) {
                    const ListShape& listShape = shape.lists.at(list);
                    Entry entry;
                    entry.id = id++;
                    entry.name = attributes.value(listShape.nameAttribute).toString();
                    if (!listShape.keyAttribute.isEmpty())
                        entry.key = attributes.value(listShape.keyAttribute).toString();
                    entry.anchor = others;
                    const StreamedElement::Written written =
                        StreamedElement::read(reader, kEntryDepth, lifted);
                    if (!written.ok)
                        return asTree();
                    entry.text = written.text.toUtf8();
                    entry.plainMarkup = written.plainMarkup;
                    lists[list].append(std::move(entry));
                    // The reader may have taken the tag's "<" to end the text before it.
                    const qsizetype start =
                        decoded.text.indexOf(u'<', std::max<qsizetype>(copied, tokenStart - 1));
                    frame += QStringView(decoded.text).sliced(copied, start - copied);
                    copied = reader.characterOffset();
                    --depth;
                    break;  // the entry's start tags were counted as it was read
                } else if (depth == 3 && list >= 0) {
                    ++others;
                }
                ++lifted.ordinal;
                break;
            }
            case QXmlStreamReader::EndElement:
                // Closing the list's parent ends the list.
                if (depth == 2)
                    list = -1;
                --depth;
                break;
            case QXmlStreamReader::Characters:
                // Text beside the lists changes how a save indents them: left to the tree.
                if (depth <= 2 && (reader.isCDATA() || !reader.isWhitespace()))
                    return asTree();
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                if (depth == 2 && list >= 0)
                    ++others;
                break;
            case QXmlStreamReader::StartDocument:
                break;
            default:  // an error, a document type, an entity reference
                return asTree();
        }
        tokenStart = reader.characterOffset();
    }
    frame += QStringView(decoded.text).sliced(copied);
    // The decoded text is released before the frame is parsed, to keep memory near the file's
    // size.
    decoded.text = QString();

    QDomDocument tree;
    if (!tree.setContent(frame) || tree.documentElement().isNull())
        return asTree();
    frame = QString();
    Loaded loaded;
    loaded.ok = true;
    loaded.streamed = true;
    loaded.document = EntryDocument(shape, std::move(tree));
    // The entries were written indented, so a list that the frame would not indent sends the read
    // back to the tree.
    for (qsizetype l = 0; l < shape.lists.size(); ++l) {
        // The frame's lists hold no entries now; an entry found in it means the cut went wrong.
        if (loaded.document.count(int(l)) != 0 || !loaded.document.indents(int(l)))
            return asTree();
        loaded.document.m_lists[l] = std::move(lists[l]);
        // The count attribute taken from the file is replaced by the number of entries read.
        loaded.document.setCount(int(l));
    }
    // New ids continue after the last one read, so they stay unique.
    loaded.document.m_nextId = id;
    return loaded;
}

QStringList EntryDocument::names(int list) const {
    QStringList names;
    names.reserve(m_lists.at(list).size());
    for (const Entry& entry : m_lists.at(list))
        names.append(entry.name);
    return names;
}

// Each call parses a fresh tree. Changes to it stay out of the document until they are passed to
// replace().
QDomElement EntryDocument::element(int list, int n) const {
    if (n < 1 || n > count(list))
        return {};
    return parsedElement(entry(list, n).text);
}

int EntryDocument::append(int list, const QDomElement& element) {
    return append(list, entryOf(list, element));
}

// Any id brought from another document is replaced by a new one. The anchor is the parent's
// current number of children, which places the entry after all of them. The return value is the
// new count, which is also the entry's 1-based number.
int EntryDocument::append(int list, Entry entry) {
    entry.id = m_nextId++;
    entry.anchor = int(m_parents.at(list).childNodes().size());
    m_lists[list].append(std::move(entry));
    setCount(list);
    return count(list);
}

void EntryDocument::replace(int list, int n, const QDomElement& element) {
    replace(list, n, entryOf(list, element));
}

// The id and the anchor are kept, so DocumentMerge sees the same entry and a save leaves it at its
// place. `n` must be in 1 … count.
void EntryDocument::replace(int list, int n, Entry entry) {
    Entry& old = m_lists[list][n - 1];
    entry.id = old.id;
    entry.anchor = old.anchor;
    old = std::move(entry);
}

// Other entries keep their anchors, so they are still written among the same other children.
void EntryDocument::remove(int list, int n) {
    m_lists[list].removeAt(n - 1);
    setCount(list);
}

// The parent's comments and other non-entry children are removed too, not only its entries.
void EntryDocument::clear(int list) {
    QDomElement& parent = m_parents[list];
    while (!parent.firstChild().isNull())
        parent.removeChild(parent.firstChild());
    m_lists[list].clear();
    setCount(list);
}

QByteArray EntryDocument::serialize() const {
    // Entries whose markup is not all ASCII are parsed and handed to XmlFile::serialize next to
    // the frame. Entries with plain markup stay as text only.
    QList<QDomDocument> marked;
    for (const QList<Entry>& entries : m_lists)
        for (const Entry& entry : entries)
            if (!entry.plainMarkup)
                marked.append(parsedEntry(entry.text));
    const ListInserts inserts(m_parents, m_lists);
    return XmlFile::serialize(m_frame, inserts, marked);
}

QDomDocument EntryDocument::tree(QList<QList<QDomElement>>* elements) const {
    QDomDocument whole = m_frame.cloneNode(true).toDocument();
    const QDomElement root = whole.documentElement();
    if (elements != nullptr)
        elements->clear();
    // Each list's parent is found again by name in the copy, since m_parents point into m_frame.
    for (qsizetype l = 0; l < m_lists.size(); ++l) {
        QDomElement parent = root.firstChildElement(m_shape.lists.at(l).parent);
        QList<QDomNode> others;
        // The other children are collected before any insertion, so each anchor indexes the
        // frame's own order. Entries that share an anchor go in list order before the same node.
        // Example: others [C0, C1], anchors 0, 0, 2 give E1 E2 C0 C1 E3.
        for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling())
            others.append(child);
        QList<QDomElement> placed;
        for (const Entry& entry : m_lists.at(l)) {
            const QDomNode node = whole.importNode(parsedElement(entry.text), true);
            placed.append((entry.anchor < others.size() ? parent.insertBefore(node, others.at(entry.anchor))
                                                        : parent.appendChild(node))
                              .toElement());
        }
        if (elements != nullptr)
            elements->append(placed);
    }
    return whole;
}
