// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/multidimension/MultiDimensionTypes.h"

// The multi-dimension and combination modes (dimensions or groups and the result format) part of a generation
// request.
struct MultiDimensionRequest {
    PartList rows;    // maininfo / iteminfo data rows, in order
    PartType format;  // the combination window sets XType 3 with empty texts

    friend bool operator==(const MultiDimensionRequest&, const MultiDimensionRequest&) = default;
};
