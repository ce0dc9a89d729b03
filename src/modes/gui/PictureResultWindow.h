// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultWindow.h"

class PictureView;
class QLabel;
class QTimer;

// The image mode's result window: the picture, centred and scaled to fit, under its name label, and
// the timer that changes the picture.
class PictureResultWindow final : public ResultWindow {
    Q_OBJECT
public:
    explicit PictureResultWindow(QWidget* parent = nullptr);

    PictureView* imgshow() const { return m_imgshow; }
    QLabel* imgname() const { return m_imgname; }
    QTimer* looptime() const { return m_looptime; }

private:
    PictureView* m_imgshow = nullptr;
    QLabel* m_imgname = nullptr;
    QTimer* m_looptime = nullptr;
};
