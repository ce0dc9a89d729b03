#include "Branches.h"

// Placeholder until this mode's branch is written.
BranchResult runMultiDimensionBranch(const GenerationRequest&, const DrawContext&) {
    return {};
}
