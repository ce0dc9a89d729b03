// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One data row of the operand grid `valueset`: the operand's letter and its range, as typed.
struct ArithmeticRow {
    QString name;       // column 0: "a", "b" or "c"
    QString minimum;    // column 1
    QString maximum;    // column 2
    QString precision;  // column 3

    friend bool operator==(const ArithmeticRow&, const ArithmeticRow&) = default;
};

// The arithmetic mode part of a generation request. The number of exercises (`testcount`) travels in
// GenerationRequest::count and the newline switch in GenerationRequest::newlineRecord.
struct ArithmeticRequest {
    QString testType;               // testtype: "加法", "减法（非负）", …
    QString testOption;             // testoption: the layout, for example "a+b=(　)"
    QList<ArithmeticRow> valueSet;  // valueset: one row per operand, in the order of the layout's letters

    friend bool operator==(const ArithmeticRequest&, const ArithmeticRequest&) = default;
};
