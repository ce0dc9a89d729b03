// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/Exercise.h"

// A printable worksheet: the exercises of one generation with room to write, then their answer key.
struct Worksheet {
    enum class Kind {
        Arithmetic,  // one line per exercise; each blank widened to leave room for the answer
        Equations,   // one line per equation of a system, then room for the working
    };

    QString title;
    int columns = 3;
    Kind kind = Kind::Arithmetic;
    ExerciseList exercises;

    static constexpr int kMinColumns = 1;
    static constexpr int kMaxColumns = 6;
    static constexpr int kDefaultColumns = 3;
    // The titles offered until the user types another.
    static QString defaultTitle(Kind kind) {
        return kind == Kind::Equations ? QCoreApplication::translate("Worksheet", "方程组练习")
                                       : QCoreApplication::translate("Worksheet", "口算练习");
    }
};
