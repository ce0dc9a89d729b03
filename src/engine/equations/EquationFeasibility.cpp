// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/equations/EquationFeasibility.h"

#include <QCoreApplication>

#include "engine/equations/EquationSetup.h"

namespace {

// Candidates are minimumCoefficient plus multiples of precisionCoefficient. Zero lies among them
// only when the range spans it and -minimum is a multiple of the step. For example, -4 to 4 step 2
// has five candidates but four count; -6 to 2 step 4 (-6, -2, 2) keeps all three.
std::uint64_t nonZeroCount(const CandidateRange& range) {
    if (range.count == 0)
        return 0;
    const Int128 last = range.coefficientAt(range.count - 1);
    if (range.minimumCoefficient > 0 || last < 0)
        return range.count;
    return (-range.minimumCoefficient) % range.precisionCoefficient == 0 ? range.count - 1 : range.count;
}

}  // namespace

namespace EquationFeasibility {

Outcome count(const EquationRequest& request) {
    Outcome outcome;
    const EquationSetupRead read = readEquationSetup(request);
    if (!read.setup) {
        outcome.problem = read.problem;
        return outcome;
    }
    const EquationSetup& setup = *read.setup;
    // The exponent is the number of unknowns, which is also the number of equations. For example,
    // two unknowns with 4 non-zero values and 3 non-zero coefficients each give 4·3²·4·3² = 1,296.
    const auto equations = static_cast<unsigned long>(setup.names.size());
    // Held as a GMP integer because the product overflows 64 bits for even modest ranges.
    mpz_class bound = 1;
    for (size_t j = 0; j < setup.values.size(); ++j) {
        bound *= BigNumbers::fromUnsigned(nonZeroCount(setup.values[j]));
        bound *= BigNumbers::power(BigNumbers::fromUnsigned(nonZeroCount(setup.coefficients[j])), equations);
    }
    outcome.count = BigCount::of(bound, false);
    return outcome;
}

QString systemShortage(const QString& atMost, std::uint64_t requested) {
    return QCoreApplication::translate("EquationFeasibility",
                                       "按当前设置至多只能出%1个不同的方程组，少于方程组数量%2，无法生成！")
        .arg(atMost)
        .arg(requested);
}

}  // namespace EquationFeasibility
