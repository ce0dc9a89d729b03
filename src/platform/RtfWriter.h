// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "RtfFont.h"

namespace Rtf {

// An RTF document holding text as one run in one font. Line breaks (CR LF, CR or LF) become
// paragraphs; non-ASCII characters are written as \uN with "?" for readers without Unicode.
QByteArray write(const QString& text, const RtfFont& font);

}  // namespace Rtf
