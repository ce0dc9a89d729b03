// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/multidimension/MultiDimensionJob.h"
#include "engine/Count.h"

#include "engine/Exclusion.h"
#include "engine/InputMessages.h"
#include "engine/RandomMake.h"
#include "engine/ValueGenerator.h"
#include "engine/multidimension/MultiDimensionGenerator.h"

namespace {

// One combined result per draw, for the cases that filter results one by one.
class CombinedGenerator final : public ValueGenerator {
public:
    // The reference is held, not a copy: in runDimensionJob the plan is a local declared before
    // the generator, so it outlives every draw.
    explicit CombinedGenerator(MultiPartPlan& plan) : m_plan(plan) {}

    // Each draw generates a batch of one, so the numbering dimension can only take the number 1,
    // and the distinct count is the one for a batch of size 1.
    std::uint64_t distinctCount() const override { return m_plan.distinctResults(1); }
    QString draw(RandomSource& rng) override {
        // One result is a bounded amount of work: the drawing loop checks the stop token around it.
        const MultiPartOutcome outcome = m_plan.generate(DrawContext{rng, {}}, 1);
        // QStringList::value(0) gives an empty string when the outcome is Stopped or Error and so
        // holds no results.
        return outcome.results.value(0);
    }

private:
    MultiPartPlan& m_plan;
};

// A give-up under the availability title, carrying the branch's advanced context, rather than a
// plain alert.
BranchResult errorBox(const QString& text, int context) {
    return {BranchResult::Kind::GiveUp, {}, RandomMake::availabilityTitle(), text, context};
}

}  // namespace

// Checks run in order (rows, count, exclusion entry), and the first message found is returned as
// an alert before any plan is built or anything is drawn.
BranchResult runDimensionJob(const GenerationRequest& request, const DrawContext& context,
                             const DimensionJobSettings& settings) {
    const PartList& rows = request.dimensions.rows;
    const QString problem = dimensionRowProblem(rows, settings.unitName);
    if (!problem.isEmpty())
        return BranchResult::alert(problem);
    const Checked<std::uint64_t> count = readCount(request.count);
    if (!count.error.isEmpty())
        return BranchResult::alert(count.error);
    const Checked<Exclusion> exclusion = Exclusion::fromEntry(request.advanced);
    if (!exclusion.error.isEmpty())
        return BranchResult::alert(exclusion.error);

    MultiPartPlan plan(rows, settings.texts);
    // The trial finds a dimension that cannot give `count` values before anything is drawn for real.
    const MultiPartOutcome trial = plan.generate(context, count.value);
    if (trial.kind == MultiPartOutcome::Kind::Stopped)
        return BranchResult::stopped();
    if (trial.kind == MultiPartOutcome::Kind::Error)
        return errorBox(trial.errorText, settings.advancedContext);

    DrawOutcome outcome;
    // No exclusion and repeats allowed: the trial batch already is the answer, so nothing is drawn
    // twice.
    if (!exclusion.value.isActive() && request.allowRepeat) {
        // A batch for the count is exactly what the trial drew.
        outcome.text = trial.text();
    } else if (!exclusion.value.isActive()) {
        // Saturated product of the dimensions' distinct values. For example, dimensions with 3 and
        // 4 values give 12, so a count of 20 ends here as unavailable(12, 20).
        const std::uint64_t available = plan.distinctResults(count.value);
        if (available < count.value) {
            outcome = DrawOutcome::unavailable(available, count.value);
        } else {
            QStringList first = trial.results;
            // With wholeFirstBatch (combination) the whole trial batch leads the distinct draw;
            // otherwise a fresh single result leads.
            if (!settings.wholeFirstBatch) {
                const MultiPartOutcome one = plan.generate(context, 1);
                // Any outcome other than Done is reported as a stop here, with no error box.
                if (one.kind != MultiPartOutcome::Kind::Done)
                    return BranchResult::stopped();
                first = one.results;
            }
            const MultiPartOutcome distinct =
                RandomMake::drawDistinctParts(context, plan, count.value, first);
            if (distinct.kind != MultiPartOutcome::Kind::Done)
                return BranchResult::stopped();
            outcome.text = distinct.text();
        }
    } else {
        // With an exclusion active, results are filtered one by one: each loop draw is one
        // combined result from the plan.
        CombinedGenerator generator(plan);
        outcome = runDrawingLoop(generator, context, count.value, request.allowRepeat, exclusion.value);
    }
    // Checked after every branch, so a stop requested during any of them wins over whatever
    // outcome it produced.
    if (context.stop.stop_requested())
        return BranchResult::stopped();
    return resultFromDrawing(outcome, settings.advancedContext);
}

// The first problem found is returned: no rows, then too many rows, then row by row a missing type
// before a missing detail.
QString dimensionRowProblem(const PartList& rows, const QString& unitName) {
    if (rows.isEmpty())
        return InputMessages::rowCountZero(unitName);
    if (rows.size() > InputMessages::kMaxDimensionRows)
        return InputMessages::rowCountTooLarge(unitName);
    for (const PartEntry& row : rows) {
        if (row.Type.isEmpty())
            return InputMessages::rowTypeMissing();
        if (row.Detail.isEmpty())
            return InputMessages::rowDetailMissing();
    }
    return {};
}
