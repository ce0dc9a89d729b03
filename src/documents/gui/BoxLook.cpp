// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxLook.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <QWidget>

#include "widgets/RecordLook.h"

namespace BoxLook {

// The palette's Text colour becomes the font colour and Base the background, the same pair apply()
// writes back.
StyleLook read(const QWidget* box) {
    const QPalette palette = box->palette();
    return fromFont(box->font(), palette.color(QPalette::Text), palette.color(QPalette::Base));
}

void apply(QWidget* box, const StyleLook& look) {
    // The character set stays as it is: only family, size, flags and colours change.
    box->setFont(font(look));
    RecordLook::setBoxColours(box, background(look), fontColour(look));
}

QFont font(const StyleLook& look) {
    // The font is built from the family alone, so anything the look does not hold keeps QFont's
    // default rather than the box's old value.
    QFont f(look.family);
    f.setPointSize(look.pointSize);
    f.setBold(look.bold);
    f.setItalic(look.italic);
    f.setUnderline(look.underline);
    f.setStrikeOut(look.strikeOut);
    return f;
}

QColor fontColour(const StyleLook& look) {
    return QColor(look.fontRed, look.fontGreen, look.fontBlue);
}

QColor background(const StyleLook& look) {
    return QColor(look.bgRed, look.bgGreen, look.bgBlue);
}

StyleLook fromFont(const QFont& font, const QColor& text, const QColor& background) {
    StyleLook look;
    look.family = font.family();
    // A font sized in pixels reports a point size of -1; QFontInfo then gives the size the font is
    // actually drawn at.
    look.pointSize = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
    look.bold = font.bold();
    look.italic = font.italic();
    look.underline = font.underline();
    look.strikeOut = font.strikeOut();
    // toRgb turns a colour held in another spec into RGB, so red(), green() and blue() give its
    // components.
    const QColor t = text.toRgb();
    const QColor b = background.toRgb();
    look.fontRed = t.red();
    look.fontGreen = t.green();
    look.fontBlue = t.blue();
    look.bgRed = b.red();
    look.bgGreen = b.green();
    look.bgBlue = b.blue();
    return look;
}

StyleLook defaultLook() {
    // The background is always white; only the text colour follows the application's palette.
    return fromFont(RecordLook::defaultBoxFont(), QApplication::palette().color(QPalette::WindowText),
                    Qt::white);
}

QString fallbackFamily(const StyleLook& look) {
    // QFontInfo names the family actually matched. The compare ignores case, so "arial" against
    // "Arial" counts as the same and gives an empty text.
    const QString used = QFontInfo(font(look)).family();
    return used.compare(look.family, Qt::CaseInsensitive) == 0 ? QString() : used;
}

}  // namespace BoxLook
