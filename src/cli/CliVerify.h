// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// zorvane-cli verify FILE [--timeout MS]: checks a draw certificate. Prints "verified" and returns 0
// only when its commitment and its result both match; otherwise says on stderr which part disagrees
// and returns 1 (2 for a usage error, 3 when --timeout stopped the new draw).
int runVerifyCommand(const QStringList& arguments);
QString verifyUsage();
