// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "common/Int128.h"
#include "engine/arithmetic/ArithmeticForms.h"

// The answers of arithmetic exercises, computed exactly on the operands the exercise shows.
namespace Arithmetic {

// The numbers that fill the blanks of a form, in the order the blanks stand, for its `operands` (two or
// three) given as coefficients on `scale` in row order. Every number is exact and written by the
// number-to-text rule (plain digits past 15 significant digits); a quotient that does not end is written with
// its repeating digits in parentheses, 1÷3 = 0.(3), 5÷6 = 0.8(3).
QStringList blankValues(Answer answer, const std::array<Int128, 3>& values, int operands, int scale);

// The exercise text with its blanks, in order, filled with `values`: 3+(　)=7 and {4} give 3+(4)=7.
QString fillBlanks(const QString& exercise, const QStringList& values);

// The exact quotient of two whole numbers (the divisor not 0), written as blankValues() writes it.
QString quotientText(Int128 dividend, Int128 divisor);

}  // namespace Arithmetic
