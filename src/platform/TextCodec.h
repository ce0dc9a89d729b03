// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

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
QByteArray encodeUtf8(const QString& text);

struct FileText {
    bool ok = false;
    QString text;
    Encoding encoding = Encoding::Utf8;
    QString error;  // the system's error text when the file could not be read
};

// Reads and decodes a whole file. Opens it read-only: the file is never changed.
FileText readFile(const QString& path);

}  // namespace TextCodec
