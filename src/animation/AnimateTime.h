// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// An interval of animate.ini: a number, one space and the unit "s" or "ms". An empty number counts as
// 0; a value that is not of this form reads as "0 s".
struct AnimateTime {
    QString number;  // decimal digits, or empty
    bool milliseconds = false;

    static AnimateTime parse(const QString& text);
    // The stored form: the number, one space, "s" or "ms".
    QString toText() const;
    // The interval in milliseconds, at most the largest timer interval; 0 for an empty number.
    int toMilliseconds() const;
    bool isZero() const { return toMilliseconds() == 0; }
    // What the interval field shows: empty for 0, else the number.
    QString fieldText() const;
};
