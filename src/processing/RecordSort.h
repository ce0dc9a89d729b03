// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <span>
#include <stop_token>

#include "RecordOutput.h"

// Sorting the record's items ("sort" of the data job).
namespace RecordData {

enum class SortKey {
    Number,  // "number" (按数值排序): exact decimal values; items that are no numbers follow the
             // numbers, in the order of their UTF-16 code units
    Value    // "value" (按字符排序): the user's locale rules, letter case ignored
};
std::optional<SortKey> sortKeyFromName(QStringView name);

// The items of the joined record sorted ascending (sortedAscending) or descending (sortedDescending, the
// ascending result reversed as a whole), in the canonical layout: each item followed by two spaces, on
// one line. A record without items is returned as it is.
QString sortedAscending(QString recordgroup, SortKey xsortway);
QString sortedDescending(QString recordgroup, SortKey xsortway);

// The same on the record's UTF-8 bytes, which are joined in place; the result goes to `out` as it is
// written. The command line sorts a record it holds only once this way. False when stopped or when the
// output could not be written.
bool sortRecord(std::span<char> record, SortKey key, bool descending, RecordOutput& out,
                std::stop_token stop = {});

}  // namespace RecordData
