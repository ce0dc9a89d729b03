// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QXmlStreamReader;

// An element read from a stream reader and written as XmlWriter writes the tree QDom builds of it
// (XmlFile::parse): whitespace-only text left out, attributes in their written order, indented by two
// spaces a level where an element holds no text. Reads a document's entries without building its tree.
namespace StreamedElement {

struct Written {
    bool ok = false;  // false: something a tree reads otherwise (an entity reference, a namespace
                      // declaration) or an error; the caller reads the document as a tree instead
    QString text;
    bool plainMarkup = true;  // names, comments, instructions and CDATA sections are all ASCII
};

// `reader` stands at the element's StartElement; reads through its EndElement. `depth`: the element's
// level in the document (the root's is 0).
Written read(QXmlStreamReader& reader, int depth);

}  // namespace StreamedElement
