// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistogramView.h"

#include <QPainter>

#include "processing/chart/HistogramPainter.h"

HistogramView::HistogramView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("histogram"));
    setAccessibleName(tr("统计图"));
    // Reachable by the keyboard, so that a screen reader reads its description.
    setFocusPolicy(Qt::StrongFocus);
    // An empty histogram is set at construction so that even the empty chart has a tooltip and
    // description from describe.
    setHistogram({});
}

void HistogramView::setHistogram(Histogram histogram) {
    m_histogram = std::move(histogram);
    // The same text serves as tooltip and accessible description. update() then schedules a
    // repaint with the new bars.
    const QString text = RecordData::describe(m_histogram);
    setToolTip(text);
    setAccessibleDescription(text);
    update();
}

void HistogramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    HistogramPainter::paint(painter, rect(), m_histogram);
    // The dotted focus frame is shrunk by one pixel on the right and bottom so that those edges
    // fall inside the widget and are drawn.
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
