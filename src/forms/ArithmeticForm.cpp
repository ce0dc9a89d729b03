// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ArithmeticForm.h"

#include "common/Tags.h"
#include "engine/arithmetic/ArithmeticForms.h"
#include "forms/GridRowChecks.h"

namespace ArithmeticForm {

namespace {

// The two division types whose value cells are limited to digits in cellRule.
bool wholeDivision(const QString& type) {
    return type == QStringLiteral("除法（整除）") || type == QStringLiteral("除法（余数）");
}

bool nonNegative(const QString& type) {
    return type == QStringLiteral("减法（非负）") || type == QStringLiteral("加减法混合");
}

}  // namespace

QStringList types() {
    return Arithmetic::types();
}

QStringList formsOf(const QString& type) {
    return Arithmetic::layoutsOf(type);
}

// One row per operand letter of the form, in the form's order. Position i takes kept's limits for
// i, and precision always starts as "1".
QList<ArithmeticRow> rowsFor(const QString& form, const RowLimitMemory& kept) {
    QList<ArithmeticRow> rows;
    const QStringList letters = Arithmetic::operandLetters(form);
    for (int i = 0; i < letters.size(); ++i) {
        const RowLimitMemory::Limits limits = kept.at(i);
        rows.append(ArithmeticRow{letters[i], limits.minimum, limits.maximum, QStringLiteral("1")});
    }
    return rows;
}

// For example, "减法（非负）" column 1 gives Unsigned, and a division type's column 3 gives Digits.
// Column 0 and any column past 3 have no rule.
GridCellKeys::Rule cellRule(const QString& type, int column) {
    using Rule = GridCellKeys::Rule;
    if (column == 1 || column == 2) {
        if (wholeDivision(type))
            return Rule::Digits;
        return nonNegative(type) ? Rule::Unsigned : Rule::Signed;
    }
    if (column == 3)
        return wholeDivision(type) ? Rule::Digits : Rule::Unsigned;
    return Rule::None;
}

// A failed count check returns at once. A row problem still carries count.countSetToOne from the
// passed count check, and only the first bad row is reported.
ModeCheck check(const Inputs& in) {
    const ModeCheck count = ModeForm::checkCount(in.count);
    if (!count.ok())
        return count;
    for (const ArithmeticRow& row : in.rows) {
        const QString problem = GridRowChecks::rangeProblem({row.minimum, row.maximum, row.precision}, true);
        if (!problem.isEmpty())
            return {GridRowChecks::rowMessage(row.name, problem), count.countSetToOne};
    }
    return count;
}

// The count is stored after the count rule is applied, and no advanced entry is set.
GenerationRequest request(const Inputs& in) {
    GenerationRequest request;
    request.modeTag = ModeTag::arithmetic();
    request.arithmetic = ArithmeticRequest{in.testType, in.testOption, in.rows};
    request.count = ModeForm::countAfterRule(in.count);
    request.newlineRecord = in.newlineRecord;
    return request;
}

}  // namespace ArithmeticForm
