#include "Branches.h"
#include "Exclusion.h"
#include "PasswordGenerator.h"
#include "engine/Count.h"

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
    const Exclusion::Built exclusion = Exclusion::fromEntry(request.advanced);
    if (!exclusion.alert.isEmpty())
        return BranchResult::alert(exclusion.alert);
    PasswordGenerator generator(length.value, request.passwordOptions);
    const DrawOutcome outcome =
        runDrawingLoop(generator, context, count.value, request.allowRepeat, exclusion.exclusion);
    return resultFromDrawing(outcome, AdvancedContext::Password);
}
