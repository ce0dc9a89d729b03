#include "Branches.h"

// Placeholder until this mode's branch is written.
BranchResult runPasswordBranch(const GenerationRequest&, const DrawContext&) {
    return {};
}
