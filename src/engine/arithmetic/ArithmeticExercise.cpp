// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arithmetic/ArithmeticExercise.h"

#include <QCoreApplication>
#include <QSet>

#include "common/NumberText.h"
#include "common/RandomSource.h"
#include "engine/arithmetic/ArithmeticAnswer.h"

namespace Arithmetic {

namespace {

// How often `prime` divides `value` (not zero), counted up to `cap`.
int multiplicity(Int128 value, int prime, int cap) {
    int found = 0;
    while (found < cap && value % prime == 0) {
        value /= prime;
        ++found;
    }
    return found;
}

// first × second is whole when 10^(2 × scale) divides the product of the coefficients; judged on
// the factors 2 and 5 of each, so the product is never formed and cannot overflow.
bool productIsWhole(Int128 first, Int128 second, int scale) {
    const int needed = 2 * scale;
    return multiplicity(first, 2, needed) + multiplicity(second, 2, needed) >= needed &&
           multiplicity(first, 5, needed) + multiplicity(second, 5, needed) >= needed;
}

// Writes an operand by the number-to-text rule. A whole number below 10^15 (`plainWhole`) reads the
// same in plain digits, written here without a temporary string.
void appendOperand(QString& out, Int128 coefficient, int scale, bool plainWhole) {
    if (!plainWhole) {
        out.append(NumberText::format(coefficient, scale));
        return;
    }
    NumberText::appendPlainWhole(out, static_cast<long long>(coefficient));
}

}  // namespace

bool meets(Condition condition, const std::array<Int128, 3>& v, int scale) {
    // Coefficients stay below 10^35 (readOperands), so these sums cannot overflow.
    switch (condition) {
        case Condition::None:
            return true;
        case Condition::FirstNotBelowSecond:
            return v[0] - v[1] >= 0;
        case Condition::SumNotNegative:
            return v[0] + v[1] >= 0;
        case Condition::PlusMinus:
            return v[0] + v[1] - v[2] >= 0;
        case Condition::MinusPlus:
            return v[0] - v[1] >= 0 && v[0] - v[1] + v[2] >= 0;
        case Condition::WholeQuotient:
            return v[1] != 0 && v[0] % v[1] == 0;
        case Condition::WholeProduct:
            return v[0] != 0 && v[1] != 0 && productIsWhole(v[0], v[1], scale);
        case Condition::Remainder:
            return v[1] != 0 && v[1] < v[0] && v[0] % v[1] != 0;
    }
    return false;
}

ExerciseDrawer::ExerciseDrawer(const Form& form, Operands operands)
    : m_form(form), m_operands(std::move(operands)) {
    QString piece;
    for (const QChar c : m_form.layout) {
        if (c == u'a' || c == u'b' || c == u'c') {
            m_pieces.append(piece);
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    m_pieces.append(piece);
}

std::optional<Exercise> ExerciseDrawer::draw(const DrawContext& context) const {
    const auto& ranges = m_operands.ranges;
    const size_t operandCount = std::min<size_t>(ranges.size(), 3);
    std::array<Int128, 3> candidates{};
    std::array<Int128, 3> values{};
    for (;;) {
        for (size_t i = 0; i < operandCount; ++i) {
            // A zero of a division form is drawn again at once, that row alone. A zero in row 1
            // restarts the exercise, which is the same, as nothing else is drawn yet.
            do {
                if (context.stop.stop_requested())
                    return std::nullopt;
                candidates[i] = drawCandidate(ranges[i], context.rng);
                values[i] = denotedValue(ranges[i], candidates[i], m_operands.scale);
            } while (m_form.division && values[i] == 0);
        }
        if (!meets(m_form.condition, values, m_operands.scale))
            continue;
        QString text;
        text.reserve(64);
        text.append(m_pieces.value(0));
        for (size_t i = 0; i < operandCount; ++i) {
            appendOperand(text, candidates[i], m_operands.scale,
                          m_operands.scale == 0 && ranges[i].exactText);
            text.append(m_pieces.value(static_cast<qsizetype>(i) + 1));
        }
        const QStringList answers =
            blankValues(m_form.answer, values, static_cast<int>(operandCount), m_operands.scale);
        QString filled = fillBlanks(text, answers);
        return Exercise{std::move(text), std::move(filled), {}};
    }
}

std::optional<ExerciseList> collectExercises(const ExerciseDrawer& drawer, const DrawContext& context,
                                             std::uint64_t count) {
    // Drawing one exercise after another and keeping the first appearance of each gives the same
    // list as drawing batches of `count` and removing repeats; a hash set keeps it linear.
    ExerciseList result;
    QSet<QString> seen;
    seen.reserve(static_cast<qsizetype>(std::min<std::uint64_t>(count, std::uint64_t{1} << 20)));
    std::uint64_t accepted = 0;
    while (accepted < count) {
        std::optional<Exercise> exercise = drawer.draw(context);
        if (!exercise)
            return std::nullopt;
        const qsizetype before = seen.size();
        seen.insert(exercise->text);
        if (seen.size() == before)
            continue;
        result.append(std::move(*exercise));
        ++accepted;
    }
    return result;
}

QString orderMessage(const QString& firstName, const QString& secondName) {
    return QCoreApplication::translate("ArithmeticExercise", "%1的最大值不可小于%2最小值！")
        .arg(firstName, secondName);
}

}  // namespace Arithmetic
