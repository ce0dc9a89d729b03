// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/EquationForm.h"

#include <QCoreApplication>

#include "common/Tags.h"
#include "common/WholeNumber.h"
#include "engine/InputMessages.h"
#include "engine/equations/EquationSetup.h"
#include "forms/GridRowChecks.h"

namespace EquationForm {

// The checks run in this order: empty, not digits, zero, too large. The first one that fails gives
// the message.
QString elementCountProblem(const QString& count) {
    if (count.isEmpty())
        return QCoreApplication::translate("EquationForm", "方程元数不能为空！");
    // Any number of digits can be typed; a long one is only more than 26.
    const WholeNumberRead whole = readWholeNumber(count, 1'000'000'000ULL);
    if (whole.fault == WholeNumberRead::Fault::NotDigits)
        return QCoreApplication::translate("EquationForm", "方程元数不是有效的数字！");
    // Zero is judged only on a read without fault, so a pasted "0x" gets the not-digits message
    // and not the zero one.
    if (whole.fault == WholeNumberRead::Fault::None && whole.value == 0)
        return InputMessages::elementCountZero();
    // A 40-digit count passes the read cap and fails as TooLarge. It gets the same message as a
    // count just past kMaxUnknowns.
    if (whole.fault == WholeNumberRead::Fault::TooLarge || whole.value > kMaxUnknowns)
        return InputMessages::elementCountTooLarge();
    return {};
}

// Row i is named k[i+1], takes the letter 'a' + i and gets the limits `kept` holds for position i.
// So for n = 3 the rows are k[1]/a, k[2]/b and k[3]/c.
QList<EquationUnknownRow> unknownRows(int n, const RowLimitMemory& kept) {
    QList<EquationUnknownRow> rows;
    for (int i = 0; i < n; ++i) {
        const RowLimitMemory::Limits limits = kept.at(i);
        rows.append(EquationUnknownRow{QStringLiteral("k[%1]").arg(i + 1), QString(QChar(u'a' + i)),
                                       limits.minimum, limits.maximum, QStringLiteral("1")});
    }
    return rows;
}

// Row i is named x[i+1] and takes the limits `kept` holds for position i. A coefficient row has no
// letter.
QList<EquationCoefficientRow> coefficientRows(int n, const RowLimitMemory& kept) {
    QList<EquationCoefficientRow> rows;
    for (int i = 0; i < n; ++i) {
        const RowLimitMemory::Limits limits = kept.at(i);
        rows.append(EquationCoefficientRow{QStringLiteral("x[%1]").arg(i + 1), limits.minimum, limits.maximum,
                                           QStringLiteral("1")});
    }
    return rows;
}

// Setting termsPerLine to n keeps every term on one line. The qMax keeps it at 1 or more when n is
// 0, and then the text is only " = y".
QString query(int n) {
    return queryLines(n, qMax(n, 1));
}

// A break follows each term whose index is a multiple of perLine, except the last term. For
// example, n = 5 with 2 per line gives "x[1] · k[1] + x[2] · k[2] +", then "x[3] · k[3] + x[4] ·
// k[4] +", then "x[5] · k[5] = y".
QString queryLines(int n, int termsPerLine) {
    // Clamping to 1 keeps the modulo below from dividing by zero.
    const int perLine = qMax(termsPerLine, 1);
    QString text;
    for (int i = 1; i <= n; ++i) {
        text += QStringLiteral("x[%1] \u00B7 k[%1]").arg(i);
        if (i < n)
            text += i % perLine == 0 ? QStringLiteral(" +\n") : QStringLiteral(" + ");
    }
    return text + QStringLiteral(" = y");
}

// Column 0, the name, and any column past 4 fall to None, so those cells take no key.
GridCellKeys::Rule unknownCellRule(int column) {
    using Rule = GridCellKeys::Rule;
    switch (column) {
        case 1:
            return Rule::Letter;
        case 2:
        case 3:
            return Rule::Signed;
        case 4:
            return Rule::Unsigned;
        default:
            return Rule::None;
    }
}

GridCellKeys::Rule coefficientCellRule(int column) {
    using Rule = GridCellKeys::Rule;
    switch (column) {
        case 1:
        case 2:
            return Rule::Signed;
        case 3:
            return Rule::Unsigned;
        default:
            return Rule::None;
    }
}

// Checks stop at the first problem. Every failure carries the count's countSetToOne, so the window
// still shows "1" when the count was empty.
ModeCheck check(const Inputs& in) {
    const ModeCheck count = ModeForm::checkCount(in.count);
    if (!count.ok())
        return count;
    // Every row's letter is gathered before the loop, so the name check of row i is given the
    // letters of the later rows as well.
    QStringList letters;
    for (const EquationUnknownRow& row : in.unknowns)
        letters.append(row.letter);
    for (qsizetype i = 0; i < in.unknowns.size(); ++i) {
        const EquationUnknownRow& row = in.unknowns.at(i);
        // A row with no letter never reaches the name check. The range is checked only when the
        // letter passed.
        QString problem =
            row.letter.isEmpty() ? GridRowChecks::unknownEmpty() : unknownNameProblem(letters, i);
        if (problem.isEmpty())
            problem = GridRowChecks::rangeProblem({row.minimum, row.maximum, row.precision}, false);
        if (!problem.isEmpty())
            return {GridRowChecks::rowMessage(row.name, problem), count.countSetToOne};
    }
    // Coefficient rows also need whole multiples of their precision, which unknown rows do not.
    for (const EquationCoefficientRow& row : in.coefficients) {
        const QString problem = GridRowChecks::rangeProblem({row.minimum, row.maximum, row.precision}, true);
        if (!problem.isEmpty())
            return {GridRowChecks::rowMessage(row.name, problem), count.countSetToOne};
    }
    return count;
}

// Only the mode tag, both grids, the count after the rule and the newline flag are set. The
// advanced entry stays as a default-constructed request holds it.
GenerationRequest request(const Inputs& in) {
    GenerationRequest request;
    request.modeTag = ModeTag::equations();
    for (const EquationUnknownRow& row : in.unknowns)
        request.equations.unknowns.append(
            EquationUnknown{row.letter, row.minimum, row.maximum, row.precision});
    for (const EquationCoefficientRow& row : in.coefficients)
        request.equations.coefficients.append(
            EquationCoefficientRange{row.minimum, row.maximum, row.precision});
    request.count = ModeForm::countAfterRule(in.count);
    request.newlineRecord = in.newlineRecord;
    return request;
}

}  // namespace EquationForm
