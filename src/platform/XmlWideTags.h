// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// Start tags with very many attributes, read in linear time. Qt's XML stream reader checks every
// attribute of a start tag against all the ones before it, so a tag of N attributes costs N² steps
// (80,000 attributes: most of a minute). Such tags' attributes are taken out of the text and read in
// slices of kMost, their names checked for repeats through a hash, and written into the parsed
// document afterwards: the same document as a whole parse, in time linear in the attributes.
namespace XmlWideTags {

inline constexpr qsizetype kMost = 256;

struct Element {
    qsizetype ordinal = 0;  // the element's position among all elements, in document order, from 0
    QList<std::pair<QString, QString>> attributes;
};

struct Lifted {
    QString text;  // the document with the wide tags' attributes left out
    QList<Element> elements;
};

// Nullopt when no start tag holds more than kMost attributes, and whenever the text is anything the
// plain parse must judge on its own: a document type (it may declare entities), markup that does not
// end, an attribute slice the reader refuses, or a name repeated within a tag.
std::optional<Lifted> lift(const QString& text);

// Writes the lifted attributes into the document parsed from Lifted::text.
void restore(QDomDocument& document, const QList<Element>& elements);

}  // namespace XmlWideTags
