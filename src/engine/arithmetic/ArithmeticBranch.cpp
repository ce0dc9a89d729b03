// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ValueList.h"
#include "engine/AdvancedParams.h"
#include "engine/Branches.h"
#include "engine/Count.h"
#include "engine/arithmetic/ArithmeticExercise.h"

namespace {

// The window offers only the layouts of a type and sets the grid to the layout's rows; a request that
// holds anything else is refused with a message rather than read by position.
QString formProblem(const ArithmeticRequest& request, const std::optional<Arithmetic::Form>& form) {
    if (!form)
        return QStringLiteral("题目类型与填空选项不匹配！");
    const QStringList letters = Arithmetic::operandLetters(form->layout);
    if (request.valueSet.size() != letters.size())
        return QStringLiteral("取值设置的行数与填空选项不符！");
    return {};
}

// The number of exercises. Zero is allowed: the window does not reject it, and the result is empty.
Checked<std::uint64_t> readExerciseCount(const QString& text) {
    if (!text.isEmpty() && text.count(u'0') == text.size())
        return {};
    return readCount(text);
}

}  // namespace

BranchResult runArithmeticBranch(const GenerationRequest& request, const DrawContext& context) {
    const ArithmeticRequest& arithmetic = request.arithmetic;
    const auto form = Arithmetic::findForm(arithmetic.testType, arithmetic.testOption);
    if (const QString problem = formProblem(arithmetic, form); !problem.isEmpty())
        return BranchResult::alert(problem);
    Arithmetic::OperandsRead read = Arithmetic::readOperands(arithmetic.valueSet);
    if (!read.operands)
        return BranchResult::alert(read.problem);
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
                return BranchResult::alert(u'【' + arithmetic.valueSet[qsizetype(i)].name + u'】' +
                                           QStringLiteral("除法题目的取值范围不能只有0！"));
        }
    }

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
