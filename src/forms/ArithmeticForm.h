// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "engine/GenerationRequest.h"
#include "engine/arithmetic/ArithmeticRequest.h"
#include "forms/GridCellKeys.h"
#include "forms/ModeForm.h"
#include "forms/RowLimitMemory.h"

// The arithmetic window's form: the type → forms and form → rows tables, the key rules of its grid,
// its checks in the window's order and its job request.
namespace ArithmeticForm {

// The controls' values; the count still showing its prompt is empty. `rows` are the data rows of
// `valueset` (name, minimum, maximum, precision).
struct Inputs {
    QString testType;
    QString testOption;
    QList<ArithmeticRow> rows;
    QString count;
    bool newlineRecord = false;
};

// The exercise types in list order, and the forms `testoption` offers for a type (the first is chosen).
QStringList types();
QStringList formsOf(const QString& type);

// The grid's data rows for `form`: one per given quantity, named by its letter, precision "1", the
// minimum and maximum that `kept` holds for that position.
QList<ArithmeticRow> rowsFor(const QString& form, const RowLimitMemory& kept);

// The key rule of a `valueset` cell for the exercise type and column (0 name, 1 minimum, 2 maximum,
// 3 precision).
GridCellKeys::Rule cellRule(const QString& type, int column);

// The checks on "开始", in the window's order: the count rule and the count, then each row.
ModeCheck check(const Inputs& inputs);

// The job's request (after a passed check). The window has no "高级": no advanced entry travels.
GenerationRequest request(const Inputs& inputs);

}  // namespace ArithmeticForm
