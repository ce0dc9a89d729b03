// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "BoundedFile.h"

// Reading text files as users' files come: UTF-8 with or without BOM, UTF-16 with BOM, and GBK
// (through the GB18030 decoder) when the bytes are no valid UTF-8. We write UTF-8 without BOM.
namespace TextCodec {

enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Gbk };

struct Decoded {
    QString text;
    Encoding encoding = Encoding::Utf8;
};

Decoded decode(const QByteArray& bytes);

// UTF-8 without BOM.
QByteArray encodeUtf8(QStringView text);
// The text of UTF-8 bytes; invalid bytes read as U+FFFD (as QString::fromUtf8). Both conversions write big
// texts into memory advised for huge pages (FreshMemory): they run on records of hundreds of megabytes.
QString decodeUtf8(QByteArrayView bytes);

struct FileText {
    bool ok = false;
    QString text;
    Encoding encoding = Encoding::Utf8;
    QString error;  // why the file could not be read (FileErrorText), without an end mark
};

// Reads and decodes a whole file: only a regular file up to `limit` bytes (BoundedFile), decoded while it
// is read. Opens it read-only: the file is never changed.
FileText readFile(const QString& path, qint64 limit = BoundedFile::kSizeLimit);

}  // namespace TextCodec
