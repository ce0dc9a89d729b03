// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What poppler-utils (pdftotext, pdfinfo; installed by scripts/ensure-packages.sh) read from a PDF.
struct PdfText {
    bool ok = false;
    QString error;
    int pages = 0;
    // The text of every page, pages separated by form feeds. Radicals are read as their ideographs:
    // the CJK fonts share one glyph between an ideograph and its radical (口 U+53E3, ⼝ U+2F1D), and
    // the text layer may name either.
    QString text;
};

inline QString radicalsAsIdeographs(const QString& text) {
    QString read;
    read.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF)
            read.append(QString(c).normalized(QString::NormalizationForm_KC));
        else
            read.append(c);
    }
    return read;
}

inline PdfText readPdf(const QString& path) {
    PdfText pdf;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(60000) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0) {
        pdf.error = QStringLiteral("pdfinfo failed (poppler-utils installed?): ") +
                    QString::fromUtf8(info.readAllStandardError()) + info.errorString();
        return pdf;
    }
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    pdf.pages = pages.captured(1).toInt();
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitStatus() != QProcess::NormalExit || text.exitCode() != 0) {
        pdf.error = QStringLiteral("pdftotext failed: ") + QString::fromUtf8(text.readAllStandardError());
        return pdf;
    }
    pdf.text = radicalsAsIdeographs(QString::fromUtf8(text.readAllStandardOutput()));
    pdf.ok = true;
    return pdf;
}

// The text of page `page` (from 0).
inline QString pdfPage(const PdfText& pdf, int page) {
    return pdf.text.split(u'\f').value(page);
}

// The worksheet shows each blank widened for writing; the text layer keeps the spaces it holds, so a
// search for an exercise matches it without the blank's inside: 3+(　)=7 is found as "3+(", ")=7".
inline QStringList blankFreePieces(const QString& exercise) {
    QStringList pieces;
    for (const QString& piece : exercise.split(QStringLiteral("(\u3000)")))
        pieces.append(piece);
    return pieces;
}
