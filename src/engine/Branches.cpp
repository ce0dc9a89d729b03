// SPDX-License-Identifier: GPL-3.0-or-later
#include "Branches.h"

#include <QHash>

#include "Feasibility.h"
#include "RandomMake.h"
#include "common/Tags.h"
#include "common/WholeNumber.h"

// The table is built once, on the first call. An unknown tag yields nullptr, meaning no branch is
// run.
Branch branchFor(const QString& modeTag) {
    static const QHash<QString, Branch> branches = {
        {ModeTag::range(), &runRangeBranch},
        {ModeTag::list(), &runListBranch},
        {ModeTag::password(), &runPasswordBranch},
        {ModeTag::multiDimension(), &runMultiDimensionBranch},
        {ModeTag::combination(), &runCombinationBranch},
        {ModeTag::arithmetic(), &runArithmeticBranch},
        {ModeTag::equations(), &runEquationBranch},
    };
    return branches.value(modeTag, nullptr);
}

BranchResult resultFromDrawing(const DrawOutcome& outcome, int context) {
    BranchResult result;
    result.context = context;
    switch (outcome.kind) {
        case DrawOutcome::Kind::Done:
            // Only a finished draw carries text and the streamed flag.
            result.text = outcome.text;
            result.streamed = outcome.streamed;
            break;
        case DrawOutcome::Kind::Unavailable:
            // The availability error is shown, and the empty result is placed like any other.
            result.noticeTitle = RandomMake::availabilityTitle();
            result.noticeText = RandomMake::availabilityMessage(outcome.available, outcome.requested);
            break;
        // The same title is used as for Unavailable, with the message saying every value is
        // excluded.
        case DrawOutcome::Kind::AllExcluded:
            result.noticeTitle = RandomMake::availabilityTitle();
            result.noticeText = RandomMake::allExcludedMessage();
            break;
        case DrawOutcome::Kind::Stopped:
            // A stopped draw discards the context and any text.
            return BranchResult::stopped();
    }
    return result;
}

std::optional<BranchResult> refusalByCount(const GenerationRequest& request, std::uint64_t count,
                                           int context) {
    // Without an exclusion there is nothing to settle in advance.
    if (!request.advanced.RemoveUse)
        return std::nullopt;
    const Feasibility feasible = FeasibilityCheck::assess(request);
    // A failed count or an upper bound cannot prove a refusal, so drawing goes ahead.
    if (!feasible.ok() || !feasible.exact)
        return std::nullopt;
    if (feasible.count == u"0")
        return resultFromDrawing(DrawOutcome::allExcluded(), context);
    // Counts of 20 digits and more exceed every count a request can ask for.
    if (!request.allowRepeat && feasible.count.size() < 20) {
        // Fewer than 20 digits always fits in 64 bits. Without repeats, 50 values left against 100
        // requested gives unavailable(50, 100). With repeats allowed, any nonzero count passes.
        const std::uint64_t left = feasible.count.toULongLong();
        if (left < count)
            return resultFromDrawing(DrawOutcome::unavailable(left, count), context);
    }
    return std::nullopt;
}
