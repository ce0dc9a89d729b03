// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>
#include <QDir>
#include <QString>

// A file of this harness process in the temporary folder, the same path for every input (removed by
// the harness script's temporary folder, or overwritten by the next run).
inline QString fuzzTempFile(const char* name) {
    return QDir::tempPath() +
           QStringLiteral("/zorvane-fuzz-%1-%2").arg(QString::number(::getpid()), QString::fromLatin1(name));
}
