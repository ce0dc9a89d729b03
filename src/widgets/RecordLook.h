// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The program's look: the window background and the boxes' default font.
namespace RecordLook {
inline QColor windowBackground() {
    return QColor(210, 234, 255);
}
QFont defaultBoxFont();  // "Ms Sans Serif", 10 points, regular
void applyWindowBackground(QWidget* window);
// Background and text colour of a box, kept in its palette.
void setBoxColours(QWidget* box, const QColor& background, const QColor& text);
}  // namespace RecordLook
