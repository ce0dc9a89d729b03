#include "Branches.h"

// Placeholder until this mode's branch is written.
BranchResult runEquationBranch(const GenerationRequest&, const DrawContext&) {
    return {};
}
