// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliExercises.h"
#include "cli/CliMode.h"
#include "common/Tags.h"
#include "engine/arithmetic/ArithmeticForms.h"

namespace {

// Typing U+3000 in a shell is awkward: a layout may write its blank as "()" too.
QString layoutFromArgument(const QString& text) {
    // Every "()" is replaced by the blank character, so for example "()+B" and "(  )+B" differ:
    // only the first is converted.
    QString layout = text;
    layout.replace(QStringLiteral("()"), Arithmetic::blank());
    return layout;
}

// An empty result means success. Any other result is the message to show, and the request fields
// may already be partly filled.
QString fillArithmeticRequest(const CliArguments& arguments, CliOptions& options) {
    if (!arguments.has(QStringLiteral("--type")) || !arguments.has(QStringLiteral("--layout")))
        return QStringLiteral("arithmetic needs --type and --layout");
    const QString type = arguments.value(QStringLiteral("--type"));
    const QString layout = layoutFromArgument(arguments.value(QStringLiteral("--layout")));
    const QStringList layouts = Arithmetic::layoutsOf(type);
    // A type with no layouts is treated as unknown.
    if (layouts.isEmpty())
        return QStringLiteral("unknown --type \"%1\"; one of %2").arg(type, Arithmetic::types().join(u", "));
    if (!layouts.contains(layout))
        return QStringLiteral("--layout \"%1\" is not one of %2: %3").arg(layout, type, layouts.join(u", "));

    const QStringList letters = Arithmetic::operandLetters(layout);
    const QStringList rows = arguments.all(QStringLiteral("--row"));
    // One --row is needed per operand letter, so a layout with letters A and B needs exactly two
    // --row.
    if (rows.size() != letters.size())
        return QStringLiteral("%1 needs %2 --row, for %3")
            .arg(layout)
            .arg(letters.size())
            .arg(letters.join(u", "));
    ArithmeticRequest& request = options.request.arithmetic;
    request.testType = type;
    request.testOption = layout;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A row such as "A;1;99;0" splits into four fields. MIN, MAX and PRECISION are kept as
        // text and not checked here.
        const QStringList fields = rows[i].split(u';');
        if (fields.size() != 4)
            return QStringLiteral("--row takes NAME;MIN;MAX;PRECISION");
        // Rows must come in the layout's letter order. A row named B in the first position is
        // rejected.
        if (fields[0] != letters[i])
            return QStringLiteral("--row %1 is named \"%2\"; %3 wants %4 there")
                .arg(i + 1)
                .arg(fields[0], layout, letters[i]);
        request.valueSet.append(ArithmeticRow{fields[0], fields[1], fields[2], fields[3]});
    }
    return {};
}

QString fillArithmetic(const CliArguments& arguments, CliOptions& options) {
    const QString problem = fillArithmeticRequest(arguments, options);
    // The common exercise flags are processed only after the arithmetic part has succeeded.
    return problem.isEmpty() ? CliExercises::fill(arguments, options) : problem;
}

}  // namespace

// The valued flags combine this mode's three flags with the common exercise flags. The switches
// come only from the exercise flags.
CliMode arithmeticCliMode() {
    return {.name = QStringLiteral("arithmetic"),
            .modeTag = ModeTag::arithmetic(),
            .valuedFlags =
                QStringList{QStringLiteral("--type"), QStringLiteral("--layout"), QStringLiteral("--row")} +
                CliExercises::valuedFlags(),
            .switchFlags = CliExercises::switchFlags(),
            .fill = &fillArithmetic,
            .usage = QStringLiteral(
                "  zorvane-cli arithmetic --type TYPE --layout LAYOUT --row 'NAME;MIN;MAX;PRECISION' ... "
                "(one --row per letter, in the layout's order; the blank (\u3000) may be typed ())\n")};
}
