// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/RtfFont.h"

// Record files: ".rand" and ".rtf" hold the record as one RTF run in the record box's font, ".txt" the
// plain text. The extension is compared exactly, lower case.
namespace RandomFile {

enum class Kind { Rich, Plain, Other };
Kind kindOf(const QString& fileName);

QStringList fileFilters();  // the three types, in the dialogs' order
QString saveTitle();
QString openTitle();
// The question before an existing file is replaced.
QString overwriteQuestion(const QString& fileName);

RtfFont toRtfFont(const QFont& font, const QColor& colour);
QFont toQFont(const RtfFont& font);
QColor toQColor(const RtfColor& colour);

// Plain text as the record keeps it: every line break CR LF.
QString recordLines(const QString& text);

}  // namespace RandomFile
