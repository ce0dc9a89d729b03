// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Branches.h"
#include "engine/multidimension/MultiDimensionJob.h"

BranchResult runMultiDimensionBranch(const GenerationRequest& request, const DrawContext& context) {
    MultiPartFormat texts = request.dimensions.format.Type3Query;
    // The window hands spaces of the separator over as "#32"; results show them as spaces again.
    texts.Separator = PartTypeTexts::decodedSeparator(texts.Separator);
    return runDimensionJob(request, context,
                           {AdvancedContext::MultiDimension, QStringLiteral("维数"), texts, false});
}
