// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>

#include "common/ValueList.h"
#include "engine/Branches.h"
#include "engine/Count.h"
#include "engine/equations/EquationDraw.h"
#include "engine/equations/EquationFeasibility.h"

namespace {

// The number of systems: an empty count means one; a count of 0 asks for nothing.
Checked<std::uint64_t> readSystemCount(const QString& text) {
    if (text.isEmpty())
        return {1, {}};
    Checked<std::uint64_t> read = readCount(text);
    if (read.value == 0 && !text.isEmpty() && text.count(u'0') == text.size())
        read.error.clear();
    return read;
}

}  // namespace

// Distinct systems, each followed by two spaces, in the order they were first drawn. Hashing keeps the
// collecting linear. A request for more systems than can exist at all is refused; one that only the
// singular systems make impossible runs until it is stopped.
BranchResult runEquationBranch(const GenerationRequest& request, const DrawContext& context) {
    const Checked<std::uint64_t> count = readSystemCount(request.count);
    if (!count.error.isEmpty())
        return BranchResult::alert(count.error);
    const EquationSetupRead read = readEquationSetup(request.equations);
    if (!read.setup)
        return BranchResult::alert(read.problem);

    // A request for more systems than can exist at all would draw until stopped.
    const EquationFeasibility::Outcome bound = EquationFeasibility::count(request.equations);
    if (bound.count.count < BigNumbers::fromUnsigned(count.value))
        return BranchResult::alert(
            EquationFeasibility::systemShortage(BigNumbers::text(bound.count.count), count.value));

    QSet<QString> seen;
    QString result;
    ExerciseList systems;
    EquationInfo info;
    while (static_cast<std::uint64_t>(seen.size()) < count.value) {
        if (context.stop.stop_requested() || !drawSystem(*read.setup, context, info))
            return BranchResult::stopped();
        if (!seen.contains(info.EqXStr)) {
            seen.insert(info.EqXStr);
            ValueList::append(result, info.EqXStr);
            // The drawn values are the solution: the system was built from them.
            QString solution = EquationText::writeSolution(info);
            systems.append(Exercise{
                info.EqXStr, info.EqXStr + QChar(EquationText::kSolutionSeparator) + solution, solution});
        }
    }
    BranchResult placed;
    placed.text = result;
    placed.context = 0;  // no advanced-parameter context: nothing is added to an exclusion
    placed.exercises = std::move(systems);
    return placed;
}
