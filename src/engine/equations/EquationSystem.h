// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/Decimal.h"

// The working record of one system of linear equations: n unknowns, n equations.
struct EquationInfo {
    int ECount = 0;            // n, the number of unknowns and of equations
    QList<Decimal> k;          // the drawn value of each unknown
    QList<QList<Decimal>> xa;  // xa[unknown][equation]: the coefficients
    QStringList kName;         // the unknowns' names
    bool NotError = false;     // the coefficients give the system exactly one solution
    QString EqXStr;            // the system as text
};

namespace EquationText {

// The full-width comma between the equations of a system.
inline constexpr char16_t kEquationSeparator = u'\uFF0C';

// Appends one coefficient-times-unknown term: the first term of an equation carries a sign only when
// negative, later terms always; a coefficient of 1 or −1 is written as its sign alone.
void appendTerm(QString& equation, const Decimal& coefficient, const QString& name, bool first);

// The exact value of equation e's left side at the drawn values, written by the number-to-text rule.
QString rightHandSide(const EquationInfo& info, int equation);

// The system: each equation as its terms, "=" and its right-hand side, joined by full-width commas.
QString writeSystem(const EquationInfo& info);

// The drawn values as the system's solution: each unknown's name, "=" and its value, in row order,
// joined by full-width commas: x=2，y=-1.
QString writeSolution(const EquationInfo& info);

// What separates a system from its solution when both are written in one value: x-y=3，x+y=1；x=2，y=-1.
inline constexpr char16_t kSolutionSeparator = u'\uFF1B';

}  // namespace EquationText
