// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

#include "SafeFile.h"

// INI profile files read and written one key at a time, as Windows profile functions do: every call
// sees the file as it is now (a reading is reused only while the file's size and modification time are
// unchanged); files above 4 MiB, pipes and devices are not read; a missing file, section or key gives the
// default; writing one key keeps every other line, also the keys another instance of the program wrote
// meanwhile (the read and the write hold the folder's save lock). Files are read through TextCodec and
// written as UTF-8 without BOM.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    QString readString(QStringView section, QStringView key, const QString& defaultValue) const;
    // A whole decimal number (sign allowed, blanks around it ignored); anything else gives the default.
    int readInteger(QStringView section, QStringView key, int defaultValue) const;
    // A whole number other than 0 is true, 0 false; "true" and "false" in any case are accepted;
    // anything else gives the default.
    bool readBool(QStringView section, QStringView key, bool defaultValue) const;

    // Why the file cannot be read (its values then read as their defaults); empty when it can be, or when
    // it does not exist.
    QString readProblem() const;

    SafeFile::Result writeString(QStringView section, QStringView key, const QString& value) const;
    SafeFile::Result writeInteger(QStringView section, QStringView key, int value) const;
    // Written as "1" or "0".
    SafeFile::Result writeBool(QStringView section, QStringView key, bool value) const;

private:
    QString path_;
};

// The value parsers behind readInteger and readBool.
namespace IniValue {
std::optional<int> toInteger(QStringView text);
std::optional<bool> toBool(QStringView text);
}  // namespace IniValue
