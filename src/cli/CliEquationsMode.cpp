// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliExercises.h"
#include "cli/CliMode.h"
#include "common/Tags.h"

namespace {

// Reads the repeated --unknown and --coef values; the i-th unknown pairs with the i-th coefficient
// by position. It stops at the first malformed entry, and rows read before it are already appended
// to the request.
QString fillEquationsRequest(const CliArguments& arguments, CliOptions& options) {
    const QStringList unknowns = arguments.all(QStringLiteral("--unknown"));
    const QStringList coefficients = arguments.all(QStringLiteral("--coef"));
    if (unknowns.isEmpty())
        return QStringLiteral("equations needs one --unknown and one --coef per unknown");
    if (unknowns.size() != coefficients.size())
        return QStringLiteral("equations needs as many --coef as --unknown (they pair in order)");
    EquationRequest& request = options.request.equations;
    for (const QString& text : unknowns) {
        // The text is split on ';' with empty parts kept. "x;-5;5;0" gives four parts, while a
        // name containing ';' gives more and is refused.
        const QStringList parts = text.split(u';');
        if (parts.size() != 4)
            return QStringLiteral("--unknown takes NAME;MIN;MAX;PRECISION");
        // The name is only checked for whitespace; no other character is refused here.
        for (const QChar c : parts[0]) {
            if (c.isSpace())
                return QStringLiteral("--unknown NAME holds no spaces");
        }
        request.unknowns.append({parts[0], parts[1], parts[2], parts[3]});
    }
    for (const QString& text : coefficients) {
        const QStringList parts = text.split(u';');
        if (parts.size() != 3)
            return QStringLiteral("--coef takes MIN;MAX;PRECISION");
        // Minimum, maximum and precision stay text; nothing here checks that they are numbers.
        request.coefficients.append({parts[0], parts[1], parts[2]});
    }
    return {};
}

// Mode-specific checks run first, and the shared exercise options are read only when they pass, so
// exactly one error is reported.
QString fillEquations(const CliArguments& arguments, CliOptions& options) {
    const QString problem = fillEquationsRequest(arguments, options);
    return problem.isEmpty() ? CliExercises::fill(arguments, options) : problem;
}

}  // namespace

// The valued and switch flags are this mode's own plus the shared exercise ones, so the shared
// ones are accepted by name too.
CliMode equationsCliMode() {
    return {
        .name = QStringLiteral("equations"),
        .modeTag = ModeTag::equations(),
        .valuedFlags =
            QStringList{QStringLiteral("--unknown"), QStringLiteral("--coef")} + CliExercises::valuedFlags(),
        .switchFlags = CliExercises::switchFlags(),
        .fill = &fillEquations,
        .usage = QStringLiteral(
                     "  zorvane-cli equations --unknown 'NAME;MIN;MAX;PRECISION' --coef 'MIN;MAX;PRECISION' "
                     "...\n"
                     "                       (one --unknown and one --coef per unknown, paired in order;\n"
                     "                       the systems are always distinct)\n") +
                 CliExercises::usage()};
}
