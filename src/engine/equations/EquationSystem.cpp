// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/equations/EquationSystem.h"

#include <algorithm>
#include <optional>

#include "common/NumberText.h"
#include "engine/equations/WideInteger.h"

namespace EquationText {

namespace {

// The number-to-text rule's significant digits. formatWide rounds wide sums to this many so that
// they can be written the way narrow ones are.
constexpr int kSignificantDigits = 15;

// Flips only the sign of the coefficient and keeps the scale, so -2.50 becomes 2.50 with the same
// digits.
Decimal negated(const Decimal& value) {
    return Decimal::fromParts(-value.coefficient(), value.scale());
}

// The sum of coefficient × value over the unknowns as coefficient × 10^-scale, in 128 bits when it
// fits on the way; no value when some step would leave them.
std::optional<Int128> narrowSum(const EquationInfo& info, int equation, int scale) {
    // Each term is brought to the common scale by multiplying by 10^(scale − its own scale). The
    // shift is never negative, because the caller takes scale as the largest scale sum. Example:
    // 1.5 × 2 (scales 1 and 0) at scale 2 gives 15 × 2 × 10 = 300, that is 3.00.
    Int128 sum = 0;
    for (int j = 0; j < info.ECount; ++j) {
        const Decimal& c = info.xa[j][equation];
        const Decimal& v = info.k[j];
        Int128 term = 0;
        if (__builtin_mul_overflow(c.coefficient(), v.coefficient(), &term))
            return std::nullopt;
        const int shift = scale - c.scale() - v.scale();
        // 10^38 is the largest power of ten below the signed 128-bit limit, so a larger shift
        // cannot fit and the sum goes to the wide path.
        if (shift > 38 || __builtin_mul_overflow(term, DecimalDigits::powerOfTen(shift), &term))
            return std::nullopt;
        if (__builtin_add_overflow(sum, term, &sum))
            return std::nullopt;
    }
    return sum;
}

// The same sum as narrowSum but without a bound, used when narrowSum gives no value. The result is
// again coefficient × 10^-scale.
WideInteger wideSum(const EquationInfo& info, int equation, int scale) {
    WideInteger sum;
    for (int j = 0; j < info.ECount; ++j) {
        const Decimal& c = info.xa[j][equation];
        const Decimal& v = info.k[j];
        const WideInteger term = WideInteger(c.coefficient()) * WideInteger(v.coefficient());
        sum = sum + term.timesPowerOfTen(scale - c.scale() - v.scale());
    }
    return sum;
}

// Rounds a wide value to the significant digits of the number-to-text rule (half away from zero, as
// the rule does) so that it can be written by it.
QString formatWide(const WideInteger& value, int scale) {
    const QString digits = value.magnitudeDigits();
    // Positive when the magnitude has more than 15 digits. Each dropped digit lowers the scale by
    // one, so the value keeps its size.
    const int dropped = static_cast<int>(digits.size()) - kSignificantDigits;
    Int128 kept = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(digits.size(), kSignificantDigits); ++i)
        kept = kept * 10 + (digits[i].unicode() - u'0');
    // The magnitude is rounded before the sign is applied, which makes the rounding half away from
    // zero. Example: with 20 digits, the 16th digit decides, five digits are dropped and the scale
    // falls by 5.
    if (dropped > 0) {
        if (digits[kSignificantDigits] >= u'5')
            ++kept;
        scale -= dropped;
    }
    return NumberText::format(value.isNegative() ? -kept : kept, scale);
}

}  // namespace

// Worked example: coefficients 1, -1, 2 and -0.5 on x, y, z and w give "x-y+2z-0.5w". A zero
// coefficient takes the non-negative branch and is written as a term like any other.
void appendTerm(QString& equation, const Decimal& coefficient, const QString& name, bool first) {
    static const Decimal one = Decimal::fromInteger(1);
    static const Decimal minusOne = Decimal::fromInteger(-1);
    if (coefficient == one) {
        if (!first)
            equation.append(u'+');
    } else if (coefficient == minusOne) {
        equation.append(u'-');
    } else if (!coefficient.isNegative()) {
        if (!first)
            equation.append(u'+');
        equation.append(NumberText::format(coefficient));
    } else {
        // The magnitude after the sign: the same text as the negative number itself.
        equation.append(u'-');
        equation.append(NumberText::format(negated(coefficient)));
    }
    equation.append(name);
}

// The common scale is the largest sum of coefficient scale and value scale, so every product is a
// whole multiple of 10^-scale. The 128-bit path is tried first, and the wide one is used only when
// some step would overflow.
QString rightHandSide(const EquationInfo& info, int equation) {
    int scale = 0;
    for (int j = 0; j < info.ECount; ++j)
        scale = std::max(scale, info.xa[j][equation].scale() + info.k[j].scale());
    if (const std::optional<Int128> sum = narrowSum(info, equation, scale))
        return NumberText::format(*sum, scale);
    return formatWide(wideSum(info, equation, scale), scale);
}

QString writeSystem(const EquationInfo& info) {
    QString system;
    // Equation e takes column e of every unknown's coefficients, because xa is indexed by unknown
    // first.
    for (int e = 0; e < info.ECount; ++e) {
        if (e > 0)
            system.append(QChar(kEquationSeparator));
        for (int j = 0; j < info.ECount; ++j)
            appendTerm(system, info.xa[j][e], info.kName[j], j == 0);
        system.append(u'=');
        system.append(rightHandSide(info, e));
    }
    return system;
}

QString writeSolution(const EquationInfo& info) {
    QString solution;
    // kName and k are read at the same index j, so their row orders must match.
    for (int j = 0; j < info.ECount; ++j) {
        if (j > 0)
            solution.append(QChar(kEquationSeparator));
        solution.append(info.kName[j]);
        solution.append(u'=');
        solution.append(NumberText::format(info.k[j]));
    }
    return solution;
}

}  // namespace EquationText
