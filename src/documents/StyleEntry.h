// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The two boxes whose looks are kept as styles: the generation box ("生成框", element `sframe`) and
// the record box ("记录框", element `rframe`).
enum class StyleFrame { Generation, Record };

// One `style` element's attributes as they are stored: texts, so that a style written by hand with a
// value that is no number is shown as it stands.
struct StyleEntry {
    QString name;
    QString charset;
    QString fontname;
    QString fontcolor;  // "r,g,b"
    QString fontsize;   // points
    QString fontstyle;  // "fsBold,fsItalic,fsUnderLine,fsStrikeOut", the set ones in this order
    QString bgcolor;    // "r,g,b"
    friend bool operator==(const StyleEntry&, const StyleEntry&) = default;
};
