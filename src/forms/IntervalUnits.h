// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The image window's interval when its unit changes between "秒" and "毫秒".
namespace IntervalUnits {

// `interval` (decimal digits) in the other unit: to milliseconds ×1000, to seconds ÷1000 rounded to a
// whole number with halves to even. Exact for any number of digits; leading zeros are dropped. An
// empty text stays empty; a text that is not digits is returned unchanged.
QString convert(const QString& interval, bool toMilliseconds);

}  // namespace IntervalUnits
