// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "GenerationRequest.h"

// What a request allows before anything is drawn: how many different results it can give, whether
// its count can be met without repeats, and for passwords the entropy. Counts are exact integers of
// any size, carried as decimal digits; where counting exactly would mean drawing, the figure is an
// upper bound and `exact` is false.
struct Feasibility {
    enum class Verdict { Yes, No, Unknown };

    QString problem;  // non-empty: the request cannot be read; the message the job would show
    QString count = QStringLiteral("0");  // the number of different results (an upper bound when !exact)
    bool exact = true;
    double log2Count = 0;  // log2 of count; 0 for a count of 0
    // The count asked for, when readable. Arithmetic exercises and equation systems are always
    // distinct, so for them the no-repeat verdict judges the request as it stands.
    std::optional<std::uint64_t> requested;
    // The most values one request can take without repeats: `count`, or less where a part of a
    // multi-part result must itself not repeat.
    QString available = QStringLiteral("0");
    Verdict noRepeat = Verdict::Unknown;
    // Passwords: log2 of the count, and the entropy of the draw itself (a class first, each alike,
    // then a character of it), which is lower when the classes differ in size.
    std::optional<double> entropyBits;
    std::optional<double> drawEntropyBits;

    bool ok() const { return problem.isEmpty(); }
};

namespace FeasibilityCheck {

// The request's feasibility; cheap for every request a window can hold (no draw, bounded counting).
Feasibility assess(const GenerationRequest& request);

// The lines zorvane-cli prints and the windows show: "可能结果数：…", "不重复抽取：…", "熵：… 位".
// `maxDigits` > 0 writes longer counts as "约 m×10^e（n 位数）".
QStringList lines(const Feasibility& feasibility, int maxDigits = 0);

}  // namespace FeasibilityCheck
