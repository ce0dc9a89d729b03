// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfWriter.h"

#include <algorithm>
#include <cmath>

namespace Rtf {

namespace {

void appendEscaped(QByteArray& out, QChar c) {
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
        out += '\\';
        out += char(u);
    } else if (u >= 0x20 && u < 0x80) {
        out += char(u);
    } else {
        // \uN takes a signed 16-bit number; "?" is what readers without \u show.
        out += "\\u";
        out += QByteArray::number(int(qint16(u)));
        out += '?';
    }
}

// Carriage returns and line feeds are dropped from the name, so the entry stays on one line.
void appendFontName(QByteArray& out, const QString& name) {
    for (const QChar c : name) {
        if (c == u';')
            out += "\\'3b";  // a bare ";" would end the font table entry
        else if (c == u'\r' || c == u'\n')
            continue;
        else
            appendEscaped(out, c);
    }
}

int clampColor(int value) {
    return std::clamp(value, 0, 255);
}

}  // namespace

QByteArray write(const QString& text, const RtfFont& font) {
    QByteArray out;
    out.reserve(text.size() + 256);
    out += "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset134 ";
    appendFontName(out, font.name);
    // The first color entry is left empty (the automatic color), which is why the font's color is
    // \cf1.
    out += ";}}\r\n{\\colortbl ;\\red";
    out += QByteArray::number(clampColor(font.color.red));
    out += "\\green";
    out += QByteArray::number(clampColor(font.color.green));
    out += "\\blue";
    out += QByteArray::number(clampColor(font.color.blue));
    out += ";}\r\n\\viewkind4\\pard\\plain\\f0\\fs";
    // For example, 10.5 points gives 21 half-points; a NaN or infinite size falls back to 24,
    // which is 12 points.
    const double halfPoints = std::isfinite(font.pointSize) ? std::round(font.pointSize * 2) : 24.0;
    out += QByteArray::number(int(std::clamp(halfPoints, 1.0, 3276.0)));
    out += "\\cf1";
    if (font.bold)
        out += "\\b";
    if (font.italic)
        out += "\\i";
    if (font.underline)
        out += "\\ul";
    if (font.strikeOut)
        out += "\\strike";
    // This space ends the last control word, so the text's first letter is not read as part of it.
    out += ' ';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            // A CR LF pair counts as one paragraph; a lone CR or LF counts as one each, so
            // "a\r\n\nb" gives two \par.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += "\\par\r\n";
        } else if (c == u'\t') {
            out += "\\tab ";
        } else {
            appendEscaped(out, c);
        }
    }
    out += "}\r\n";
    return out;
}

}  // namespace Rtf
