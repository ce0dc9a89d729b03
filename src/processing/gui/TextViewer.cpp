// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextViewer.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScreen>

#include "HistogramView.h"
#include "widgets/RecordLook.h"

namespace {
// With the chart shown, the window is widened to at least 320 + 440 = 760 and made at least 300
// tall.
constexpr int kMemoWidth = 320;
constexpr int kChartWidth = 440;
constexpr int kChartHeight = 300;
}  // namespace

// The Qt::Window flag makes the viewer a top-level window even when it has a parent.
TextViewer::TextViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TFReader"));
    m_infogroup = new QGroupBox(this);
    m_infogroup->setObjectName(QStringLiteral("infogroup"));
    m_infobrowser = new QPlainTextEdit(this);
    m_infobrowser->setObjectName(QStringLiteral("infobrowser"));
    m_infobrowser->setReadOnly(true);
    // Read-only, yet reachable by keyboard and readable by screen readers.
    m_infobrowser->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_histogram = new HistogramView(this);
    m_histogram->hide();
    setCaptions(tr("XX查看器"), tr("XX查看器"));
    resize(kMemoWidth, 260);
    // screen() can be null, and then the window stays where it is placed. Otherwise it is centred
    // on the screen's available area.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TextViewer::setCaptions(const QString& title, const QString& groupCaption) {
    setWindowTitle(title);
    m_infogroup->setTitle(groupCaption);
    // The memo's accessible name follows the group caption, so screen readers announce the same
    // title.
    m_infobrowser->setAccessibleName(groupCaption);
}

void TextViewer::showHistogram(const Histogram& histogram) {
    m_histogram->setHistogram(histogram);
    // Only the first show widens the window. Later calls just replace the data and keep any size
    // the user set.
    if (m_histogram->isHidden()) {
        m_histogram->show();
        // For example, 320x260 grows to 760x300, while an 800x400 window stays as it is.
        resize(std::max(width(), kMemoWidth + kChartWidth), std::max(height(), kChartHeight));
    }
    // Layout is called explicitly because the resize may change nothing, and then no resizeEvent
    // arrives to place the chart.
    layoutBoxes();
}

void TextViewer::hideHistogram() {
    if (m_histogram->isHidden())
        return;
    m_histogram->hide();
    m_histogram->setHistogram({});
    resize(kMemoWidth, height());
}

void TextViewer::layoutBoxes() {
    // The designed sizes count the window's frame: the group 39 narrower and 70 lower, the memo 63 and 102.
    // The chart, when shown, takes the room right of the memo's designed width.
    const int boxWidth = !m_histogram->isHidden() ? kMemoWidth : width();
    m_infogroup->setGeometry(8, 4, std::max(0, boxWidth + 16 - 39), std::max(0, height() + 39 - 70));
    m_infobrowser->setGeometry(20, 24, std::max(0, boxWidth + 16 - 63), std::max(0, height() + 39 - 102));
    if (!m_histogram->isHidden()) {
        const int left = 8 + boxWidth + 16 - 39 + 8;
        m_histogram->setGeometry(left, 10, std::max(0, width() - left - 8), std::max(0, height() - 20));
    }
}

void TextViewer::resizeEvent(QResizeEvent* event) {
    RecordLook::applyWindowBackground(this);
    layoutBoxes();
    QWidget::resizeEvent(event);
}

void TextViewer::closeEvent(QCloseEvent* event) {
    // Closing empties the memo, drops the chart data and shrinks the window back to the memo
    // width. A reopened viewer therefore starts plain.
    m_infobrowser->clear();
    hideHistogram();
    QWidget::closeEvent(event);
}
