// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the RTF reader; whatever it reads must survive a write and a second read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Rtf::ReadResult read =
        Rtf::read(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!read.isRtf)
        return 0;
    RtfFont font = read.font;
    // The writer stores sizes in half points.
    font.pointSize = qRound(font.pointSize * 2) / 2.0;
    QString text = read.text;
    const Rtf::ReadResult again = Rtf::read(Rtf::write(text, font));
    // The writer turns a break of any kind (a \u13, say) into a paragraph.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (!again.ok() || again.text != text)
        std::abort();
    if (again.font.pointSize != font.pointSize || again.font.color != font.color ||
        again.font.bold != font.bold || again.font.italic != font.italic ||
        again.font.underline != font.underline || again.font.strikeOut != font.strikeOut)
        std::abort();
    return 0;
}
