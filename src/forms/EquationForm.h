// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "engine/GenerationRequest.h"
#include "forms/GridCellKeys.h"
#include "forms/ModeForm.h"
#include "forms/RowLimitMemory.h"

// A data row of `elementset1`: the k element's name ("k[1]"), the unknown's letter and the range of
// its value.
struct EquationUnknownRow {
    QString name;
    QString letter;
    QString minimum;
    QString maximum;
    QString precision;
    friend bool operator==(const EquationUnknownRow&, const EquationUnknownRow&) = default;
};

// A data row of `elementset2`: the x element's name ("x[1]") and the range of its coefficients.
struct EquationCoefficientRow {
    QString name;
    QString minimum;
    QString maximum;
    QString precision;
    friend bool operator==(const EquationCoefficientRow&, const EquationCoefficientRow&) = default;
};

// The linear-equation window's form: the element count, both grids' rows and key rules, `eqquery`,
// its checks in the window's order and its job request.
namespace EquationForm {

// The controls' values; the count still showing its prompt is empty.
struct Inputs {
    QList<EquationUnknownRow> unknowns;
    QList<EquationCoefficientRow> coefficients;
    QString count;
    bool newlineRecord = false;
};

// The element count's problem on `setelementcount` (the prompt read as empty): empty, zero, more
// than 26; empty when usable.
QString elementCountProblem(const QString& count);

// Both grids for `n` terms: names k[i] and x[i], the i-th letter of a to z, precision "1", and the
// limits each grid's memory holds for the position.
QList<EquationUnknownRow> unknownRows(int n, const RowLimitMemory& kept);
QList<EquationCoefficientRow> coefficientRows(int n, const RowLimitMemory& kept);

// `eqquery`: "x[1] · k[1] + … + x[n] · k[n] = y".
QString query(int n);
// The same form broken into lines of `termsPerLine` terms, each line but the last ending in " +": the
// tooltip that shows the whole form when the field is too narrow for it (26 terms are some 400
// characters).
QString queryLines(int n, int termsPerLine);

// The key rules of the cells of `elementset1` (0 name, 1 letter, 2 minimum, 3 maximum, 4 precision)
// and of `elementset2` (0 name, 1 minimum, 2 maximum, 3 precision).
GridCellKeys::Rule unknownCellRule(int column);
GridCellKeys::Rule coefficientCellRule(int column);

// The checks on "开始", in the window's order: the count rule and the count, every k row (no
// whole-multiple check), every x row.
ModeCheck check(const Inputs& inputs);

// The job's request (after a passed check). The window has no "高级": no advanced entry travels.
GenerationRequest request(const Inputs& inputs);

}  // namespace EquationForm
