// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RandomFile.h"

namespace RandomFile {

Kind kindOf(const QString& fileName) {
    if (fileName.endsWith(u".rand") || fileName.endsWith(u".rtf"))
        return Kind::Rich;
    if (fileName.endsWith(u".txt"))
        return Kind::Plain;
    return Kind::Other;
}

QStringList fileFilters() {
    return {QStringLiteral("随机数文件(*.rand)"), QStringLiteral("带格式的文本文件(*.rtf)"),
            QStringLiteral("纯文本文件(*.txt)")};
}

QString saveTitle() {
    return QStringLiteral("保存随机数记录");
}

QString openTitle() {
    return QStringLiteral("打开随机数记录");
}

QString overwriteQuestion(const QString& fileName) {
    return fileName + QStringLiteral("已存在\r是否覆盖？");
}

RtfFont toRtfFont(const QFont& font, const QColor& colour) {
    RtfFont rtf;
    rtf.name = font.family();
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

QString recordLines(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return lines;
}

}  // namespace RandomFile
