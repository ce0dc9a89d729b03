// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatInfoFile.h"

#include "common/Tags.h"
#include "platform/IniFile.h"

namespace StatInfoFile {

// Only the three known tags get a numbered section; any other tag, including an empty one, yields
// an empty QString, which the caller then uses as the section name.
QString sectionFor(const QString& showingModeTag) {
    if (showingModeTag == ModeTag::range())
        return QStringLiteral("1");
    if (showingModeTag == ModeTag::list())
        return QStringLiteral("2");
    if (showingModeTag == ModeTag::multiDimension())
        return QStringLiteral("3");
    return {};
}

// Only the six flags are filled from the file, so any other StatInfo member keeps the value its
// default construction gives it.
StatInfo read(const QString& path, const QString& section) {
    const IniFile ini(path);
    StatInfo info;
    info.RecordCount = ini.readBool(section, u"RecordCount", false);
    info.RowCount = ini.readBool(section, u"RowCount", false);
    info.MinValue = ini.readBool(section, u"MinValue", false);
    info.MaxValue = ini.readBool(section, u"MaxValue", false);
    info.Average = ini.readBool(section, u"Average", false);
    info.Sum = ini.readBool(section, u"Sum", false);
    return info;
}

SafeFile::Result write(const QString& path, const QString& section, const StatInfo& info) {
    const IniFile ini(path);
    // The key names are the ones read() asks for, so a written section reads back as it was
    // written.
    const std::pair<const char16_t*, bool> keys[] = {
        {u"RecordCount", info.RecordCount}, {u"RowCount", info.RowCount}, {u"MinValue", info.MinValue},
        {u"MaxValue", info.MaxValue},       {u"Average", info.Average},   {u"Sum", info.Sum}};
    // Keys are written in the table's order; the first failing write ends the loop and its result
    // is returned, and the keys after it are not written.
    for (const auto& [key, value] : keys) {
        const SafeFile::Result written = ini.writeBool(section, QStringView(key), value);
        if (!written.ok)
            return written;
    }
    // Reached only when all six writes succeeded.
    return {true, {}};
}

}  // namespace StatInfoFile
