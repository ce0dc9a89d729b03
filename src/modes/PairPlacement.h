// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a mode window and its companion go: one block centred on the screen, the mode window on top.
// Halves round to even.
struct PairPlacement {
    QPoint mode;
    QPoint companion;
};

PairPlacement placePair(const QRect& screen, const QSize& mode, const QSize& companion);

// Where a window of `size` goes to sit on top of `below`: its bottom edge on the other's top edge, centred
// horizontally (halves to even).
QPoint placeAbove(const QRect& below, const QSize& size);
