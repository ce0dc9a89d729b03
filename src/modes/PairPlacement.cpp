// SPDX-License-Identifier: GPL-3.0-or-later
#include "PairPlacement.h"

#include <cmath>

namespace {
// The default floating-point rounding mode rounds halves to even.
int roundEven(double value) {
    // nearbyint follows the current rounding mode. Under the default mode, 2.5 becomes 2 and 3.5
    // becomes 4.
    return static_cast<int>(std::nearbyint(value));
}
}  // namespace

// Example: a 1920×1080 screen at (0,0), with a 400×300 mode window and a 400×200 companion.
// blockTop = 540 − 250 = 290, so the mode window goes at (760,290) and the companion at (760,590).
PairPlacement placePair(const QRect& screen, const QSize& mode, const QSize& companion) {
    const double W = screen.width();
    const double H = screen.height();
    const double blockTop = H / 2 - (companion.height() + mode.height()) / 2.0;
    PairPlacement placement;
    placement.mode = screen.topLeft() + QPoint(roundEven(W / 2 - mode.width() / 2.0), roundEven(blockTop));
    placement.companion = screen.topLeft() + QPoint(roundEven(W / 2 - companion.width() / 2.0),
                                                    roundEven(blockTop + mode.height()));
    return placement;
}

QPoint placeAbove(const QRect& below, const QSize& size) {
    // Example: below = (100,500) with size 300×100, and a window 201 wide. The horizontal offset
    // is 49.5, which rounds to 50, so x = 150. The window's top is 500 minus its height.
    return {below.left() + roundEven((below.width() - size.width()) / 2.0), below.top() - size.height()};
}
