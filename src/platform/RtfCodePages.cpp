// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RtfCodePages.h"

#include <QStringDecoder>

namespace {
// Turns a code page number into a name QStringDecoder knows. Code pages 1250 to 1258 index the
// table in order, so 1251 gives names[1], "windows-1251"; any number not listed here, and any
// outside that range, gives "windows-1252".
const char* decoderName(int codePage) {
    switch (codePage) {
        case 936:
        case 54936:
            return "GB18030";  // the GB2312 decoder rejects the GBK characters real files hold
        case 950:
            return "Big5";
        case 932:
            return "Shift_JIS";
        case 949:
            return "windows-949";
        case 874:
            return "windows-874";
        case 437:
            return "IBM437";
        case 850:
            return "IBM850";
        case 10000:
            return "macintosh";
        case 65001:
            return "UTF-8";
        default:
            if (codePage >= 1250 && codePage <= 1258) {
                static const char* const names[] = {"windows-1250", "windows-1251", "windows-1252",
                                                    "windows-1253", "windows-1254", "windows-1255",
                                                    "windows-1256", "windows-1257", "windows-1258"};
                return names[codePage - 1250];
            }
            return "windows-1252";
    }
}
}  // namespace

RtfCodePages::RtfCodePages() = default;
RtfCodePages::~RtfCodePages() = default;

// Example: \fcharset 204 gives 1251 and \fcharset 0 or any unlisted set gives 0, which callers
// treat as "use the document's \ansicpg code page".
int RtfCodePages::codePageOfCharset(int charset) {
    switch (charset) {
        case 77:
            return 10000;
        case 128:
            return 932;
        case 129:
            return 949;
        case 134:
            return 936;
        case 136:
            return 950;
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 163:
            return 1258;
        case 177:
            return 1255;
        case 178:
            return 1256;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 222:
            return 874;
        case 238:
            return 1250;
        default:
            return 0;
    }
}

// Builds each decoder on first use and keeps it in decoders_ for the object's life, so a document
// switching between a few code pages builds each only once. A name Qt cannot open is stored as a
// Windows-1252 decoder under the same key. The returned reference stays valid across later
// insertions because std::map never moves its elements.
QStringDecoder& RtfCodePages::decoder(int codePage) {
    auto it = decoders_.find(codePage);
    if (it == decoders_.end()) {
        QStringDecoder made(decoderName(codePage), QStringConverter::Flag::Stateless);
        if (!made.isValid())
            made = QStringDecoder("windows-1252", QStringConverter::Flag::Stateless);
        it = decoders_.emplace(codePage, std::move(made)).first;
    }
    return it->second;
}

// Decodes one run of bytes. resetState() after each run keeps nothing of one run in the decoder
// for the next, which may belong to another font or code page.
QString RtfCodePages::decode(int codePage, QByteArrayView bytes) {
    QStringDecoder& d = decoder(codePage);
    if (!d.isValid())
        return QString::fromLatin1(bytes);
    QString text = d.decode(bytes);
    d.resetState();
    return text;
}
