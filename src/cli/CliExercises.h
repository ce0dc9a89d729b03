// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "cli/CliMode.h"
#include "engine/Exercise.h"

// The options the exercise modes (arithmetic, equations) share: the answer line and the worksheet.
namespace CliExercises {

QStringList valuedFlags();  // --worksheet FILE, --columns N, --title TEXT
QStringList switchFlags();  // --answers

// Reads those options into `options`; a one-line usage error, or empty.
QString fill(const CliArguments& arguments, CliOptions& options);

// The usage lines of those options.
QString usage();

// Writes the worksheet of `exercises` to options.worksheetFile; the exit code (a message on stderr
// when the file cannot be written).
int writeWorksheet(const CliOptions& options, const ExerciseList& exercises);

// From now on Qt's own debug, information and warning messages are dropped; critical and fatal ones
// still reach stderr.
void keepQtQuiet();

}  // namespace CliExercises
