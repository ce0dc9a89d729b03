// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/WorksheetPdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>

#include "common/MessageText.h"
#include "common/ProductInfo.h"
#include "engine/arithmetic/ArithmeticForms.h"

namespace WorksheetPdf {

namespace {

// Ten device units to the point: fine enough for exact placement, small numbers in the file.
constexpr int kResolution = 720;
constexpr qreal kMarginMm = 10;
constexpr qreal kBodyPoints = 12;
constexpr qreal kTitlePoints = 18;
constexpr qreal kInfoPoints = 11;
constexpr qreal kFooterPoints = 9;

// Chinese from Noto Sans CJK. Latin letters come from DejaVu Sans: drawn with the CJK font, digits
// beside a letter (3x) are shaped to glyphs that the PDF's text layer cannot name, so copying or
// searching the sheet would lose them. Exercises without letters keep the CJK font's narrower digits.
const QString kCjkFamily = QStringLiteral("Noto Sans CJK SC");
const QStringList kLatinFirst = {QStringLiteral("DejaVu Sans"), kCjkFamily};
// Made at use: the translation is installed after static texts are built.
QString infoLine() {
    return QCoreApplication::translate("WorksheetPdf",
                                       "姓名：__________　　班级：__________　　日期：__________");
}

QFont font(qreal points, bool bold = false) {
    QFont f;
    f.setFamilies(kLatinFirst);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont bodyFont(Worksheet::Kind kind) {
    QFont f = font(kBodyPoints);
    if (kind == Worksheet::Kind::Arithmetic)
        f.setFamilies({kCjkFamily});
    return f;
}

// One numbered exercise or answer, placed on a page.
struct Cell {
    QString number;     // "12."
    QStringList lines;  // each drawn from the left of the text column, wrapped when too wide
    int page = 0;
    QRectF box;  // the text column of the cell on its page
    qreal numberX = 0;
    bool brace = false;  // a system: its equations held together by a brace on the left
};

// A page's fixed texts: the header at its top.
struct PageHeader {
    QString title;
    bool infoLine = false;
};

struct Layout {
    QList<Cell> cells;
    QList<PageHeader> pages;
};

// The room a system's brace takes before its equations.
qreal braceIndent(qreal line) {
    return line * 0.6;
}

// Room to write: the exercise's blanks widened to `spaces` ideographic spaces.
QString withRoom(const QString& text, int spaces) {
    QString widened = text;
    widened.replace(Arithmetic::blank(), u'(' + QString(spaces, QChar(0x3000)) + u')');
    return widened;
}

class Composer {
public:
    Composer(QPaintDevice& device, const Worksheet& sheet) : m_device(device), m_sheet(sheet) {
        m_width = device.width();
        m_height = device.height();
        m_columns = std::clamp(sheet.columns, Worksheet::kMinColumns, Worksheet::kMaxColumns);
        const QFontMetricsF body(bodyFont(sheet.kind), &m_device);
        m_line = body.lineSpacing();
        m_numberWidth =
            body.horizontalAdvance(QString::number(std::max<qsizetype>(sheet.exercises.size(), 1)) + u'.') +
            m_line * 0.4;
        m_footer = QFontMetricsF(font(kFooterPoints), &m_device).lineSpacing() * 1.5;
    }

    Layout compose() {
        const bool systems = m_sheet.kind == Worksheet::Kind::Equations;
        QList<Cell> exercises;
        QList<Cell> answers;
        for (qsizetype i = 0; i < m_sheet.exercises.size(); ++i) {
            const Exercise& exercise = m_sheet.exercises[i];
            const QString number = QString::number(i + 1) + u'.';
            if (systems) {
                const QStringList equations = exercise.text.split(u'\uFF0C');
                exercises.append(Cell{number, equations, 0, {}, 0, equations.size() > 1});
                answers.append(Cell{number, {exercise.key()}, 0, {}, 0});
            } else {
                exercises.append(Cell{number, {roomyExercise(exercise.text)}, 0, {}, 0});
                answers.append(Cell{number, {exercise.key()}, 0, {}, 0});
            }
        }
        // A system leaves room for the working below it: three lines per equation, at least five.
        int workLines = 0;
        if (systems && !m_sheet.exercises.isEmpty())
            workLines = std::max<int>(5, 3 * static_cast<int>(exercises.first().lines.size()));

        startPage(PageHeader{m_sheet.title, true});
        place(exercises, workLines);
        startPage(
            PageHeader{QCoreApplication::translate("WorksheetPdf", "%1 · 答案").arg(m_sheet.title), false});
        place(answers, 0);
        return std::move(m_layout);
    }

private:
    void startPage(const PageHeader& header) {
        m_layout.pages.append(header);
        m_y = QFontMetricsF(font(kTitlePoints, true), &m_device).lineSpacing() * 1.4;
        if (header.infoLine)
            m_y += QFontMetricsF(font(kInfoPoints), &m_device).lineSpacing() * 1.8;
        else
            m_y += m_line * 0.5;
    }
    void continuePage() {
        m_layout.pages.append(PageHeader{});
        m_y = 0;
    }

    qreal textWidth() const { return m_width / m_columns - m_numberWidth - m_line * 0.5; }

    // As much room in the blanks as the column allows: three ideographic spaces, else fewer.
    QString roomyExercise(const QString& text) const {
        const QFontMetricsF body(bodyFont(m_sheet.kind), &m_device);
        for (int spaces = 3; spaces > 1; --spaces) {
            QString widened = withRoom(text, spaces);
            if (body.horizontalAdvance(widened) <= textWidth())
                return widened;
        }
        return withRoom(text, 1);
    }

    qreal textHeight(const Cell& cell, qreal width) const {
        const QFontMetricsF body(bodyFont(m_sheet.kind), &m_device);
        if (cell.brace)
            width -= braceIndent(m_line);
        qreal height = 0;
        for (const QString& line : cell.lines) {
            const QRectF bounds =
                body.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWrapAnywhere | Qt::AlignLeft, line);
            height += std::max(bounds.height(), m_line);
        }
        return height;
    }

    void place(QList<Cell>& cells, int workLines) {
        const qreal columnWidth = m_width / m_columns;
        const qreal width = textWidth();
        const qreal gap = m_line * 0.15;
        for (qsizetype first = 0; first < cells.size(); first += m_columns) {
            const qsizetype last = std::min<qsizetype>(first + m_columns, cells.size());
            qreal rowHeight = 0;
            for (qsizetype i = first; i < last; ++i)
                rowHeight = std::max(rowHeight, textHeight(cells[i], width));
            rowHeight += workLines * m_line + gap;
            if (m_y + rowHeight > m_height - m_footer && m_y > 0)
                continuePage();
            for (qsizetype i = first; i < last; ++i) {
                Cell& cell = cells[i];
                const qreal x = columnWidth * static_cast<qreal>(i - first);
                cell.page = static_cast<int>(m_layout.pages.size()) - 1;
                cell.numberX = x;
                cell.box = QRectF(x + m_numberWidth, m_y, width, rowHeight);
                m_layout.cells.append(cell);
            }
            m_y += rowHeight;
        }
    }

    QPaintDevice& m_device;
    const Worksheet& m_sheet;
    Layout m_layout;
    qreal m_width = 0;
    qreal m_height = 0;
    int m_columns = Worksheet::kDefaultColumns;
    qreal m_line = 0;
    qreal m_numberWidth = 0;
    qreal m_footer = 0;
    qreal m_y = 0;
};

void paintHeader(QPainter& painter, const PageHeader& header, qreal width) {
    if (header.title.isEmpty() && !header.infoLine)
        return;
    painter.setFont(font(kTitlePoints, true));
    const qreal titleHeight = painter.fontMetrics().lineSpacing() * 1.4;
    // A title longer than the line is shortened with "…" rather than running off the page.
    const QString title =
        QFontMetricsF(painter.font(), painter.device()).elidedText(header.title, Qt::ElideRight, width);
    painter.drawText(QRectF(0, 0, width, titleHeight), Qt::AlignHCenter | Qt::AlignTop, title);
    if (header.infoLine) {
        painter.setFont(font(kInfoPoints));
        painter.drawText(QRectF(0, titleHeight, width, painter.fontMetrics().lineSpacing() * 1.5),
                         Qt::AlignHCenter | Qt::AlignTop, infoLine());
    }
}

// A curly brace in `r`, its point to the left at mid height.
void paintBrace(QPainter& painter, const QRectF& r) {
    const qreal bend = std::min(r.width(), r.height() / 4);
    const qreal mid = r.center().y();
    const qreal x = r.center().x();
    QPainterPath path;
    path.moveTo(r.right(), r.top());
    path.quadTo(x, r.top(), x, r.top() + bend);
    path.lineTo(x, mid - bend);
    path.quadTo(x, mid, r.left(), mid);
    path.quadTo(x, mid, x, mid + bend);
    path.lineTo(x, r.bottom() - bend);
    path.quadTo(x, r.bottom(), r.right(), r.bottom());
    painter.save();
    painter.setPen(QPen(Qt::black, kResolution / 72.0 * 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

// The ascent of the first line of `text` as laid out in `width`: where its baseline lies below the top.
qreal firstAscent(QPaintDevice* device, const QFont& font, const QString& text, qreal width) {
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(width);
    layout.endLayout();
    return line.isValid() ? line.ascent() : QFontMetricsF(font, device).ascent();
}

void paintCell(QPainter& painter, const Cell& cell, qreal line, const QFont& body) {
    painter.setFont(body);
    // The number sits on the baseline of the cell's first line, whichever fonts that line mixes.
    const qreal baseline =
        cell.box.top() + firstAscent(painter.device(), body, cell.lines.value(0), cell.box.width());
    painter.drawText(QPointF(cell.numberX, baseline), cell.number);
    const qreal indent = cell.brace ? braceIndent(line) : 0;
    const qreal left = cell.box.left() + indent;
    qreal y = cell.box.top();
    for (const QString& text : cell.lines) {
        QRectF used;
        painter.drawText(QRectF(left, y, cell.box.width() - indent, cell.box.bottom() - y),
                         Qt::TextWrapAnywhere | Qt::AlignLeft | Qt::AlignTop, text, &used);
        y += std::max(used.height(), line);
    }
    if (cell.brace)
        paintBrace(painter, QRectF(cell.box.left(), cell.box.top() + line * 0.1, indent * 0.6,
                                   y - cell.box.top() - line * 0.2));
}

void paintFooter(QPainter& painter, int page, int pages, qreal width, qreal height) {
    painter.setFont(font(kFooterPoints));
    const qreal footer = painter.fontMetrics().lineSpacing();
    painter.drawText(
        QRectF(0, height - footer, width, footer), Qt::AlignHCenter | Qt::AlignBottom,
        QCoreApplication::translate("WorksheetPdf", "第 %1 页，共 %2 页").arg(page + 1).arg(pages));
}

}  // namespace

QByteArray render(const Worksheet& sheet) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        writer.setTitle(sheet.title);
        writer.setCreator(ProductInfo::name() + u' ' + ProductInfo::version());

        const Layout layout = Composer(writer, sheet).compose();
        const qreal width = writer.width();
        const qreal height = writer.height();
        const QFont body = bodyFont(sheet.kind);
        const qreal line = QFontMetricsF(body, &writer).lineSpacing();
        QPainter painter(&writer);
        const int pages = static_cast<int>(layout.pages.size());
        qsizetype next = 0;
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                writer.newPage();
            paintHeader(painter, layout.pages[page], width);
            for (; next < layout.cells.size() && layout.cells[next].page == page; ++next)
                paintCell(painter, layout.cells[next], line, body);
            paintFooter(painter, page, pages, width, height);
        }
        painter.end();
    }
    return bytes;
}

SafeFile::Result write(const Worksheet& sheet, const QString& path) {
    return SafeFile::write(path, render(sheet));
}

QString writeFailedMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate("WorksheetPdf", "无法写入练习卷“%1”：%2！")
        .arg(path, MessageText::withoutEndMark(reason));
}

}  // namespace WorksheetPdf
