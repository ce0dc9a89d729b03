// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliOptions.h"

#include <QRegularExpression>

#include "CliConfigCommand.h"
#include "CliNewLine.h"
#include "cli/CliExercises.h"
#include "cli/CliMode.h"
#include "cli/CliRecord.h"
#include "cli/CliUpgrade.h"
#include "cli/CliVerify.h"
#include "common/ProductInfo.h"

namespace {

// Options that take the next argument as their value, accepted by every mode.
const QStringList kCommonValued = {QStringLiteral("--count"), QStringLiteral("--timeout"),
                                   QStringLiteral("--seed"), QStringLiteral("--certificate")};
// Accepted only by modes with advancedOptions set. For other modes, parseCliArguments rejects them
// as unknown.
const QStringList kAdvancedValued = {QStringLiteral("--exclude-form"), QStringLiteral("--exclude")};
// Switches accepted by every mode.
const QStringList kCommonSwitches = {QStringLiteral("--no-repeat"), QStringLiteral("--feasibility")};
const QStringList kAdvancedSwitches = {QStringLiteral("--add-after")};

// Builds each mode from its factory in this order, which is also the order of the help text. A
// mode whose name comes back empty is dropped, so it can neither be parsed nor appear in the help.
QList<CliMode> modes() {
    QList<CliMode> all;
    for (CliMode (*make)() : {&rangeCliMode, &charsCliMode, &listCliMode, &passwordCliMode, &multiCliMode,
                              &comboCliMode, &arithmeticCliMode, &equationsCliMode}) {
        CliMode mode = make();
        if (!mode.name.isEmpty())
            all.append(mode);
    }
    return all;
}

// Appends the pointer to the help, so every usage error names where to look.
CliParse fail(const QString& message) {
    return CliParse::failure(message + QStringLiteral(" (see zorvane-cli --help)"));
}

// Allows one to nine digits, so toInt cannot overflow: 999999999 is below 2^31 − 1. "007" gives 7;
// an empty string, a sign or a space gives nothing.
std::optional<int> readMilliseconds(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

// Fills the options every mode shares and returns the first problem found, or an empty string. The
// count stays text, defaults to "1" and must be digits only; "0" passes this check.
QString fillCommon(const CliMode& mode, const CliArguments& arguments, CliOptions& options) {
    GenerationRequest& request = options.request;
    request.count = arguments.value(QStringLiteral("--count"), QStringLiteral("1"));
    static const QRegularExpression countPattern(QStringLiteral("^[0-9]+$"));
    if (!countPattern.match(request.count).hasMatch())
        return QStringLiteral("--count takes a whole number");
    // Repeats are allowed unless --no-repeat is given.
    request.allowRepeat = !arguments.isOn(QStringLiteral("--no-repeat"));
    options.feasibility = arguments.isOn(QStringLiteral("--feasibility"));

    // Exclusion and --add-after are read only for modes with advanced options. Other modes never
    // get these flags past the parser.
    if (mode.advancedOptions) {
        if (arguments.has(QStringLiteral("--exclude-form"))) {
            const QString form = arguments.value(QStringLiteral("--exclude-form"));
            // The form is checked as exact text, so "01" or " 1" is refused.
            if (form != u"1" && form != u"2" && form != u"3")
                return QStringLiteral("--exclude-form takes 1, 2 or 3");
            request.advanced.RemoveUse = true;
            request.advanced.RemoveForm = form.toInt();
            request.advanced.RemoveContent = arguments.value(QStringLiteral("--exclude"));
        } else if (arguments.has(QStringLiteral("--exclude"))) {
            return QStringLiteral("--exclude goes with --exclude-form");
        }
        request.advanced.AddAfterRandom = arguments.isOn(QStringLiteral("--add-after"));
    }
    // The value must pass readMilliseconds; a missing --timeout leaves timeoutMs empty.
    if (arguments.has(QStringLiteral("--timeout"))) {
        const auto timeout = readMilliseconds(arguments.value(QStringLiteral("--timeout")));
        if (!timeout)
            return QStringLiteral("--timeout takes milliseconds, a whole number");
        options.timeoutMs = *timeout;
    }
    // The seed is kept as UTF-8 bytes. An explicit empty --seed "" still sets it.
    if (arguments.has(QStringLiteral("--seed")))
        options.seed = arguments.value(QStringLiteral("--seed")).toUtf8();
    // This check must follow the --seed step above: it relies on options.seed already being set to
    // refuse the pair.
    if (arguments.has(QStringLiteral("--certificate"))) {
        // A certificate proves a draw only on a seed nobody could choose.
        if (options.seed)
            return QStringLiteral("--certificate draws a fresh seed of its own; it does not go with --seed");
        options.certificate = arguments.value(QStringLiteral("--certificate"));
        // An explicit empty file name is refused.
        if (options.certificate.isEmpty())
            return QStringLiteral("--certificate needs a file name");
    }
    return {};
}

}  // namespace

// The product's version after the tool's name, with a trailing newline.
QString cliVersion() {
    return QStringLiteral("zorvane-cli ") + ProductInfo::version() + u'\n';
}

namespace {

// Every form of every mode and command, each starting with a line "  zorvane-cli NAME ...".
QString allForms() {
    // Modes come first, then the commands in a fixed order. Each usage text ends with a newline,
    // so the blocks join line by line.
    QString forms;
    for (const CliMode& mode : modes())
        forms += mode.usage;
    forms += recordUsage();
    forms += configUsage();
    forms += upgradeUsage();
    forms += newLineUsage();
    forms += verifyUsage();
    return forms;
}

// One blank line before each form (a line that starts with the tool's name), so that each stands apart
// here and becomes a paragraph of its own in the manual page help2man makes from this text.
QString spacedForms(QString forms) {
    // Only a lead that follows a newline is doubled, so the very first form gets no blank line
    // above it. "  zorvane-cli a\n  zorvane-cli b\n" becomes "  zorvane-cli a\n\n  zorvane-cli
    // b\n". Deeper-indented continuation lines do not match and stay attached.
    forms.replace(QStringLiteral("\n  zorvane-cli "), QStringLiteral("\n\n  zorvane-cli "));
    return forms;
}

// The forms of one mode or command: the blocks of allForms() that start with "  zorvane-cli NAME".
QString formsOf(const QString& name) {
    // Every form line begins with this lead; the word after it is the mode or command name.
    const QString lead = QStringLiteral("  zorvane-cli ");
    QString forms;
    bool taking = false;
    // Blank lines are skipped. A continuation line that does not start with the lead keeps the
    // choice made at the last form line, so record stat's indented lines follow it. For "
    // zorvane-cli record sort ...", the word compared is "record".
    for (const QString& line : allForms().split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(lead))
            taking = line.mid(lead.size()).section(u' ', 0, 0) == name;
        if (taking)
            forms += line + u'\n';
    }
    return forms;
}

// Shared by the common options and by config's notes, so both texts stay the same.
const QString kSeedOption = QStringLiteral("  --seed TEXT           a reproducible random stream\n");
const QString kTimeoutOption =
    QStringLiteral("  --timeout MS          stop after MS milliseconds (exit 3)\n");

// The options every mode accepts, the same set that kCommonValued and kCommonSwitches allow.
QString commonOptions() {
    return QStringLiteral(
               "Common options:\n"
               "  --count N             how many values (default 1)\n"
               "  --no-repeat           every value at most once\n") +
           kTimeoutOption + kSeedOption +
           QStringLiteral(
               "  --feasibility         draw nothing; print 可能结果数：N (\"至多 N（不精确）\" for an upper "
               "bound),\n"
               "                        不重复抽取：可以|不可以|不确定（需要 COUNT，共有|只有|至多 M）, and "
               "for\n"
               "                        passwords 熵：B 位 and 抽取熵：B 位\n"
               "  --certificate FILE    draw on a fresh seed, print its commitment on stderr first, and "
               "write a\n"
               "                        draw certificate to FILE (check it with zorvane-cli verify FILE)\n");
}

// Printed only for modes with advancedOptions in commandUsage; the full usage always prints it.
QString advancedOptions() {
    return QStringLiteral(
        "Where the mode has advanced parameters (range, chars, list, password, multi, combo):\n"
        "  --exclude-form 1|2|3  exclusion: 1 one value, 2 a range \"LOW HIGH\", 3 a list \"a b c\"\n"
        "  --exclude TEXT        what the exclusion form excludes\n"
        "  --add-after           print the exclusion content with the new values on stderr\n");
}

QString outputNote() {
    return QStringLiteral("Output: the values, each followed by two spaces, then a newline.\n");
}

QString recordNote() {
    return QStringLiteral(
        "record: reads a record from stdin (UTF-8; CR LF or LF line breaks; one final line break is\n"
        "  dropped) and writes the new record to stdout with CR LF line breaks, no final newline. A refused\n"
        "  condition exits 1 with its message, before anything is written. record stat writes the\n"
        "  statistics lines instead, each followed by a newline.\n");
}

QString newLineNote() {
    return QStringLiteral(
        "newline: writes the joined text exactly, without a final newline; other bytes pass "
        "unchanged.\n");
}

QString exitCodes() {
    return QStringLiteral(
        "Exit codes: 0 done, 1 the input cannot be generated (message on stderr), 2 usage, 3 stopped by "
        "--timeout.\n");
}

// The two spellings of a help request after a mode or command name.
bool asksForHelp(const QString& argument) {
    return argument == u"--help" || argument == u"-h";
}

}  // namespace

// The full help: the forms spaced apart, then the option lists, the notes and the exit codes.
QString cliUsage() {
    QString usage = QStringLiteral(
        "Usage: zorvane-cli MODE [OPTION]...\n"
        "  or:  zorvane-cli COMMAND [OPTION]...\n"
        "  or:  zorvane-cli --help | --version\n"
        "  or:  zorvane-cli MODE|COMMAND --help   (the usage of that mode or command alone)\n"
        "Draws random values without a window (the modes of the desktop program), and converts,\n"
        "checks and processes records (the commands).\n"
        "\n"
        "Modes and commands:\n");
    usage += spacedForms(allForms());
    usage += u'\n';
    usage += commonOptions();
    usage += advancedOptions();
    usage += u'\n';
    usage += outputNote();
    usage += recordNote();
    usage += newLineNote();
    usage += exitCodes();
    return usage;
}

// Whether a name is known depends on formsOf alone, so a name with no form line gives nothing. The
// mode lookup only decides which notes follow.
std::optional<QString> commandUsage(const QString& name) {
    const QList<CliMode> all = modes();
    const auto mode = std::find_if(all.begin(), all.end(), [&](const CliMode& m) { return m.name == name; });
    QString forms = formsOf(name);
    if (forms.isEmpty())
        return std::nullopt;
    QString notes;
    if (mode != all.end()) {
        // The exercise options are listed once, after the last exercise mode; each of them takes them.
        if (mode->switchFlags.contains(QStringLiteral("--answers")) && !forms.contains(CliExercises::usage()))
            forms += CliExercises::usage();
        // Notes for a mode: the common options, the advanced ones when that mode takes them, then
        // the output note.
        notes =
            commonOptions() + (mode->advancedOptions ? advancedOptions() : QString()) + u'\n' + outputNote();
    } else if (name == u"config") {
        notes = QStringLiteral("Options of a run:\n") + kSeedOption + kTimeoutOption + u'\n' + outputNote();
    } else if (name == u"record") {
        notes = recordNote();
    } else if (name == u"newline") {
        notes = newLineNote();
    }
    // The notes, when there are any, are set off by a blank line; the exit codes always close the
    // text.
    return QStringLiteral("Usage of zorvane-cli %1:\n").arg(name) + spacedForms(forms) +
           (notes.isEmpty() ? QString() : u'\n' + notes) + exitCodes();
}

std::optional<QString> commandHelp(const QStringList& arguments) {
    // A lone argument such as "--help" is answered by parseCliArguments, not here.
    if (arguments.size() < 2)
        return std::nullopt;
    // zorvane-cli help NAME; zorvane-cli NAME --help, and after the operation of record.
    const bool asked = (arguments[0] == u"help" && arguments.size() == 2) || asksForHelp(arguments[1]) ||
                       (arguments[0] == u"record" && arguments.size() >= 3 && asksForHelp(arguments[2]));
    if (!asked)
        return std::nullopt;
    // For "help NAME" the name is the second argument; otherwise it is the first. An unknown name
    // makes commandUsage return nothing, so the normal parse refuses it.
    return commandUsage(arguments[0] == u"help" ? arguments[1] : arguments[0]);
}

// The first argument must be a mode name. Each following argument is either a valued flag with its
// value, or a switch, as the mode and the shared lists allow.
CliParse parseCliArguments(const QStringList& arguments) {
    if (arguments.isEmpty())
        return fail(QStringLiteral("missing mode"));
    // "help" alone counts as a help request here, like --help and -h.
    if (arguments.size() == 1 &&
        (arguments[0] == u"--help" || arguments[0] == u"-h" || arguments[0] == u"help")) {
        CliOptions options;
        options.help = true;
        return {options, {}};
    }
    if (arguments.size() == 1 && arguments[0] == u"--version") {
        CliOptions options;
        options.version = true;
        return {options, {}};
    }
    // Only mode names are accepted at this point; any other first word is refused as an unknown
    // mode.
    const QList<CliMode> all = modes();
    const auto mode =
        std::find_if(all.begin(), all.end(), [&](const CliMode& m) { return m.name == arguments[0]; });
    if (mode == all.end())
        return fail(QStringLiteral("unknown mode \"%1\"").arg(arguments[0]));

    CliArguments parsed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& flag = arguments[i];
        // Valued is tested first, so a flag listed both ways takes a value.
        const bool valued = mode->valuedFlags.contains(flag) || kCommonValued.contains(flag) ||
                            (mode->advancedOptions && kAdvancedValued.contains(flag));
        const bool isSwitch = mode->switchFlags.contains(flag) || kCommonSwitches.contains(flag) ||
                              (mode->advancedOptions && kAdvancedSwitches.contains(flag));
        if (valued) {
            // A valued flag as the last argument is refused. Otherwise the next argument is taken
            // as it is, even when it looks like a flag: "--seed --count" sets the seed to
            // "--count".
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("%1 needs a value").arg(flag));
            // Repeated valued flags are all kept, in order.
            parsed.values[flag].append(arguments[++i]);
        } else if (isSwitch) {
            // A repeated switch counts once.
            parsed.switches.insert(flag);
        } else {
            return fail(QStringLiteral("unknown option \"%1\" for %2").arg(flag, mode->name));
        }
    }

    CliOptions options;
    // The mode tag is set before either fill step, so the mode's fill sees it.
    options.request.modeTag = mode->modeTag;
    // The mode's own fill runs only when the common options passed, so the first problem found is
    // the one reported.
    QString problem = fillCommon(*mode, parsed, options);
    if (problem.isEmpty())
        problem = mode->fill(parsed, options);
    if (!problem.isEmpty())
        return fail(problem);
    return {options, {}};
}
