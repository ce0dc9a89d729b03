// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleText.h"

#include <QCoreApplication>

namespace StyleText {

namespace {
// The four flag words as they appear in `fontstyle`; flagsText writes them and has() looks for
// them.
const QString kBold = QStringLiteral("fsBold");
const QString kItalic = QStringLiteral("fsItalic");
const QString kUnderline = QStringLiteral("fsUnderLine");
const QString kStrikeOut = QStringLiteral("fsStrikeOut");

// Whole decimal digits only: no sign, no blanks, no "0x".
std::optional<int> parseWhole(const QString& text, int most) {
    // Blanks around the number are dropped first. More than six digits is refused before toInt, so
    // the value always fits an int: " 12 " gives 12, and "256" with most 255 gives nothing.
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 6)
        return std::nullopt;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int value = t.toInt();
    return value <= most ? std::optional<int>(value) : std::nullopt;
}

// A substring test, so the words may come in any order and with any separators: "fsItalic fsBold"
// has both.
bool has(const QString& fontstyle, const QString& word) {
    return fontstyle.contains(word);
}
}  // namespace

QString frameCaption(StyleFrame frame) {
    return frame == StyleFrame::Generation ? QStringLiteral("生成框") : QStringLiteral("记录框");
}

QString frameElement(StyleFrame frame) {
    return frame == StyleFrame::Generation ? QStringLiteral("sframe") : QStringLiteral("rframe");
}

// Only the exact captions match; any other text, an empty one included, gives no frame.
std::optional<StyleFrame> frameFromCaption(const QString& caption) {
    if (caption == u"生成框")
        return StyleFrame::Generation;
    if (caption == u"记录框")
        return StyleFrame::Record;
    return std::nullopt;
}

QString centerCaption(StyleFrame frame) {
    return frame == StyleFrame::Generation ? QCoreApplication::translate("StyleText", "生成框样式管理中心")
                                           : QCoreApplication::translate("StyleText", "记录框样式管理中心");
}

QString colourText(int red, int green, int blue) {
    return QStringLiteral("%1,%2,%3").arg(red).arg(green).arg(blue);
}

std::optional<Rgb> parseColour(const QString& text) {
    // Exactly three parts, each 0 … 255: "255,128,0" gives {255, 128, 0}, " 1, 2, 3" passes
    // because each part is trimmed, and "1,2" or "1,2,3,4" gives nothing.
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    const std::optional<int> r = parseWhole(parts.at(0), 255);
    const std::optional<int> g = parseWhole(parts.at(1), 255);
    const std::optional<int> b = parseWhole(parts.at(2), 255);
    if (!r || !g || !b)
        return std::nullopt;
    return Rgb{*r, *g, *b};
}

std::optional<int> parseSize(const QString& text) {
    // "0" passes parseWhole but fails the lower bound, "1000" fails the upper one, and "12" gives
    // 12.
    const std::optional<int> size = parseWhole(text, kMaxPointSize);
    return size && *size >= 1 ? size : std::nullopt;
}

QString flagsText(bool bold, bool italic, bool underline, bool strikeOut) {
    QStringList words;
    if (bold)
        words << kBold;
    if (italic)
        words << kItalic;
    if (underline)
        words << kUnderline;
    if (strikeOut)
        words << kStrikeOut;
    // With bold and underline set this gives "fsBold,fsUnderLine"; with none set, an empty text.
    return words.join(u',');
}

QString formText(const QString& fontstyle) {
    const bool bold = has(fontstyle, kBold);
    const bool italic = has(fontstyle, kItalic);
    // Bold and italic are tested together first, so a style with both reads 粗斜体 rather than 粗体.
    if (bold && italic)
        return QCoreApplication::translate("StyleText", "粗斜体");
    if (bold)
        return QCoreApplication::translate("StyleText", "粗体");
    return italic ? QCoreApplication::translate("StyleText", "斜体")
                  : QCoreApplication::translate("StyleText", "常规");
}

QString effectText(const QString& fontstyle) {
    QStringList effects;
    // Strike-out is listed before underline, joined by a full-width comma; with neither the text
    // is 无.
    if (has(fontstyle, kStrikeOut))
        effects << QCoreApplication::translate("StyleText", "删除线");
    if (has(fontstyle, kUnderline))
        effects << QCoreApplication::translate("StyleText", "下划线");
    return effects.isEmpty() ? QCoreApplication::translate("StyleText", "无")
                             : effects.join(QCoreApplication::translate("StyleText", "，"));
}

QStringList bareLabels() {
    return {QCoreApplication::translate("StyleText", "字体："),
            QCoreApplication::translate("StyleText", "字型："),
            QCoreApplication::translate("StyleText", "颜色："),
            QCoreApplication::translate("StyleText", "大小："),
            QCoreApplication::translate("StyleText", "字符集："),
            QCoreApplication::translate("StyleText", "效果："),
            QCoreApplication::translate("StyleText", "背景颜色：")};
}

// Same order as bareLabels. The values are shown as stored: colours inside RGB(...), and the flags
// through formText and effectText.
QStringList detailLabels(const StyleEntry& e) {
    return {QCoreApplication::translate("StyleText", "字体：%1").arg(e.fontname),
            QCoreApplication::translate("StyleText", "字型：%1").arg(formText(e.fontstyle)),
            QCoreApplication::translate("StyleText", "颜色：RGB(%1)").arg(e.fontcolor),
            QCoreApplication::translate("StyleText", "大小：%1").arg(e.fontsize),
            QCoreApplication::translate("StyleText", "字符集：%1").arg(e.charset),
            QCoreApplication::translate("StyleText", "效果：%1").arg(effectText(e.fontstyle)),
            QCoreApplication::translate("StyleText", "背景颜色：RGB(%1)").arg(e.bgcolor)};
}

Checked<StyleLook> look(const StyleEntry& e) {
    QStringList problems;
    // All three values are parsed before any message is built, so one message names every bad
    // value. A fontcolor "red" and a fontsize "0" give two problems joined by 、.
    const std::optional<Rgb> font = parseColour(e.fontcolor);
    const std::optional<int> size = parseSize(e.fontsize);
    const std::optional<Rgb> bg = parseColour(e.bgcolor);
    if (!font)
        problems << QCoreApplication::translate("StyleText", "颜色“%1”").arg(e.fontcolor);
    if (!size)
        problems << QCoreApplication::translate("StyleText", "大小“%1”").arg(e.fontsize);
    if (!bg)
        problems << QCoreApplication::translate("StyleText", "背景颜色“%1”").arg(e.bgcolor);
    if (!problems.isEmpty())
        return Checked<StyleLook>::failure(
            QCoreApplication::translate(
                "StyleText",
                "样式“%1”的%2不是有效的数值（颜色为0到255的三个整数，以“,”分隔；大小为1到%3的整数），"
                "此样式无法应用！")
                .arg(e.name, problems.join(QCoreApplication::translate("StyleText", "、")),
                     QString::number(kMaxPointSize)));
    // Reached only when all three parses succeeded, so size, font and bg all hold values here. The
    // family is taken as stored and the charset is not read.
    StyleLook look;
    look.family = e.fontname;
    look.pointSize = *size;
    look.bold = has(e.fontstyle, kBold);
    look.italic = has(e.fontstyle, kItalic);
    look.underline = has(e.fontstyle, kUnderline);
    look.strikeOut = has(e.fontstyle, kStrikeOut);
    look.fontRed = font->red;
    look.fontGreen = font->green;
    look.fontBlue = font->blue;
    look.bgRed = bg->red;
    look.bgGreen = bg->green;
    look.bgBlue = bg->blue;
    return {look, {}};
}

StyleEntry entry(const QString& name, const StyleLook& l) {
    // The charset is always DEFAULT_CHARSET, so an entry taken through look() and back loses the
    // charset it had. The other fields are written by colourText, QString::number and flagsText.
    return {name,
            QStringLiteral("DEFAULT_CHARSET"),
            l.family,
            colourText(l.fontRed, l.fontGreen, l.fontBlue),
            QString::number(l.pointSize),
            flagsText(l.bold, l.italic, l.underline, l.strikeOut),
            colourText(l.bgRed, l.bgGreen, l.bgBlue)};
}

}  // namespace StyleText
