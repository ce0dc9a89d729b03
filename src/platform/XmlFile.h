// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include "SafeFile.h"
#include "XmlWriter.h"

// XML documents as users' files come: decoded by the encoding they declare (gb2312, gbk and gb18030 all
// through the GB18030 decoder, which also takes the GBK characters that real "gb2312" files hold; utf-8;
// utf-16 with or without a byte-order mark), saved again under the declaration they had. A character the
// declared encoding cannot hold is written as a numeric character reference, so nothing is lost.
// External entities are never resolved and entity expansion is bounded (the stream reader's limit).
namespace XmlFile {

// Documents larger than this are refused: config.xml and style.xml are a few kilobytes.
inline constexpr qint64 kMaxBytes = 32 * 1024 * 1024;
// Elements nested deeper than this make a document unreadable: none of ours comes near, QDom reads such
// a document in time that grows with the square of its depth, and saving it again would recurse once a
// level. Every reader of the program's documents refuses them alike.
inline constexpr int kMaxDepth = 256;

struct Loaded {
    bool ok = false;
    QDomDocument document;
    QString encoding;  // as declared ("gb2312", "UTF-8", ...); empty when the document declares none
    QString error;     // why the document could not be read or parsed (FileErrorText), no end mark
    qint64 line = 0;   // where the XML reader stopped, when it did
    qint64 column = 0;
};

// Decodes and parses the bytes of a document.
Loaded parse(const QByteArray& bytes);

// The text of a document's bytes, decoded as parse() decodes it; for readers that go through the text
// without building its tree.
struct Text {
    bool ok = false;
    QString text;
    QString error;  // an encoding this system cannot decode
};
Text decode(const QByteArray& bytes);

// Reads a regular file of at most kMaxBytes and parses it. Opens it read-only: the file never changes.
Loaded read(const QString& path);

// A new document: version "1.0", encoding "gb2312", and the given document element.
QDomDocument create(const QString& rootName);

// The document's text encoded as its declaration says; characters the encoding cannot hold become
// "&#N;". UTF-16 is written little-endian with a byte-order mark; no declaration means UTF-8. A name,
// comment or CDATA section the declared 8-bit encoding cannot hold (a reference there is no character)
// makes the document UTF-8, declared so.
QByteArray serialize(const QDomDocument& document);
// serialize() of a document held as a frame and parts written into it (`inserts`); `partsMarkup` are
// the parts whose names or comments are not plain ASCII, each as a document of its own, so that the
// choice of encoding covers them too.
QByteArray serialize(const QDomDocument& frame, const XmlWriter::Inserts& inserts,
                     const QList<QDomDocument>& partsMarkup);

// The encoding the document declares, empty when it declares none.
QString declaredEncoding(const QDomDocument& document);

// serialize() written through SafeFile: atomic and checked.
SafeFile::Result write(const QString& path, const QDomDocument& document);

}  // namespace XmlFile
