// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// zorvane-cli record OPERATION [options]: the record operations on a record read from standard input.
int runRecordCommand(const QStringList& arguments);  // the arguments after "record"
QString recordUsage();
