// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstShowWatch.h"

#include <QEvent>
#include <QWidget>

FirstShowWatch::FirstShowWatch(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
}

bool FirstShowWatch::eventFilter(QObject* watched, QEvent* event) {
    // The filter is removed before the signal is emitted, so a slot that hides and shows the
    // widget again gets no second signal. The Show event still passes on.
    if (event->type() == QEvent::Show && watched == parent()) {
        watched->removeEventFilter(this);
        Q_EMIT firstShown();
    }
    return false;
}
