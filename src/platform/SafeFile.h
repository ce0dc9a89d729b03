// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

// Atomic, checked writes of user data. The new content replaces the old file only when every byte
// was written and flushed; on any failure the old file stays whole and what failed is reported in
// the interface language. (A short write() sets no error in QSaveFile, so its commit() alone could replace
// the file by a truncated one and still report success.)
namespace SafeFile {

struct Result {
    bool ok = false;
    QString error;  // what failed (FileErrorText), without an end mark, when ok is false
};

// Writes all of data to an open device; a short or failed write is a failure.
Result writeAll(QIODevice& device, QByteArrayView data);

// Replaces the file at path with data, or leaves it as it was.
Result write(const QString& path, QByteArrayView data);

// The same with text as UTF-8 without BOM.
Result writeText(const QString& path, const QString& text);

}  // namespace SafeFile
