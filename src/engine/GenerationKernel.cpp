// SPDX-License-Identifier: GPL-3.0-or-later
#include "GenerationKernel.h"

#include "Branches.h"
#include "DistinctValues.h"
#include "GenerationSteps.h"
#include "common/ValueList.h"

namespace {

// Shows the branch's notice; false when the job was stopped.
bool showNotice(GenerationSteps& steps, const BranchResult& result) {
    if (result.noticeText.isEmpty())
        return true;
    if (result.noticeTitle.isEmpty())
        return steps.alert(result.noticeText);
    return steps.showError(result.noticeTitle, result.noticeText);
}

}  // namespace

void runGenerationJob(GenerationSteps& steps, RandomSource& rng, std::stop_token stop) {
    if (stop.stop_requested() || !steps.begin())
        return;
    if (stop.stop_requested())
        return;
    const std::optional<GenerationRequest> request = steps.takeRequest();
    if (!request || stop.stop_requested())
        return;

    if (const Branch branch = branchFor(request->modeTag)) {
        // A printing shell gets the values as they are drawn; with add-after, their distinct values are
        // kept on the way for the exclusion update.
        const bool addAfter = !request->generationAnimation && request->advanced.AddAfterRandom;
        ValueSink* const printer = request->generationAnimation ? nullptr : steps.valueSink();
        std::optional<DistinctValues> kept;
        if (printer && addAfter)
            kept.emplace(printer);
        ValueSink* const sink = kept ? &*kept : printer;
        const BranchResult result = branch(*request, DrawContext{rng, stop, sink});
        if (result.kind == BranchResult::Kind::Stopped || stop.stop_requested())
            return;
        if (!showNotice(steps, result) || stop.stop_requested())
            return;
        if (result.kind == BranchResult::Kind::Place) {
            if (!steps.place(result.text) || stop.stop_requested())
                return;
            if (result.exercises && (!steps.keepExercises(*result.exercises) || stop.stop_requested()))
                return;
            // Modes without an advanced-parameter context (arithmetic, equations) have no exclusion to
            // extend.
            const bool anyText = result.streamed ? kept && kept->receivedText() : !result.text.isEmpty();
            if (addAfter && result.context != 0 && anyText) {
                const QString values =
                    result.streamed ? kept->joined() : ValueList::distinctJoined(result.text);
                if (!steps.addToExclusion(result.context, values) || stop.stop_requested())
                    return;
            }
            if (!steps.enableModeWindow() || stop.stop_requested())
                return;
        }
    }
    steps.finish();
}
