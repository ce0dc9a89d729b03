// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// zorvane-cli newline [--double]: the newline conversion tool on standard input.
int runNewLineCommand(const QStringList& arguments);  // the arguments after "newline"
QString newLineUsage();
