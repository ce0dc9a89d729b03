// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "StyleDocument.h"
#include "platform/SafeFile.h"

// style.xml in the program's folder: opened once at start, written by the style center's save and by
// a restore.
namespace StyleFile {

QString path();

struct Opened {
    StyleDocument document;
    QString message;  // empty when all went well
    QString keptAs;   // where an unreadable file was renamed to
};

// Opens the document at `path`. A missing file is created as a document with two empty frames; a
// missing frame is added. A file that cannot be read or parsed is never overwritten: it is renamed
// aside and the program goes on with empty lists.
Opened open(const QString& path);

SafeFile::Result save(const QString& path, const StyleDocument& document);

}  // namespace StyleFile
