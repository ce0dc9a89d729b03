// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "engine/AdvancedParams.h"
#include "engine/BigCount.h"
#include "engine/multidimension/MultiDimensionRequest.h"

// How many different results the multi-dimension and combination modes can give: the product of the
// parts' different values (numbering counts 1 … batch). The product is the number of different texts
// only when a joined text can be cut back into its parts: every part's texts have one length, or
// (multi-dimension) no part's text holds a character of the separator. Otherwise, and under an
// exclusion, it is an upper bound.
namespace DimensionFeasibility {

struct Outcome {
    BigCount count;
    QString problem;  // the message the job would give first; empty when the rows can be read
};

Outcome count(const MultiDimensionRequest& request, const AdvancedEntry& advanced, std::uint64_t batch,
              bool combination);

}  // namespace DimensionFeasibility
