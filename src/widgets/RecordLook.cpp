// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordLook.h"

#include <QPalette>
#include <QWidget>

namespace RecordLook {

// Only the family and the point size are set; weight and style keep the defaults of a new QFont.
QFont defaultBoxFont() {
    QFont font(QStringLiteral("Ms Sans Serif"));
    font.setPointSize(10);
    return font;
}

// Without setAutoFillBackground a plain widget does not paint its palette's Window colour, and the
// parent's background would show through.
void applyWindowBackground(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, windowBackground());
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

// Base is the colour behind editable text and Text its foreground; the palette is copied, changed
// and set back, so the box's other roles keep their values.
void setBoxColours(QWidget* box, const QColor& background, const QColor& text) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    box->setPalette(palette);
}

}  // namespace RecordLook
