// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/XmlWideTags.h"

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

// The attributes of wide tags taken out of the text the reader reads (XmlWideTags::lift), and the
// ordinal of the next start tag.
struct Lifted {
    const QList<XmlWideTags::Element>* elements = nullptr;
    qsizetype next = 0;  // the first of `elements` not yet given back
    qsizetype ordinal = 0;
};

// `reader` stands at the element's StartElement (whose ordinal `lifted` holds); reads through its
// EndElement. `depth`: the element's level in the document (the root's is 0).
Written read(QXmlStreamReader& reader, int depth, Lifted& lifted);

}  // namespace StreamedElement
