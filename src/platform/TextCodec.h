#pragma once

#include <QByteArray>
#include <QString>

// Reading text files as users' files come: UTF-8 with or without BOM, UTF-16 with BOM, and GBK
// (through the GB18030 decoder) when the bytes are no valid UTF-8.
namespace TextCodec {

enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Gbk };

struct Decoded {
    QString text;
    Encoding encoding = Encoding::Utf8;
};

Decoded decode(const QByteArray& bytes);

}  // namespace TextCodec
