// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordTabStrip.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QWheelEvent>

RecordTabStrip::RecordTabStrip(QWidget* parent) : QTabBar(parent) {
    setExpanding(false);
    setDrawBase(false);
    setUsesScrollButtons(true);
}

void RecordTabStrip::paintEvent(QPaintEvent* event) {
    // The tabs, then the page frame below them: the style paints the current tab taller than the tab
    // row, and the frame drawn last keeps that overhang out of the page.
    QTabBar::paintEvent(event);
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int tabHeight = count() > 0 ? tabRect(0).height() : 0;
    frame.rect = rect().adjusted(0, tabHeight - 1, 0, 0);
    frame.shape = shape();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void RecordTabStrip::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
