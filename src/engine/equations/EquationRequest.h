// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One unknown of a linear-equation request (a row of `elementset1`): its name and the range its value
// is drawn from, as typed.
struct EquationUnknown {
    QString name;
    QString minimum;
    QString maximum;
    QString precision;

    friend bool operator==(const EquationUnknown&, const EquationUnknown&) = default;
};

// The range of one unknown's coefficients (a row of `elementset2`), as typed.
struct EquationCoefficientRange {
    QString minimum;
    QString maximum;
    QString precision;

    friend bool operator==(const EquationCoefficientRange&, const EquationCoefficientRange&) = default;
};

// The linear-equation mode part of a generation request. Row i of `coefficients` belongs to unknown i;
// the number of systems is the request's count (`testcount`).
struct EquationRequest {
    QList<EquationUnknown> unknowns;
    QList<EquationCoefficientRange> coefficients;

    friend bool operator==(const EquationRequest&, const EquationRequest&) = default;
};
