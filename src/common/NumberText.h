// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "Decimal.h"

namespace NumberText {

// The general number format of generated values: at most 15 significant digits, "." as point, no
// trailing zeros; plain from 0.0001 up to below 10^15, mantissa "E" exponent otherwise (3E-5, 1.5E20).
QString format(const Decimal& value);
QString format(Int128 coefficient, int scale);
// As format(), except that a value needing more than 15 significant digits is written exactly in plain
// notation: a drawn value is never shown rounded to a number outside its range, nor equal to its
// neighbour's text.
QString formatExact(Int128 coefficient, int scale);
// Appends a whole number below 10^15 in magnitude as format() writes it (plain digits, "-" first),
// without a temporary string: the hot path of writing drawn whole numbers.
void appendPlainWhole(QString& out, long long value);
// Writes the same as ASCII at `out` (at most 20 bytes) and returns the end.
char* writePlainWhole(char* out, long long value);

// Keeps `front` characters before the point and `behind` after it, padding with zeros: 5 with 3 and 2
// becomes 005.00. The sign counts as a character of the integer part, so -5 with 3 and 0 is 0-5.
QString applyDigitRule(const QString& text, int front, int behind);

}  // namespace NumberText
