// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include "RtfFont.h"

namespace Rtf {

struct ReadResult {
    bool isRtf = false;  // the input starts with "{\rtf"; otherwise nothing was read
    QString text;        // paragraphs and line breaks as CR LF
    RtfFont font;        // the format at the start of the text
    QString error;       // a broken document: what was wrong (text holds what came before)
    bool ok() const { return isRtf && error.isEmpty(); }
};

// Limits that keep hostile input from exhausting memory.
inline constexpr int kMaxDepth = 1000;
inline constexpr int kMaxFonts = 4096;
inline constexpr int kMaxColors = 4096;
inline constexpr int kMaxFontNameLength = 256;
inline constexpr int kMaxControlWordLength = 32;

// A tolerant reader: unknown and ignorable destinations are skipped, the document's code page and the
// fonts' character sets decode \'hh, \uN follows \ucN. Never reads past the input.
ReadResult read(QByteArrayView rtf);

}  // namespace Rtf
