// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string_view>

#include "RecordOutput.h"

// The record operations: de-duplication, batch newline, removing line breaks and the MD5 conversion.
//
// The kernels work on a record of UTF-8 bytes with CR LF line breaks (see RecordText.h) and write the
// new record to an output, so that the command line can stream records of any size. They check `stop`
// every few thousand items and return false when it was requested (the output is then incomplete and
// must be dropped). The kernels that read the joined record join `record` in place.
namespace RecordRewrite {

struct Md5Options {
    int digits = 16;  // 16: the middle half of the 32-digit form
    bool upperCase = false;
};

bool delRepeat(std::span<char> record, RecordOutput& out, std::stop_token stop = {});
// perLine 0 never breaks a line.
bool addNewline(std::span<char> record, std::uint64_t perLine, RecordOutput& out, std::stop_token stop = {});
bool delNewline(std::string_view record, RecordOutput& out, std::stop_token stop = {});
bool convertToMd5(std::string_view record, Md5Options options, RecordOutput& out, std::stop_token stop = {});

// The same on a whole record text; no value when stopped.
std::optional<QString> withoutDuplicates(const QString& DeletedRecord, std::stop_token stop = {});
std::optional<QString> addNewline(const QString& record, std::uint64_t perLine, std::stop_token stop = {});
std::optional<QString> delNewline(const QString& record, std::stop_token stop = {});
std::optional<QString> convertToMd5(const QString& record, Md5Options options, std::stop_token stop = {});

// The batch newline's count field: the alert when it is empty or exactly "0", else empty.
QString newLineCountAlert(QStringView field);
// The count of a field of digits ("00" is 0); counts beyond the range saturate.
std::uint64_t newLineCount(QStringView field);

}  // namespace RecordRewrite
