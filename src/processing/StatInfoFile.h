// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "RecordStat.h"
#include "platform/SafeFile.h"

// statinfo.ini: the six statistics choices per mode window that was showing ("1" range, "2" list,
// "3" multi-dimension, the empty name for any other). Missing keys read as false.
namespace StatInfoFile {

QString sectionFor(const QString& showingModeTag);
// The six booleans of the section (Way stays 1).
StatInfo read(const QString& path, const QString& section);
SafeFile::Result write(const QString& path, const QString& section, const StatInfo& info);

}  // namespace StatInfoFile
