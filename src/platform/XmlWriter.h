// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDomNode>
#include <QList>
#include <QString>
#include <utility>

// Writes a DOM tree as text with a stable attribute order: QDom keeps an element's attributes in a hash,
// so its own output orders them differently from run to run. Known attribute names of the program's
// documents come in their documented order, any other name after them alphabetically. Elements that
// hold only elements are indented by two spaces a level; the XML declaration is the caller's.
namespace XmlWriter {

// Content kept outside the tree and written into it: a document held as a frame and lists of entries kept
// as their text writes its entries where they stand among the frame's nodes.
class Inserts {
public:
    virtual ~Inserts() = default;
    // Whether anything goes into `element` (an element with inserts is never written as empty).
    virtual bool has(const QDomNode& element) const = 0;
    // Appends what goes into `element` before its child number `child` (from 0; its child count: after
    // the last). `indent`: whether the element's children are written indented.
    virtual void write(QString& out, const QDomNode& element, int child, bool indent) const = 0;
};

// The document's nodes but `leaveOut`, one of its top-level nodes (the declaration, which the caller
// writes itself), if given, with `inserts` written where they go.
QString toText(const QDomNode& document, const QDomNode& leaveOut = QDomNode(),
               const Inserts* inserts = nullptr);

// One element as toText() writes it `depth` levels down (indented by two spaces a level when `indent`).
QString elementText(const QDomNode& element, int depth, bool indent);

// Whether toText() writes an element's children indented: it has no text among them.
bool indentsChildren(const QDomNode& element);

// A start tag up to its end: "<" + name and the attributes, in the order toText() writes them.
void appendStartTag(QString& out, const QString& name, QList<std::pair<QString, QString>> attributes);
// Text or an attribute value with the references toText() writes.
QString escaped(const QString& text, bool attribute);

}  // namespace XmlWriter
