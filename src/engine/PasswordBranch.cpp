#include "Branches.h"
#include "Exclusion.h"
#include "PasswordGenerator.h"

BranchResult runPasswordBranch(const GenerationRequest& request, const DrawContext& context) {
    const PasswordLengthRead length = readPasswordLength(request.randomLength);
    if (!length.problem.isEmpty())
        return BranchResult::alert(length.problem);
    const CountRead count = readCount(request.count);
    if (!count.problem.isEmpty())
        return BranchResult::alert(count.problem);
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
