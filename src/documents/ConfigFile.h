// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "ConfigDocument.h"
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
    QString keptAs;  // where an unreadable file was renamed to; empty when it was not
};

// Opens the document at `path`. A missing file is created as an empty document. A file that cannot be
// read or parsed is never overwritten: it is renamed aside and the program goes on with an empty document.
Opened open(const QString& path);

// Writes the document atomically; on failure the old file stays whole.
SafeFile::Result save(const QString& path, const ConfigDocument& document);

}  // namespace ConfigFile
