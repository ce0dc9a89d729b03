// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "engine/CandidateRange.h"
#include "engine/equations/EquationRequest.h"

// A linear-equation request read and checked, ready to draw from.
struct EquationSetup {
    QStringList names;
    // Per unknown: the candidates of its value, the multiples of the precision within the range
    // (count 0 when there is none), and the candidates of its coefficients.
    std::vector<CandidateRange> values;
    std::vector<CandidateRange> coefficients;
};

struct EquationSetupRead {
    std::optional<EquationSetup> setup;
    QString problem;  // the alert, "【row】" and the rule, when the request cannot be used
};

inline constexpr int kMaxUnknowns = 26;

// What is wrong with the name of unknown `i` among `names` (given in row order): it must be one letter
// (a–z or A–Z) and differ from the names of the rows above it. Empty when usable; an empty name is
// the caller's own message.
QString unknownNameProblem(const QStringList& names, qsizetype i);

// Checks every unknown's row, then every coefficient row, each in the order the window checks them,
// and stops at the first problem.
EquationSetupRead readEquationSetup(const EquationRequest& request);
