// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "EntryDocument.h"
#include "platform/SafeFile.h"

// Opening one of the program's XML documents (config.xml, style.xml) at start-up.
namespace DocumentFile {

struct Opened {
    bool found = false;  // a document was read from the file
    EntryDocument document;
    // Empty when all went well; otherwise what the user must be told (the file, the reason, and where
    // the unreadable file was put).
    QString message;
    QString keptAs;  // where an unreadable file was renamed to; empty when it was not
    // What the file at `path` held as read: the document's bytes; nothing when it is missing or was
    // renamed aside; the unreadable bytes when they could not be renamed aside (saving then replaces
    // them, as the message says, unless another program changed them meanwhile).
    SafeFile::Version version;
};

// Reads the document at `path`. A missing file gives found == false and no message. A file that cannot
// be read or parsed is never overwritten: it is renamed aside and the message says so. `fileLabel`
// names the kind of file ("配置文件"), `emptyList` what the program starts with ("空的配置列表"),
// `saving` what replaces the file later ("保存配置").
// The document is read as one of `shape` (EntryDocument::read; no shape: no lists).
Opened open(const QString& path, const QString& fileLabel, const QString& emptyList, const QString& saving,
            const EntryDocument::Shape& shape = {});

}  // namespace DocumentFile
