// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include "processing/RecordHistogram.h"

class QPainter;

// Draws the statistics bar chart: a bar per bin or item, in one colour with a gap between bars, the
// largest count at the top of the axis and the labels below as far as they fit. The statistics viewer
// and zorvane-cli's --histogram draw through here, so both show the same picture.
namespace HistogramPainter {

inline const QColor kBarColour{0x3b, 0x6f, 0xb6};
inline const QColor kBackground{Qt::white};
inline constexpr QSize kPictureSize{800, 480};

void paint(QPainter& painter, const QRect& area, const Histogram& histogram);
// The chart on a white picture of `size`.
QImage render(const Histogram& histogram, QSize size = kPictureSize);

}  // namespace HistogramPainter
