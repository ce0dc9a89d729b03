// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabBar>

// The tab strip `randomtab`: tabs along its top, the two boxes on the page below them. The page does
// not turn tabs with the mouse wheel, so scrolling near a box never switches the record.
class RecordTabStrip final : public QTabBar {
    Q_OBJECT
public:
    explicit RecordTabStrip(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    QSize minimumSizeHint() const override { return {}; }
};
