// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataOperations.h"

#include "RecordText.h"
#include "StopCheck.h"
#include "platform/TextCodec.h"

namespace DataOperations {

namespace {

// Written after every rebuilt item, the last on a line included.
constexpr std::string_view kItemEnd = "  ";
constexpr std::string_view kLineBreak = "\r\n";

// Rebuilds the record line by line; `write(item)` writes what an item becomes. False when stopped.
template <typename Write>
bool rebuild(std::string_view record, RecordOutput& out, std::stop_token stop, Write&& write) {
    StopCheck check(stop);
    bool stopped = false;
    bool lineWritten = false;
    // A line break goes before each line with at least one item except the first such line, so
    // lines without items vanish and no break trails. With filter, "a  b\r\n\r\nc" removing b
    // gives "a  \r\nc  "; a line whose items all go still starts, leaving an empty line.
    RecordText::forEachLine(record, [&](std::string_view line) {
        bool lineStarted = false;
        RecordText::forEachItem(line, [&](std::string_view item) {
            // The callbacks cannot break out of the walk, so once stopped every later item returns
            // at once; StopCheck is asked only while not yet stopped.
            if (stopped || (stopped = check.stopped()))
                return;
            if (!lineStarted) {
                if (lineWritten)
                    out.append(kLineBreak);
                lineStarted = lineWritten = true;
            }
            write(item);
        });
    });
    return !stopped;
}

std::string utf8(const QString& text) {
    const QByteArray bytes = TextCodec::encodeUtf8(text);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString fromUtf8(const std::string& bytes) {
    return TextCodec::decodeUtf8(bytes);
}

}  // namespace

bool replace(std::string_view record, DataCondition::ReplaceForm form, const DataCondition::Matcher& matcher,
             std::string_view replacement, bool all, RecordOutput& out, std::stop_token stop) {
    // Shared by both paths; once true, later matches are left as they were.
    bool done = false;  // the one replacement of "replaceone" was made
    if (form != DataCondition::ReplaceForm::One) {
        return rebuild(record, out, stop, [&](std::string_view item) {
            if (!done && matcher.matches(item)) {
                out.append(replacement);
                // With `all` false the first replacement sets done; with `all` true it never does.
                done = !all;
            } else {
                out.append(item);
            }
            out.append(kItemEnd);
        });
    }
    // Only the matching items change: copy what lies between them.
    StopCheck check(stop);
    bool stopped = false;
    std::size_t copied = 0;
    RecordText::forEachLine(record, [&](std::string_view line) {
        RecordText::forEachItem(line, [&](std::string_view item) {
            if (done || stopped || (stopped = check.stopped()))
                return;
            if (!matcher.matches(item))
                return;
            // `item` is a view into `record`, so the pointer difference gives its byte offset.
            const auto start = static_cast<std::size_t>(item.data() - record.data());
            out.append(record.substr(copied, start - copied));
            out.append(replacement);
            copied = start + item.size();
            done = !all;
        });
    });
    // The rest after the last replacement, or the whole record when nothing matched, is written
    // even when stopped; the false result says the output is unfinished.
    out.append(record.substr(copied));
    return !stopped;
}

bool filter(std::string_view record, const DataCondition::Matcher& matcher, bool remove, RecordOutput& out,
            std::stop_token stop) {
    return rebuild(record, out, stop, [&](std::string_view item) {
        if (matcher.matches(item) != remove) {
            out.append(item);
            out.append(kItemEnd);
        }
    });
}

Outcome replace(const QString& record, DataCondition::ReplaceForm form, const QString& condition,
                const QString& replacement, bool all, std::stop_token stop) {
    // A refused condition returns its alert before the record is encoded.
    const DataCondition::Parse parse = DataCondition::replaceCondition(form, condition);
    if (!parse.matcher)
        return {std::nullopt, parse.alert};
    const std::string bytes = utf8(record);
    const std::string to = utf8(replacement);
    RecordOutput out;
    // When stopped the Outcome has neither text nor alert.
    if (!replace(bytes, form, *parse.matcher, to, all, out, stop))
        return {};
    return {fromUtf8(out.text()), {}};
}

Outcome filter(const QString& record, DataCondition::FilterKind kind, const QString& condition, bool remove,
               std::stop_token stop) {
    const DataCondition::Parse parse = DataCondition::filterCondition(kind, condition);
    if (!parse.matcher)
        return {std::nullopt, parse.alert};
    const std::string bytes = utf8(record);
    RecordOutput out;
    // Same rule as replace: no text and no alert when stopped.
    if (!filter(bytes, *parse.matcher, remove, out, stop))
        return {};
    return {fromUtf8(out.text()), {}};
}

}  // namespace DataOperations
