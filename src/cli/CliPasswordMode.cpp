// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMode.h"
#include "common/Tags.h"

namespace {

// Both flags are required. The length is passed on as text, with no check here.
QString fillPassword(const CliArguments& arguments, CliOptions& options) {
    if (!arguments.has(QStringLiteral("--length")) || !arguments.has(QStringLiteral("--classes")))
        return QStringLiteral("password needs --length and --classes");
    GenerationRequest& request = options.request;
    request.randomLength = arguments.value(QStringLiteral("--length"));
    // Every class starts off. Empty entries are skipped and duplicates are harmless:
    // "lower,,lower,digits" turns on Lower and Digits. The first unknown name refuses the whole
    // list.
    PwdOption classes{false, false, false, false};
    // An empty list is passed on: the job reports that no class is chosen.
    const QString list = arguments.value(QStringLiteral("--classes"));
    for (const QString& name : list.split(u',', Qt::SkipEmptyParts)) {
        if (name == u"lower")
            classes.Lower = true;
        else if (name == u"upper")
            classes.Upper = true;
        else if (name == u"digits")
            classes.Digits = true;
        else if (name == u"signs")
            classes.Signs = true;
        else
            return QStringLiteral("--classes takes lower, upper, digits and signs, separated by commas");
    }
    request.passwordOptions = classes;
    return {};
}

}  // namespace

// advancedOptions is true, so password also accepts the exclusion flags and --add-after.
CliMode passwordCliMode() {
    return {
        .name = QStringLiteral("password"),
        .modeTag = ModeTag::password(),
        .valuedFlags = {QStringLiteral("--length"), QStringLiteral("--classes")},
        .advancedOptions = true,
        .fill = &fillPassword,
        .usage = QStringLiteral("  zorvane-cli password --length L --classes lower,upper,digits,signs\n")};
}
