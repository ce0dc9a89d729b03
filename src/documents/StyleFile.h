// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "DocumentMerge.h"
#include "StyleDocument.h"
#include "platform/SafeFile.h"

// style.xml in the program's folder: opened once at start, written by the style center's save and by
// a restore.
namespace StyleFile {

QString path();

struct Opened {
    StyleDocument document;
    QString message;           // empty when all went well
    QString keptAs;            // where an unreadable file was renamed to
    DocumentMerge::Base base;  // what the document was read from, for saveMerging
};

// Opens the document at `path`. A missing file is created as a document with two empty frames; a
// missing frame is added. A file that cannot be read or parsed is never overwritten: it is renamed
// aside and the program goes on with empty lists.
Opened open(const QString& path);

SafeFile::Result save(const QString& path, const StyleDocument& document);

// The two style lists (generation box, record box) of a document (see DocumentMerge), and a base.
const DocumentMerge::Kind& kind();
DocumentMerge::Base baseOf(const StyleDocument& document, const SafeFile::Version& version);

// The save of the style center, as ConfigFile::saveMerging: the styles of each frame are merged by name
// when another instance saved the file since it was read.
DocumentMerge::Saved::Outcome saveMerging(const QString& path, StyleDocument& document,
                                          DocumentMerge::Base& base, bool overwrite, QString* error);

}  // namespace StyleFile
