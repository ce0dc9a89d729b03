// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "engine/BigCount.h"
#include "engine/arithmetic/ArithmeticForms.h"
#include "engine/arithmetic/ArithmeticOperands.h"
#include "engine/arithmetic/ArithmeticRequest.h"

namespace Arithmetic {

// A request read and checked in the window's order: its form and operands, or the alert.
struct Prepared {
    std::optional<Form> form;
    std::optional<Operands> operands;
    QString problem;
};
Prepared prepare(const ArithmeticRequest& request);

// How many different exercises the form allows over its operands. Exact without a condition (the
// product of the operands' candidates, zeros left out for division) and, with one, by going through
// every combination while there are at most 2^20 of them; above that an upper bound. Exercises whose
// operands pass 15 significant digits may share a text: an upper bound too.
BigCount countExercises(const Form& form, const Operands& operands);

// The alert when fewer different exercises exist than asked for.
QString exerciseShortage(const QString& available, std::uint64_t requested);

}  // namespace Arithmetic
