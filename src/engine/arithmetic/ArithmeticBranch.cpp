// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ValueList.h"

#include <QCoreApplication>
#include "engine/AdvancedParams.h"
#include "engine/Branches.h"
#include "engine/Count.h"
#include "engine/arithmetic/ArithmeticExercise.h"
#include "engine/arithmetic/ArithmeticFeasibility.h"

namespace {

// The number of exercises. Zero is allowed: the window does not reject it, and the result is empty.
Checked<std::uint64_t> readExerciseCount(const QString& text) {
    if (!text.isEmpty() && text.count(u'0') == text.size())
        return {};
    return readCount(text);
}

}  // namespace

BranchResult runArithmeticBranch(const GenerationRequest& request, const DrawContext& context) {
    const ArithmeticRequest& arithmetic = request.arithmetic;
    Arithmetic::Prepared read = Arithmetic::prepare(arithmetic);
    if (!read.problem.isEmpty())
        return BranchResult::alert(read.problem);
    const Arithmetic::Form* form = &*read.form;
    const Checked<std::uint64_t> count = readExerciseCount(request.count);
    if (!count.error.isEmpty())
        return BranchResult::alert(count.error);

    const auto& ranges = read.operands->ranges;
    if (form->orderCheck && ranges[0].maximum < ranges[1].minimum)
        return BranchResult::alert(
            Arithmetic::orderMessage(arithmetic.valueSet[0].name, arithmetic.valueSet[1].name));

    // A division form draws every zero again: a row that holds nothing but zero would never end.
    if (form->division) {
        for (size_t i = 0; i < ranges.size(); ++i) {
            if (ranges[i].minimum == 0 && ranges[i].maximum == 0)
                return BranchResult::alert(
                    u'【' + arithmetic.valueSet[qsizetype(i)].name + u'】' +
                    QCoreApplication::translate("ArithmeticBranch", "除法题目的取值范围不能只有0！"));
        }
    }

    // Exercises are always distinct: a count above what the settings allow would draw until stopped.
    const BigCount available = Arithmetic::countExercises(*form, *read.operands);
    if (available.count < BigNumbers::fromUnsigned(count.value))
        return BranchResult::alert(
            Arithmetic::exerciseShortage(BigNumbers::text(available.count), count.value));

    const Arithmetic::ExerciseDrawer drawer(*form, std::move(*read.operands));
    std::optional<ExerciseList> exercises = Arithmetic::collectExercises(drawer, context, count.value);
    if (!exercises)
        return BranchResult::stopped();
    BranchResult result;
    for (const Exercise& exercise : *exercises)
        ValueList::append(result.text, exercise.text);
    result.exercises = std::move(exercises);
    return result;
}
