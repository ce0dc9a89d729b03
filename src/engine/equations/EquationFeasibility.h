// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "engine/BigCount.h"
#include "engine/equations/EquationRequest.h"

// How many different systems a request can give, as an upper bound: the unknowns' non-zero values
// times, for each unknown, its non-zero coefficients to the power of the number of equations. Singular
// systems are drawn again and not told apart here, so the figure is never exact.
namespace EquationFeasibility {

struct Outcome {
    BigCount count;
    QString problem;  // the alert of the first row that cannot be used
};

Outcome count(const EquationRequest& request);

// The alert when fewer different systems can exist than asked for.
QString systemShortage(const QString& atMost, std::uint64_t requested);

}  // namespace EquationFeasibility
