#include "Branches.h"

// Placeholder until this mode's branch is written.
BranchResult runCombinationBranch(const GenerationRequest&, const DrawContext&) {
    return {};
}
