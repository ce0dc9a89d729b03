// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMode.h"
#include "common/Tags.h"

namespace {

// Rows of --dim (or --group): type and repeat mark must be among the grid's choices.
QString readRows(const QStringList& texts, const QString& flag, PartList& rows) {
    // Only these five row types are accepted; the grid's choices are the reference.
    const QStringList types = {PartTypeTexts::range(), PartTypeTexts::list(), PartTypeTexts::password(),
                               PartTypeTexts::numbering(), PartTypeTexts::fixed()};
    // An empty repeat mark is accepted alongside allowed and refused.
    const QStringList repeats = {PartTypeTexts::repeatAllowed(), PartTypeTexts::repeatRefused(), QString()};
    // Stops at the first bad row. Rows before it are already appended to `rows`.
    for (const QString& text : texts) {
        const std::optional<PartEntry> row = PartEntry::fromRowText(text);
        if (!row)
            return flag + QStringLiteral(" takes TYPE|DETAIL|REPEAT");
        if (!types.contains(row->Type))
            return flag + QStringLiteral(" type must be one of ") + types.join(u',');
        if (!repeats.contains(row->Repeat))
            return flag + QStringLiteral(" repeat mark must be 允许, 不允许 or empty");
        rows.append(*row);
    }
    return {};
}

QString fillMulti(const CliArguments& arguments, CliOptions& options) {
    if (!arguments.has(QStringLiteral("--dim")))
        return QStringLiteral("multi needs at least one --dim");
    MultiDimensionRequest& dimensions = options.request.dimensions;
    const QString problem =
        readRows(arguments.all(QStringLiteral("--dim")), QStringLiteral("--dim"), dimensions.rows);
    if (!problem.isEmpty())
        return problem;
    // Compared as text, so "01" or " 1" is refused. An absent --format means 1.
    const QString format = arguments.value(QStringLiteral("--format"), QStringLiteral("1"));
    if (format != u"1" && format != u"2" && format != u"3")
        return QStringLiteral("--format takes 1, 2 or 3");
    // The custom texts apply only to format 3, so giving any of them with another format is an
    // error rather than being ignored.
    const bool customTexts = arguments.has(QStringLiteral("--prefix")) ||
                             arguments.has(QStringLiteral("--separator")) ||
                             arguments.has(QStringLiteral("--suffix"));
    if (customTexts && format != u"3")
        return QStringLiteral("--prefix, --separator and --suffix go with --format 3");
    // Texts left out keep the window's custom defaults "(", "," and ")".
    const auto text = [&](const QString& flag, const QString& fallback) {
        // A repeated flag keeps its last value, as CliArguments::value does.
        return arguments.has(flag) ? arguments.all(flag).constLast() : fallback;
    };
    dimensions.format =
        PartType::forChoice(format.toInt(), text(QStringLiteral("--prefix"), QStringLiteral("(")),
                            text(QStringLiteral("--separator"), QStringLiteral(",")),
                            text(QStringLiteral("--suffix"), QStringLiteral(")")));
    return {};
}

// Combo rows use the same reader as multi. The format is always the joined one, and combo has no
// flags to change it.
QString fillCombo(const CliArguments& arguments, CliOptions& options) {
    if (!arguments.has(QStringLiteral("--group")))
        return QStringLiteral("combo needs at least one --group");
    // Set before the rows are read, so it holds even when reading fails.
    options.request.dimensions.format = PartType::joined();
    return readRows(arguments.all(QStringLiteral("--group")), QStringLiteral("--group"),
                    options.request.dimensions.rows);
}

}  // namespace

// Advanced options are on, so multi also takes --exclude-form, --exclude and --add-after.
CliMode multiCliMode() {
    return {.name = QStringLiteral("multi"),
            .modeTag = ModeTag::multiDimension(),
            .valuedFlags = {QStringLiteral("--dim"), QStringLiteral("--format"), QStringLiteral("--prefix"),
                            QStringLiteral("--separator"), QStringLiteral("--suffix")},
            .advancedOptions = true,
            .fill = &fillMulti,
            .usage = QStringLiteral(
                "  zorvane-cli multi --dim 'TYPE|DETAIL|REPEAT' ... [--format 1|2|3]\n"
                "                    [--prefix T --separator T --suffix T]   (with --format 3)\n"
                "      TYPE: 范围类型 (DETAIL min;max;precision), 列举类型 (0;a b c or "
                "1;line//newline//line),\n"
                "            密码类型 (length;Lower,Upper,Number,Sign), 编号 (数字; or 自定义;a b c), "
                "固定值 (the text)\n"
                "      REPEAT: 允许, 不允许 or empty; --format 1 (a,b,c), 2 a-b-c, 3 custom\n")};
}

// The combination mode shares the row reader; its mode is defined in CliComboMode.cpp.
CliMode comboCliModeFromMulti() {
    // Only --group is its own flag; advanced options are accepted as in multi.
    return {.name = QStringLiteral("combo"),
            .modeTag = ModeTag::combination(),
            .valuedFlags = {QStringLiteral("--group")},
            .advancedOptions = true,
            .fill = &fillCombo,
            .usage = QStringLiteral(
                "  zorvane-cli combo --group 'TYPE|DETAIL|REPEAT' ...   (rows as for multi)\n")};
}
