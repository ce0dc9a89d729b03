// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

#include "documents/StyleText.h"

class QWidget;

// A box's look (font, text colour, background) read from and applied to a widget: the font and the
// palette's Text and Base colours, which every box widget honours.
namespace BoxLook {

StyleLook read(const QWidget* box);
void apply(QWidget* box, const StyleLook& look);

QFont font(const StyleLook& look);
QColor fontColour(const StyleLook& look);
QColor background(const StyleLook& look);
// The look of a font and colours; a colour the platform keeps elsewhere is written by its red, green
// and blue as displayed.
StyleLook fromFont(const QFont& font, const QColor& text, const QColor& background);

// The example panel's default look: "Ms Sans Serif", 10 points, no flags, the window text colour,
// white.
StyleLook defaultLook();

// The family this machine draws `look` with, when it is not the one asked for; empty otherwise.
QString fallbackFamily(const StyleLook& look);

}  // namespace BoxLook
