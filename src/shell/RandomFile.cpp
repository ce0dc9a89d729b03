// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RandomFile.h"

#include <QCoreApplication>

#include "platform/FreshMemory.h"

namespace RandomFile {

Kind kindOf(const QString& fileName) {
    // ".rand" and ".rtf" are both stored as rich text. Anything that ends in neither these nor
    // ".txt" is Other.
    if (fileName.endsWith(u".rand") || fileName.endsWith(u".rtf"))
        return Kind::Rich;
    if (fileName.endsWith(u".txt"))
        return Kind::Plain;
    return Kind::Other;
}

QStringList fileFilters() {
    return {QCoreApplication::translate("RandomFile", "随机数文件(*.rand)"),
            QCoreApplication::translate("RandomFile", "带格式的文本文件(*.rtf)"),
            QCoreApplication::translate("RandomFile", "纯文本文件(*.txt)")};
}

QString saveTitle() {
    return QCoreApplication::translate("RandomFile", "保存随机数记录");
}

QString openTitle() {
    return QCoreApplication::translate("RandomFile", "打开随机数记录");
}

QString overwriteQuestion(const QString& fileName) {
    // %1 is replaced by the file name, and "\r" separates the two lines of the question.
    return QCoreApplication::translate("RandomFile", "%1已存在\r是否覆盖？").arg(fileName);
}

RtfFont toRtfFont(const QFont& font, const QColor& colour) {
    RtfFont rtf;
    rtf.name = font.family();
    // QFont reports a point size of −1 when the font was sized in pixels. In that case 10 points
    // is written instead.
    rtf.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    rtf.color = {colour.red(), colour.green(), colour.blue()};
    rtf.bold = font.bold();
    rtf.italic = font.italic();
    rtf.underline = font.underline();
    rtf.strikeOut = font.strikeOut();
    return rtf;
}

QFont toQFont(const RtfFont& rtf) {
    QFont font(rtf.name);
    // A size that is not positive leaves QFont's default size in place.
    if (rtf.pointSize > 0)
        font.setPointSizeF(rtf.pointSize);
    font.setBold(rtf.bold);
    font.setItalic(rtf.italic);
    font.setUnderline(rtf.underline);
    font.setStrikeOut(rtf.strikeOut);
    return font;
}

QColor toQColor(const RtfColor& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

QString recordLines(QString text) {
    qsizetype added = 0;
    // The first pass counts the line breaks that need one character added: each lone CR or lone
    // LF. A CR LF pair is skipped as a whole. For example, "a\nb\r\nc\rd" has 2 such breaks, so
    // its 8 characters become 10.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        else if (text[i] == u'\r' || text[i] == u'\n')
            ++added;
    }
    // Text that already uses only CR LF is returned unchanged, with no reallocation.
    if (added == 0)
        return text;
    // From the back, so that every character moves once and nothing is overwritten before it is read.
    qsizetype from = text.size();
    FreshMemory::reserve(text, from + added);
    text.resize(from + added);
    QChar* const data = text.data();
    qsizetype to = text.size();
    // This is the second pass, walking from the back. For example, "a\nb" (3 characters, added 1)
    // grows to 4: 'b' goes to index 3, the LF writes LF at 2 and CR at 1, and 'a' stays at 0,
    // giving "a\r\nb".
    while (from > 0) {
        const QChar c = data[--from];
        if (c == u'\n' || c == u'\r') {
            // For an LF preceded by CR, the CR is consumed too, so the pair is written once and
            // not as two breaks.
            if (c == u'\n' && from > 0 && data[from - 1] == u'\r')
                --from;
            data[--to] = u'\n';
            data[--to] = u'\r';
        } else {
            data[--to] = c;
        }
    }
    return text;
}

}  // namespace RandomFile
