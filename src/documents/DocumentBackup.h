// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDomDocument>
#include <QString>

#include "common/Checked.h"
#include "platform/SafeFile.h"

// Backups of the configuration and style documents and their restores.
namespace DocumentBackup {

enum class Kind { Config, Style };

// "ConfigBackup.xml" / "StyleBackup.xml".
QString fileName(Kind kind);

// Writes `document` as it stands to `folder`/fileName(kind), atomically, replacing a file of that name.
SafeFile::Result write(Kind kind, const QString& folder, const QDomDocument& document);
// The same for a document's file as its serialize() gives it.
SafeFile::Result write(Kind kind, const QString& folder, const QByteArray& bytes);

// A chosen restore file: its document and the bytes it was parsed from, which replace the program's
// file as they are.
struct Restore {
    QDomDocument document;
    QByteArray bytes;
};

// Reads a chosen restore file once. A file that cannot be read, is no regular file, is no well-formed
// XML, or is not a document of the kind (`Configs` under its document element for configurations,
// `sframe` and `rframe` for styles) gives the message that says so; nothing is replaced then.
Checked<Restore> read(Kind kind, const QString& path);

}  // namespace DocumentBackup
