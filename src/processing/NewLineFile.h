// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// newline.dat: one line "<auto> <count>" ending in CR LF; auto "1" applies the batch newline after
// every generation. A missing or malformed file gives count 1 with the auto switch off.
struct NewLineSettings {
    bool autoNewline = false;
    QString count = QStringLiteral("1");  // the count as the dialog's field shows it
};

namespace NewLineFile {

inline constexpr QStringView kFileName = u"newline.dat";

NewLineSettings parse(QStringView content);
// "1 " or "0 " followed by the field's text, then CR LF.
QString text(bool autoNewline, const QString& count);

// Read from and written to the program's folder; write reports the system's error text, or empty.
NewLineSettings read();
QString write(bool autoNewline, const QString& count);

}  // namespace NewLineFile
