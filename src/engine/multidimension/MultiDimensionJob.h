// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Branches.h"

// The part the multi-dimension and combination branches share: checks, trial, the four drawing cases.
struct DimensionJobSettings {
    int advancedContext = 0;
    QString unitName;              // "维数" or "组数", for the row-count messages
    MultiPartFormat texts;         // as written into the results, the separator decoded
    bool wholeFirstBatch = false;  // no-repeat case: the whole first batch leads (combination), or one result
};

BranchResult runDimensionJob(const GenerationRequest& request, const DrawContext& context,
                             const DimensionJobSettings& settings);

// Why the rows cannot be drawn from (none, too many, a row without type or detail); empty when they can.
// `unitName` is "维数" or "组数".
QString dimensionRowProblem(const PartList& rows, const QString& unitName);
