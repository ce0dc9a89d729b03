// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleDocument.h"

#include "StyleText.h"

namespace {
// The element name of every style, used both in the list shape and for the element add() creates.
const QString kStyle = QStringLiteral("style");

// Sets the six look attributes and leaves `name` alone, so setLook keeps a style's name and add()
// sets the name on its own; setAttribute replaces a value that is already there.
void writeLook(QDomElement& e, const StyleEntry& look) {
    e.setAttribute(QStringLiteral("charset"), look.charset);
    e.setAttribute(QStringLiteral("fontname"), look.fontname);
    e.setAttribute(QStringLiteral("fontcolor"), look.fontcolor);
    e.setAttribute(QStringLiteral("fontsize"), look.fontsize);
    e.setAttribute(QStringLiteral("fontstyle"), look.fontstyle);
    e.setAttribute(QStringLiteral("bgcolor"), look.bgcolor);
}
}  // namespace

// Built once, on the first call, and kept for the program's life, so a pointer to it stays valid
// (StyleFile::kind keeps one). The two lists must stay in this order: slot() maps Generation to 0
// and Record to 1.
const EntryDocument::Shape& StyleDocument::shape() {
    static const EntryDocument::Shape styles{
        QStringLiteral("Styles"),
        {{StyleText::frameElement(StyleFrame::Generation), kStyle, QStringLiteral("name"), QString(),
          QStringLiteral("count"), QStringLiteral("样式")},
         {StyleText::frameElement(StyleFrame::Record), kStyle, QStringLiteral("name"), QString(),
          QStringLiteral("count"), QStringLiteral("样式")}}};
    return styles;
}

StyleDocument::StyleDocument() : m_entries(shape()) {}

StyleDocument::StyleDocument(QDomDocument document) : m_entries(shape(), std::move(document)) {}

StyleDocument::StyleDocument(EntryDocument entries) : m_entries(std::move(entries)) {}

// Only the first `sframe` and `rframe` children are looked for. The document element's own name is
// not checked, and a document with no document element gives false.
bool StyleDocument::isStyleDocument(const QDomDocument& document) {
    const QDomElement root = document.documentElement();
    return !root.isNull() && !root.firstChildElement(QStringLiteral("sframe")).isNull() &&
           !root.firstChildElement(QStringLiteral("rframe")).isNull();
}

// document() builds a new tree on every call, so the elements from two calls belong to two
// different trees.
QDomElement StyleDocument::frame(StyleFrame f) const {
    return document().documentElement().firstChildElement(StyleText::frameElement(f));
}

// The braces follow StyleEntry's field order: name, charset, fontname, fontcolor, fontsize,
// fontstyle, bgcolor.
StyleEntry StyleDocument::entry(StyleFrame f, int n) const {
    const QDomElement e = m_entries.element(slot(f), n);
    return {e.attribute(QStringLiteral("name")),     e.attribute(QStringLiteral("charset")),
            e.attribute(QStringLiteral("fontname")), e.attribute(QStringLiteral("fontcolor")),
            e.attribute(QStringLiteral("fontsize")), e.attribute(QStringLiteral("fontstyle")),
            e.attribute(QStringLiteral("bgcolor"))};
}

// The name comes from the count before the append: with 3 styles in the frame, the new one is
// named 样式4 and 4 is returned.
int StyleDocument::add(StyleFrame f, const StyleEntry& look) {
    QDomElement e = m_entries.factory().createElement(kStyle);
    e.setAttribute(QStringLiteral("name"), QStringLiteral("样式") + QString::number(count(f) + 1));
    writeLook(e, look);
    return m_entries.append(slot(f), e);
}

// The element is changed and then handed back with replace, as in setBackground and rename, so
// that the stored entry takes the change.
bool StyleDocument::setLook(StyleFrame f, int n, const StyleEntry& look) {
    if (!exists(f, n))
        return false;
    QDomElement e = m_entries.element(slot(f), n);
    writeLook(e, look);
    m_entries.replace(slot(f), n, e);
    return true;
}

bool StyleDocument::setBackground(StyleFrame f, int n, const QString& bgcolor) {
    if (!exists(f, n))
        return false;
    QDomElement e = m_entries.element(slot(f), n);
    e.setAttribute(QStringLiteral("bgcolor"), bgcolor);
    m_entries.replace(slot(f), n, e);
    return true;
}

// Only the underscore is refused; an empty name passes this check.
bool StyleDocument::rename(StyleFrame f, int n, const QString& name) {
    if (!exists(f, n) || name.contains(u'_'))
        return false;
    QDomElement e = m_entries.element(slot(f), n);
    e.setAttribute(QStringLiteral("name"), name);
    m_entries.replace(slot(f), n, e);
    return true;
}

bool StyleDocument::remove(StyleFrame f, int n) {
    if (!exists(f, n))
        return false;
    m_entries.remove(slot(f), n);
    return true;
}

// Empties only the given frame's list; the other frame keeps its styles.
void StyleDocument::clear(StyleFrame f) {
    m_entries.clear(slot(f));
}
