// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>

#include "cli/CliMode.h"
#include "common/Tags.h"

namespace {

// One to three digits, then at most 255. "007" gives 7; "256" and "0001" give nothing.
std::optional<int> readSmallNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (!digits.match(text).hasMatch() || text.toInt() > 255)
        return std::nullopt;
    return text.toInt();
}

// Min and max are required and stay text for the engine to check. The precision defaults to "1".
QString fillRange(const CliArguments& arguments, CliOptions& options) {
    if (!arguments.has(QStringLiteral("--min")) || !arguments.has(QStringLiteral("--max")))
        return QStringLiteral("range needs --min and --max");
    GenerationRequest& request = options.request;
    request.smallValue = arguments.value(QStringLiteral("--min"));
    request.bigValue = arguments.value(QStringLiteral("--max"));
    request.precision = arguments.value(QStringLiteral("--precision"), QStringLiteral("1"));
    if (arguments.has(QStringLiteral("--zero-fill"))) {
        // The value must split into exactly two parts on ':'. "3:2" sets Front 3 and Behind 2,
        // while "3" and "1:2:3" are refused.
        const QStringList parts = arguments.value(QStringLiteral("--zero-fill")).split(u':');
        const auto front = parts.size() == 2 ? readSmallNumber(parts[0]) : std::nullopt;
        const auto behind = parts.size() == 2 ? readSmallNumber(parts[1]) : std::nullopt;
        if (!front || !behind)
            return QStringLiteral("--zero-fill takes FRONT:BEHIND, two whole numbers up to 255");
        // The zero-fill step is turned on only when --zero-fill is given and both numbers are
        // valid.
        request.advanced.AddZeroUse = true;
        request.advanced.Front = *front;
        request.advanced.Behind = *behind;
    }
    return {};
}

// Both ends of the character range are required. characterSubMode marks the request as chars,
// since this mode shares the range tag.
QString fillChars(const CliArguments& arguments, CliOptions& options) {
    if (!arguments.has(QStringLiteral("--from")) || !arguments.has(QStringLiteral("--to")))
        return QStringLiteral("chars needs --from and --to");
    options.request.characterSubMode = true;
    options.request.smallChar = arguments.value(QStringLiteral("--from"));
    options.request.bigChar = arguments.value(QStringLiteral("--to"));
    return {};
}

// Exactly one source is required: having both or neither gives the same refusal.
QString fillList(const CliArguments& arguments, CliOptions& options) {
    const bool items = arguments.has(QStringLiteral("--items"));
    const bool file = arguments.has(QStringLiteral("--lines-file"));
    if (items == file)
        return QStringLiteral("list needs either --items or --lines-file");
    options.request.randomItem = arguments.value(QStringLiteral("--items"));
    // useRows tells the request to take its items from the file named in linesFile.
    options.request.useRows = file;
    options.linesFile = arguments.value(QStringLiteral("--lines-file"));
    return {};
}

}  // namespace

CliMode rangeCliMode() {
    return {.name = QStringLiteral("range"),
            .modeTag = ModeTag::range(),
            .valuedFlags = {QStringLiteral("--min"), QStringLiteral("--max"), QStringLiteral("--precision"),
                            QStringLiteral("--zero-fill")},
            .advancedOptions = true,
            .fill = &fillRange,
            .usage = QStringLiteral(
                "  zorvane-cli range --min X --max Y [--precision P] [--zero-fill FRONT:BEHIND]\n")};
}

// Uses the range tag; fillChars sets characterSubMode, which is what sets it apart from range.
CliMode charsCliMode() {
    return {.name = QStringLiteral("chars"),
            .modeTag = ModeTag::range(),
            .valuedFlags = {QStringLiteral("--from"), QStringLiteral("--to")},
            .advancedOptions = true,
            .fill = &fillChars,
            .usage = QStringLiteral("  zorvane-cli chars --from C --to C\n")};
}

CliMode listCliMode() {
    return {.name = QStringLiteral("list"),
            .modeTag = ModeTag::list(),
            .valuedFlags = {QStringLiteral("--items"), QStringLiteral("--lines-file")},
            .advancedOptions = true,
            .fill = &fillList,
            .usage = QStringLiteral("  zorvane-cli list (--items \"a b c\" | --lines-file FILE)\n")};
}
