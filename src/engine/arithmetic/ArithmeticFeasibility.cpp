// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arithmetic/ArithmeticFeasibility.h"

#include <QCoreApplication>

#include "engine/arithmetic/ArithmeticExercise.h"

namespace Arithmetic {

namespace {

// The most combinations countExercises() will go through one by one to test a condition; with more
// than this it returns the plain product as an upper bound.
constexpr std::uint64_t kWalked = std::uint64_t{1} << 20;

// The candidates of a range that denote a value other than 0.
std::uint64_t nonZeroCount(const OperandRange& range, int scale) {
    // A range wholly above or wholly below 0 has no zero candidate, so every candidate counts.
    if (range.minimum > 0 || range.maximum < 0)
        return range.count;
    // A step of 0 belongs to a single candidate, so the count is either 0 or all, judged on the
    // value its text denotes.
    if (range.step == 0)
        return denotedValue(range, range.minimum, scale) == 0 ? 0 : range.count;
    // Here minimum ≤ 0 ≤ maximum, and 0 is a candidate exactly when −minimum is a multiple of the
    // step: minimum −8 and step 4 reach 0 (count − 1), while minimum −6 and step 4 give −6, −2, 2,
    // 6 (count kept).
    return (-range.minimum) % range.step == 0 ? range.count - 1 : range.count;
}

}  // namespace

// The checks run in order (form, row count, operands); the first that fails fills `problem` and
// returns with the later fields left empty.
Prepared prepare(const ArithmeticRequest& request) {
    Prepared prepared;
    prepared.form = findForm(request.testType, request.testOption);
    // The window offers only the layouts of a type and sets the grid to the layout's rows; a request
    // that holds anything else is refused with a message rather than read by position.
    if (!prepared.form) {
        prepared.problem = QCoreApplication::translate("ArithmeticFeasibility", "题目类型与填空选项不匹配！");
        return prepared;
    }
    // Rows are later matched to letters by position, so their number must equal the layout's
    // letters.
    if (request.valueSet.size() != operandLetters(prepared.form->layout).size()) {
        prepared.problem =
            QCoreApplication::translate("ArithmeticFeasibility", "取值设置的行数与填空选项不符！");
        return prepared;
    }
    OperandsRead read = readOperands(request.valueSet);
    if (!read.operands) {
        prepared.problem = read.problem;
        return prepared;
    }
    prepared.operands = std::move(read.operands);
    return prepared;
}

BigCount countExercises(const Form& form, const Operands& operands) {
    const auto& ranges = operands.ranges;
    // Only the first three ranges count, as draw() also uses no more than three.
    const size_t n = std::min<size_t>(ranges.size(), 3);
    mpz_class product = 1;
    std::uint64_t combinations = 1;
    bool textsExact = true;
    for (size_t i = 0; i < n; ++i) {
        const std::uint64_t values =
            form.division ? nonZeroCount(ranges[i], operands.scale) : ranges[i].count;
        product *= BigNumbers::fromUnsigned(values);
        // Saturating product: once the next multiplication would pass kWalked, the value is pinned
        // at kWalked + 1 and never overflows. For example, 2000 × 1000 = 2,000,000 > 1,048,576
        // gives kWalked + 1. A zero count makes it 0.
        combinations = values != 0 && combinations > kWalked / values ? kWalked + 1 : combinations * values;
        textsExact = textsExact && ranges[i].exactText;
    }
    // Without a condition, every combination is an exercise; the product is exact unless some
    // texts may coincide.
    if (form.condition == Condition::None)
        return BigCount::of(product, textsExact);
    if (combinations > kWalked)
        return BigCount::of(product, false);

    std::uint64_t meeting = 0;
    std::array<Int128, 3> values{};
    std::array<std::uint64_t, 3> index{};
    const auto valueAt = [&](size_t i) {
        return denotedValue(ranges[i], ranges[i].minimum + static_cast<Int128>(index[i]) * ranges[i].step,
                            operands.scale);
    };
    // Goes through every combination and counts those a draw could return: no zero operand for
    // division, and the condition met.
    for (;;) {
        bool usable = true;
        for (size_t i = 0; i < n; ++i) {
            values[i] = valueAt(i);
            usable = usable && !(form.division && values[i] == 0);
        }
        if (usable && meets(form.condition, values, operands.scale))
            ++meeting;
        // Odometer step: index[0] turns fastest and each wrap carries into the next row. Counts 2
        // and 3 go (0,0), (1,0), (0,1) … (1,2); after the last one every index wraps and i reaches
        // n.
        size_t i = 0;
        while (i < n && ++index[i] == ranges[i].count)
            index[i++] = 0;
        if (i == n)
            break;
    }
    return BigCount::of(meeting, textsExact);
}

// `available` arrives as text because the count may exceed 64 bits.
QString exerciseShortage(const QString& available, std::uint64_t requested) {
    return QCoreApplication::translate("ArithmeticFeasibility",
                                       "按当前设置只能出%1道不同的题目，少于题目数量%2，无法生成！")
        .arg(available)
        .arg(requested);
}

}  // namespace Arithmetic
