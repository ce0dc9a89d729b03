// SPDX-License-Identifier: GPL-3.0-or-later
#include "BasicGenerators.h"

#include <QCoreApplication>
#include "Branches.h"
#include "Exclusion.h"
#include "InputMessages.h"
#include "engine/Count.h"

namespace {

// The widest zero fill allowed before or after the point; the message at the check quotes this
// same 255.
constexpr int kMaxKeptDigits = 255;

// Shared tail of both sub-modes: it reads the exclusion with or without its range form and refuses
// by count only under an active exclusion. It then runs the drawing loop and turns the outcome
// into the branch result.
BranchResult drawRange(const GenerationRequest& request, const DrawContext& context,
                       ValueGenerator& generator, std::uint64_t count, int advancedContext,
                       bool rangeFormApplies) {
    const Checked<Exclusion> exclusion = Exclusion::fromEntry(request.advanced, rangeFormApplies);
    if (!exclusion.error.isEmpty())
        return BranchResult::alert(exclusion.error);
    if (exclusion.value.isActive()) {
        if (std::optional<BranchResult> refused = refusalByCount(request, count, advancedContext))
            return *refused;
    }
    const DrawOutcome outcome =
        runDrawingLoop(generator, context, count, request.allowRepeat, exclusion.value);
    return resultFromDrawing(outcome, advancedContext);
}

// Reads the range, then the count, then the zero-fill widths, and returns the first failure as an
// alert before any generator is built.
BranchResult runNumbers(const GenerationRequest& request, const DrawContext& context) {
    const CandidateRangeResult range =
        makeCandidateRange(request.smallValue, request.bigValue, request.precision);
    if (!range.candidates)
        return BranchResult::alert(rangeProblemMessage(range.problem));
    const Checked<std::uint64_t> count = readCount(request.count);
    if (!count.error.isEmpty())
        return BranchResult::alert(count.error);
    const bool zeroFill = request.advanced.AddZeroUse;
    // Every value grows to the kept digits: beyond a practical width a batch would exhaust memory.
    if (zeroFill && (request.advanced.Front > kMaxKeptDigits || request.advanced.Behind > kMaxKeptDigits ||
                     request.advanced.Front < 0 || request.advanced.Behind < 0))
        return BranchResult::alert(
            QCoreApplication::translate("RangeBranch", "小数点前后保留位数不能大于255！"));
    // Without zero fill both widths are 0, so Front and Behind are ignored even when out of range;
    // for example Front = 300 passes while AddZeroUse is off.
    RangeGenerator generator(*range.candidates, zeroFill ? request.advanced.Front : 0,
                             zeroFill ? request.advanced.Behind : 0);
    return drawRange(request, context, generator, count.value, AdvancedContext::RangeNumbers, true);
}

// Character ranges take no precision and no zero fill: only the two ends and the count are read.
BranchResult runCharacters(const GenerationRequest& request, const DrawContext& context) {
    const Checked<CharacterRange> range = CharacterRange::read(request.smallChar, request.bigChar);
    if (!range.ok())
        return BranchResult::alert(range.error);
    const Checked<std::uint64_t> count = readCount(request.count);
    if (!count.error.isEmpty())
        return BranchResult::alert(count.error);
    CharacterGenerator generator(range.value);
    // Characters are no numbers: the range form of the exclusion does not apply to them.
    return drawRange(request, context, generator, count.value, AdvancedContext::RangeCharacters, false);
}

}  // namespace

// characterSubMode picks the character path, and every other request is drawn as numbers.
BranchResult runRangeBranch(const GenerationRequest& request, const DrawContext& context) {
    return request.characterSubMode ? runCharacters(request, context) : runNumbers(request, context);
}
