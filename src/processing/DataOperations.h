// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <stop_token>
#include <string_view>

#include "DataCondition.h"
#include "RecordOutput.h"

// Replacing and filtering items of the record. Like the record operations they work on UTF-8 bytes
// with CR LF line breaks, write to an output and return false when stopped.
namespace DataOperations {

// Replace with the form "指定随机数": the matching items (the first one unless `all`) become
// `replacement`; everything else, line breaks and spacing included, stays as it was. The other forms
// rebuild the record line by line: each line with items writes them, or the replacement for a
// matching one, each followed by two spaces; lines without items write nothing; CR LF between lines.
bool replace(std::string_view record, DataCondition::ReplaceForm form, const DataCondition::Matcher& matcher,
             std::string_view replacement, bool all, RecordOutput& out, std::stop_token stop = {});

// Keeps the items that satisfy the condition (or, with `remove`, those that do not), line by line as
// the rebuilding replace does: a line whose items all go leaves an empty line.
bool filter(std::string_view record, const DataCondition::Matcher& matcher, bool remove, RecordOutput& out,
            std::stop_token stop = {});

// The same on a whole record text. `alert` is set and no text is given when the condition is refused;
// neither when stopped.
struct Outcome {
    std::optional<QString> text;
    QString alert;
};
Outcome replace(const QString& record, DataCondition::ReplaceForm form, const QString& condition,
                const QString& replacement, bool all, std::stop_token stop = {});
Outcome filter(const QString& record, DataCondition::FilterKind kind, const QString& condition, bool remove,
               std::stop_token stop = {});

}  // namespace DataOperations
