// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistogramPainter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace HistogramPainter {

void paint(QPainter& painter, const QRect& area, const Histogram& histogram) {
    // The painter's state is saved here and restored on every return path, so the font and pen set
    // below do not outlast the call.
    painter.save();
    painter.fillRect(area, kBackground);
    QFont font = painter.font();
    // The text size follows the area's height (height / 30), held between 9 and 13 pixels: 480
    // high gives 16, so 13; 300 high gives 10.
    font.setPixelSize(std::max(9, std::min(13, area.height() / 30)));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    painter.setPen(Qt::black);
    if (histogram.isEmpty()) {
        painter.drawText(area, Qt::AlignCenter, QCoreApplication::translate("HistogramPainter", "没有数据"));
        painter.restore();
        return;
    }

    // At least 1, so the bar height never divides by zero; an all-zero histogram then draws no
    // bars.
    const qsizetype most = std::max<qsizetype>(histogram.largest(), 1);
    const int margin = 8;
    const int axisWidth = metrics.horizontalAdvance(QString::number(most)) + 6;
    const int labelHeight = metrics.height() + 4;
    // Half a text height is left above the plot so the top axis label, centred on the top line,
    // fits; labelHeight is left below for the bar labels.
    const QRect plot(area.left() + margin + axisWidth, area.top() + margin + metrics.height() / 2,
                     area.width() - 2 * margin - axisWidth,
                     area.height() - 2 * margin - labelHeight - metrics.height() / 2);
    // An area too small for a plot keeps only its background.
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }

    // Axis: the largest count at the top, 0 at the base line.
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(
        QRect(area.left() + margin, plot.top() - metrics.height() / 2, axisWidth - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, QString::number(most));
    painter.drawText(
        QRect(area.left() + margin, plot.bottom() - metrics.height() / 2, axisWidth - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));

    const auto bars = static_cast<int>(histogram.bars.size());
    // The slot width stays fractional so rounding does not add up across bars: 701 pixels wide
    // with 10 bars gives 70 per slot.
    const double slot = static_cast<double>(plot.width() - 1) / bars;
    // At least one pixel between bars, so that each stays a bar of its own.
    const int gap = std::max(1, static_cast<int>(slot / 5));
    // Labels of every nth bar, so that they do not run into each other.
    int widest = 0;
    for (const HistogramBar& bar : histogram.bars)
        widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    // Long labels are elided anyway, so the width is capped at 120. With slot 70 and a widest
    // label of 50, ceil(56 / 70) = 1 labels every bar; with slot 7 it is ceil(56 / 7) = 8, so
    // every eighth.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil((std::min(widest, 120) + 6) / slot)));
    for (int i = 0; i < bars; ++i) {
        const HistogramBar& bar = histogram.bars[i];
        // Each bar's edges come from its fractional slot edges, with the gap split between both
        // sides.
        const int left = plot.left() + 1 + static_cast<int>(i * slot) + gap / 2;
        const int right = plot.left() + 1 + static_cast<int>((i + 1) * slot) - (gap - gap / 2);
        // The largest count fills the plot's height up to its top line.
        const int height =
            static_cast<int>(std::lround(static_cast<double>(bar.count) * (plot.height() - 1) / most));
        if (height > 0 && right > left)
            painter.fillRect(
                QRect(QPoint(left, plot.bottom() - height), QPoint(right - 1, plot.bottom() - 1)),
                kBarColour);
        if (i % labelEvery == 0) {
            // The label box spans labelEvery slots centred on its bar, and the text is elided to
            // that width less 2, but never below 8 pixels.
            const int width = static_cast<int>(slot * labelEvery);
            const QRect box(static_cast<int>(plot.left() + i * slot + slot / 2 - width / 2.0),
                            plot.bottom() + 2, width, labelHeight);
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop,
                             metrics.elidedText(bar.label, Qt::ElideRight, std::max(width - 2, 8)));
        }
    }
    painter.restore();
}

QImage render(const Histogram& histogram, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    paint(painter, image.rect(), histogram);
    // The painter is ended so that painting is finished before the image is returned.
    painter.end();
    return image;
}

}  // namespace HistogramPainter
