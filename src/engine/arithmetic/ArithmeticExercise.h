// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/DrawingLoop.h"
#include "engine/Exercise.h"
#include "engine/arithmetic/ArithmeticForms.h"
#include "engine/arithmetic/ArithmeticOperands.h"

namespace Arithmetic {

// Whether drawn operands (coefficients on `scale`, in row order) meet the condition of a form. The
// division forms never pass a zero divisor here: their zeros are drawn again before.
bool meets(Condition condition, const std::array<Int128, 3>& values, int scale);

// Draws exercises of one form over its operand ranges.
class ExerciseDrawer {
public:
    // `operands` holds one range for each letter of the form's layout.
    ExerciseDrawer(const Form& form, Operands operands);

    // One exercise that meets the form's condition, with its blanks filled from the operands it shows;
    // no value when a stop was requested.
    std::optional<Exercise> draw(const DrawContext& context) const;

private:
    Form m_form;
    Operands m_operands;
    QStringList m_pieces;  // the layout's text around its letters: one more piece than letters
};

// `count` distinct exercises in order of first appearance; no value when a stop was requested. Runs
// until stopped when fewer distinct exercises exist than asked for.
std::optional<ExerciseList> collectExercises(const ExerciseDrawer& drawer, const DrawContext& context,
                                             std::uint64_t count);

// The alert of the subtraction pre-check: a的最大值不可小于b最小值！
QString orderMessage(const QString& firstName, const QString& secondName);

}  // namespace Arithmetic
