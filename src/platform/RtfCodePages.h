// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <map>

class QStringDecoder;

// Decoders for Windows code pages as RTF names them (\ansicpgN, \fcharsetN), created once per reader.
class RtfCodePages {
public:
    RtfCodePages();
    ~RtfCodePages();
    RtfCodePages(const RtfCodePages&) = delete;
    RtfCodePages& operator=(const RtfCodePages&) = delete;

    // The code page of a font character set; 0 when the set names none (ANSI, default, symbol).
    static int codePageOfCharset(int charset);

    // Decodes bytes of the code page; unknown code pages decode as Windows-1252.
    QString decode(int codePage, QByteArrayView bytes);

private:
    QStringDecoder& decoder(int codePage);
    std::map<int, QStringDecoder> decoders_;
};
