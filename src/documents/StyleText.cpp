// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleText.h"

namespace StyleText {

namespace {
const QString kBold = QStringLiteral("fsBold");
const QString kItalic = QStringLiteral("fsItalic");
const QString kUnderline = QStringLiteral("fsUnderLine");
const QString kStrikeOut = QStringLiteral("fsStrikeOut");

// Whole decimal digits only: no sign, no blanks, no "0x".
std::optional<int> parseWhole(const QString& text, int most) {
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

std::optional<StyleFrame> frameFromCaption(const QString& caption) {
    if (caption == u"生成框")
        return StyleFrame::Generation;
    if (caption == u"记录框")
        return StyleFrame::Record;
    return std::nullopt;
}

QString centerCaption(StyleFrame frame) {
    return frameCaption(frame) + QStringLiteral("样式管理中心");
}

QString colourText(int red, int green, int blue) {
    return QStringLiteral("%1,%2,%3").arg(red).arg(green).arg(blue);
}

std::optional<Rgb> parseColour(const QString& text) {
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
    return words.join(u',');
}

QString formText(const QString& fontstyle) {
    const bool bold = has(fontstyle, kBold);
    const bool italic = has(fontstyle, kItalic);
    if (bold && italic)
        return QStringLiteral("粗斜体");
    if (bold)
        return QStringLiteral("粗体");
    return italic ? QStringLiteral("斜体") : QStringLiteral("常规");
}

QString effectText(const QString& fontstyle) {
    QStringList effects;
    if (has(fontstyle, kStrikeOut))
        effects << QStringLiteral("删除线");
    if (has(fontstyle, kUnderline))
        effects << QStringLiteral("下划线");
    return effects.isEmpty() ? QStringLiteral("无") : effects.join(u'，');
}

QStringList bareLabels() {
    return {QStringLiteral("字体："),    QStringLiteral("字型："),   QStringLiteral("颜色："),
            QStringLiteral("大小："),    QStringLiteral("字符集："), QStringLiteral("效果："),
            QStringLiteral("背景颜色：")};
}

QStringList detailLabels(const StyleEntry& e) {
    return {QStringLiteral("字体：") + e.fontname,
            QStringLiteral("字型：") + formText(e.fontstyle),
            QStringLiteral("颜色：RGB(") + e.fontcolor + u')',
            QStringLiteral("大小：") + e.fontsize,
            QStringLiteral("字符集：") + e.charset,
            QStringLiteral("效果：") + effectText(e.fontstyle),
            QStringLiteral("背景颜色：RGB(") + e.bgcolor + u')'};
}

Checked<StyleLook> look(const StyleEntry& e) {
    QStringList problems;
    const std::optional<Rgb> font = parseColour(e.fontcolor);
    const std::optional<int> size = parseSize(e.fontsize);
    const std::optional<Rgb> bg = parseColour(e.bgcolor);
    if (!font)
        problems << QStringLiteral("颜色“%1”").arg(e.fontcolor);
    if (!size)
        problems << QStringLiteral("大小“%1”").arg(e.fontsize);
    if (!bg)
        problems << QStringLiteral("背景颜色“%1”").arg(e.bgcolor);
    if (!problems.isEmpty())
        return Checked<StyleLook>::failure(
            QStringLiteral(
                "样式“%1”的%2不是有效的数值（颜色为0到255的三个整数，以“,”分隔；大小为1到%3的整数），"
                "此样式无法应用！")
                .arg(e.name, problems.join(u'、'), QString::number(kMaxPointSize)));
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
    return {name,
            QStringLiteral("DEFAULT_CHARSET"),
            l.family,
            colourText(l.fontRed, l.fontGreen, l.fontBlue),
            QString::number(l.pointSize),
            flagsText(l.bold, l.italic, l.underline, l.strikeOut),
            colourText(l.bgRed, l.bgGreen, l.bgBlue)};
}

}  // namespace StyleText
