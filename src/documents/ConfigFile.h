// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "ConfigDocument.h"
#include "DocumentMerge.h"
#include "platform/SafeFile.h"

// config.xml in the program's folder: opened once at start, written by the center's save.
namespace ConfigFile {

// The program folder's config.xml.
QString path();

struct Opened {
    ConfigDocument document;
    // Empty when all went well; otherwise what the user must be told (the file, the reason, and where
    // the unreadable file was put).
    QString message;
    QString keptAs;            // where an unreadable file was renamed to; empty when it was not
    DocumentMerge::Base base;  // what the document was read from, for saveMerging
};

// Opens the document at `path`. A missing file is created as an empty document. A file that cannot be
// read or parsed is never overwritten: it is renamed aside and the program goes on with an empty document.
Opened open(const QString& path);

// Writes the document atomically as it is; on failure the old file stays whole.
SafeFile::Result save(const QString& path, const ConfigDocument& document);

// The configuration list of a document (see DocumentMerge), and a document's base.
const DocumentMerge::Kind& kind();
DocumentMerge::Base baseOf(const ConfigDocument& document, const SafeFile::Version& version);

// The save of the configuration center: writes the document as it is while the file still holds what
// `base` was read from; otherwise merges this document's changes into the file's document by name
// (DocumentMerge) and writes that. When written, `document` and `base` become what was written (the
// merge when merged). `overwrite` writes the document as it is in every case.
DocumentMerge::Saved::Outcome saveMerging(const QString& path, ConfigDocument& document,
                                          DocumentMerge::Base& base, bool overwrite, QString* error);

}  // namespace ConfigFile
