// SPDX-License-Identifier: GPL-3.0-or-later
#include "Branches.h"
#include "engine/multidimension/MultiDimensionJob.h"

// Groups joined with nothing between them; the no-repeat case keeps the first batch's distinct results first.
BranchResult runCombinationBranch(const GenerationRequest& request, const DrawContext& context) {
    return runDimensionJob(request, context,
                           {AdvancedContext::Combination, QStringLiteral("组数"), {}, true});
}
