// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One exercise as drawn, kept together with its answer so that an answer key never has to read the
// printed text again.
struct Exercise {
    QString text;      // the exercise with its blanks: 3+(　)=7, or a system of equations
    QString filled;    // the same with every blank filled (3+(4)=7), or the system followed by its solution
    QString solution;  // a system's solution, x=2，y=-1; empty for the arithmetic exercises

    // What an answer key shows for the exercise: the solution of a system, else the filled exercise.
    QString key() const { return solution.isEmpty() ? filled : solution; }

    friend bool operator==(const Exercise&, const Exercise&) = default;
};

using ExerciseList = QList<Exercise>;
