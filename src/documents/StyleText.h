// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "StyleEntry.h"
#include "common/Checked.h"

// A box's look as values: what a style's texts mean once they are numbers.
struct StyleLook {
    QString family;
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int fontRed = 0, fontGreen = 0, fontBlue = 0;
    int bgRed = 255, bgGreen = 255, bgBlue = 255;
    friend bool operator==(const StyleLook&, const StyleLook&) = default;
};

// The texts of a style and of the style center's details, both ways.
namespace StyleText {

// "生成框" / "记录框", the element names and the center's caption.
QString frameCaption(StyleFrame frame);
QString frameElement(StyleFrame frame);
std::optional<StyleFrame> frameFromCaption(const QString& caption);
QString centerCaption(StyleFrame frame);

// "r,g,b" of three whole numbers 0 … 255, and back.
QString colourText(int red, int green, int blue);
struct Rgb {
    int red = 0, green = 0, blue = 0;
};
std::optional<Rgb> parseColour(const QString& text);
// A stored colour value: red + 256 × green + 65536 × blue.
inline int colourValue(const Rgb& c) {
    return c.red + 256 * c.green + 65536 * c.blue;
}

// Sizes a box can take: whole points from 1 to kMaxPointSize.
inline constexpr int kMaxPointSize = 999;
std::optional<int> parseSize(const QString& text);

// "fsBold,fsItalic,fsUnderLine,fsStrikeOut" for the set flags, in that order; empty when none is set.
QString flagsText(bool bold, bool italic, bool underline, bool strikeOut);

// The details as the center shows them: "粗斜体" / "粗体" / "常规" / "斜体", and the effects
// "删除线，下划线" or "无".
QString formText(const QString& fontstyle);
QString effectText(const QString& fontstyle);

// The seven detail labels of a style: 字体, 字型, 颜色, 大小, 字符集, 效果, 背景颜色.
QStringList detailLabels(const StyleEntry& entry);
// The labels' bare captions.
QStringList bareLabels();

// The look a style stands for, or the message why it cannot be applied (a colour or size that is no
// number).
Checked<StyleLook> look(const StyleEntry& entry);
// The entry that stores a look (charset "DEFAULT_CHARSET"), named `name`.
StyleEntry entry(const QString& name, const StyleLook& look);

}  // namespace StyleText
