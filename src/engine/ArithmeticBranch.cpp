#include "Branches.h"

// Placeholder until this mode's branch is written.
BranchResult runArithmeticBranch(const GenerationRequest&, const DrawContext&) {
    return {};
}
