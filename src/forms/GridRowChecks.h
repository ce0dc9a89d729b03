// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The checks of one grid row holding a minimum, a maximum and a precision, in the order the arithmetic
// and linear-equation windows run them. The message of a row starts with "【", the row's name and "】".
namespace GridRowChecks {

struct RangeTexts {
    QString minimum;
    QString maximum;
    QString precision;
};

// The first problem of the row, empty when it passes. `wholeMultiples`: minimum and maximum must be
// whole multiples of the precision (decided exactly on the decimal values).
QString rangeProblem(const RangeTexts& row, bool wholeMultiples);

// An equation row without its unknown's letter.
QString unknownEmpty();

// "【name】" followed by `message`.
QString rowMessage(const QString& rowName, const QString& message);

}  // namespace GridRowChecks
