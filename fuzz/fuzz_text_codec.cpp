// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes arbitrary bytes as a user's text file: reading them from a file (decoded piece by piece while
// read) must give what decoding them at once gives, valid UTF-8 must come back byte for byte, and the
// text written as UTF-8 must read back as the same text.
#include <QByteArray>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzCheck.h"
#include "FuzzTempFile.h"
#include "platform/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path = fuzzTempFile("text.txt");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TextCodec::Decoded decoded = TextCodec::decode(bytes);

    if (decoded.encoding == TextCodec::Encoding::Utf8 && decoded.text.toUtf8() != bytes)
        std::abort();

    // A lone surrogate (kept from UTF-16) has no UTF-8 form, and a leading U+FEFF is read as a BOM.
    const QByteArray written = TextCodec::encodeUtf8(decoded.text);
    if (decoded.text.isValidUtf16() && !decoded.text.startsWith(QChar(0xFEFF))) {
        const TextCodec::Decoded again = TextCodec::decode(written);
        if (again.text != decoded.text || again.encoding != TextCodec::Encoding::Utf8)
            std::abort();
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    const TextCodec::FileText read = TextCodec::readFile(path);
    require("the file is read", read.ok);
    requireEqual("read as decoded", read.text, decoded.text);
    require("the same encoding", read.encoding == decoded.encoding);
    // A file above the limit is refused, never cut short.
    if (size > 0 && TextCodec::readFile(path, qint64(size) - 1).ok)
        std::abort();
    return 0;
}
