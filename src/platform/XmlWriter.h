// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDomNode>
#include <QString>

// Writes a DOM tree as text with a stable attribute order: QDom keeps an element's attributes in a hash,
// so its own output orders them differently from run to run. Known attribute names of the program's
// documents come in their documented order, any other name after them alphabetically. Elements that
// hold only elements are indented by two spaces a level; the XML declaration is the caller's.
namespace XmlWriter {

// The document's nodes but `leaveOut`, one of its top-level nodes (the declaration, which the caller
// writes itself), if given.
QString toText(const QDomNode& document, const QDomNode& leaveOut = QDomNode());

}  // namespace XmlWriter
