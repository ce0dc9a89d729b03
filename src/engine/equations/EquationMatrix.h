// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <stop_token>

#include "common/Decimal.h"

// Whether n linear equations in n unknowns have exactly one solution: their coefficient matrix is not
// singular. Decided exactly on the decimal coefficients, for any n.
enum class Solvability { Unique, NotUnique, Stopped };

// `xa[j][e]` is the coefficient of unknown j in equation e; every inner list has the outer one's size.
// Checks the stop token between its rounds of work.
Solvability solvability(const QList<QList<Decimal>>& xa, const std::stop_token& stop);
