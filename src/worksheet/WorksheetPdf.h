// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/SafeFile.h"
#include "worksheet/Worksheet.h"

// The worksheet as a PDF document (A4): the title, a line for name, class and date, the exercises
// numbered in columns with room to write, then from a new page the answer key numbered the same.
// Chinese text uses the Noto CJK font and is embedded, so the file prints and reads anywhere. Needs a
// QGuiApplication (any platform, offscreen included); safe to call from a worker thread.
namespace WorksheetPdf {

QByteArray render(const Worksheet& sheet);

// Renders and writes the file atomically; the old file stays whole when writing fails.
SafeFile::Result write(const Worksheet& sheet, const QString& path);

// "无法写入练习卷“FILE”：reason"
QString writeFailedMessage(const QString& path, const QString& reason);

}  // namespace WorksheetPdf
