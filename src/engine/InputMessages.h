// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

// Messages of the input checks that both the mode windows and the job show.
namespace InputMessages {
QString smallestCharEmpty();
QString biggestCharEmpty();
// Two lines, joined by a lone CR: the rule, then both characters with their codes.
QString characterOrder(char32_t smallest, char32_t biggest);
// A lone half of a UTF-16 surrogate pair where a character is expected.
QString characterNotValid();
QString listEmpty();
// The count of a request (engine/Count.h).
QString countNotWhole();
QString countTooLarge();
QString countZero();
// The rows of the multi-dimension and combination modes; `unit` is "维数" or "组数".
inline constexpr int kMaxDimensionRows = 10000;
QString rowCountEmpty(const QString& unit);
QString rowCountNotWhole(const QString& unit);
QString rowCountZero(const QString& unit);
QString rowCountTooLarge(const QString& unit);
QString rowTypeMissing();
QString rowDetailMissing();
// A grid row's range (arithmetic operands, equation values and coefficients); the windows put
// "【", the row's name and "】" before them.
QString minimumEmpty();
QString maximumEmpty();
QString precisionEmptyOrZero();
QString precisionDecimalAboveOne();
QString unknownEmpty();
QString unknownNotLetter();
// A row of the equations whose range holds no value but 0 (values and coefficients are never 0).
QString rangeWithoutNonZero();
// The unknown repeats the one of row `rowName` ("k[1]"...).
QString unknownRepeated(const QString& rowName);
// The number of unknowns of the linear-equation mode.
QString elementCountZero();
QString elementCountTooLarge();
}  // namespace InputMessages
