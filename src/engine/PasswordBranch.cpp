// SPDX-License-Identifier: GPL-3.0-or-later
#include "Branches.h"
#include "Exclusion.h"
#include "PasswordGenerator.h"
#include "engine/Count.h"

// Checks the request in a fixed order (length, count, class options, exclusion entry) and returns
// an alert for the first check that fails. Only a request that passes all four reaches the drawing
// loop.
BranchResult runPasswordBranch(const GenerationRequest& request, const DrawContext& context) {
    const Checked<int> length = readPasswordLength(request.randomLength);
    if (!length.error.isEmpty())
        return BranchResult::alert(length.error);
    const Checked<std::uint64_t> count = readCount(request.count);
    if (!count.error.isEmpty())
        return BranchResult::alert(count.error);
    const QString options = passwordOptionsMessage(request.passwordOptions);
    if (!options.isEmpty())
        return BranchResult::alert(options);
    const Checked<Exclusion> exclusion = Exclusion::fromEntry(request.advanced);
    if (!exclusion.error.isEmpty())
        return BranchResult::alert(exclusion.error);
    PasswordGenerator generator(length.value, request.passwordOptions);
    // refusalByCount is consulted only when an exclusion is active. Otherwise the request goes
    // straight to the drawing loop with the count as read.
    if (exclusion.value.isActive()) {
        if (std::optional<BranchResult> refused =
                refusalByCount(request, count.value, AdvancedContext::Password))
            return *refused;
    }
    const DrawOutcome outcome =
        runDrawingLoop(generator, context, count.value, request.allowRepeat, exclusion.value);
    return resultFromDrawing(outcome, AdvancedContext::Password);
}
