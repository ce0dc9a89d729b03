// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "processing/RecordHistogram.h"

// The statistics bar chart beside the statistics lines. What it shows is also its tooltip and
// accessible description, one line per bar, so that a screen reader reads the chart as text.
class HistogramView final : public QWidget {
    Q_OBJECT
public:
    explicit HistogramView(QWidget* parent = nullptr);

    void setHistogram(Histogram histogram);
    const Histogram& histogram() const { return m_histogram; }

    QSize sizeHint() const override { return {420, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Histogram m_histogram;
};
