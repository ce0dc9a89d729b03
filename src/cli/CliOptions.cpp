#include "CliOptions.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "common/Tags.h"
#include "engine/AdvancedParams.h"

namespace {

struct ModeFlags {
    QString tag;
    QSet<QString> valued;  // flags that take a value
    QSet<QString> switches;
};

const QSet<QString> kCommonValued = {QStringLiteral("--count"), QStringLiteral("--exclude-form"),
                                     QStringLiteral("--exclude"), QStringLiteral("--timeout"),
                                     QStringLiteral("--seed")};
const QSet<QString> kCommonSwitches = {QStringLiteral("--no-repeat"), QStringLiteral("--add-after")};

std::optional<ModeFlags> modeFlags(const QString& mode) {
    if (mode == u"range")
        return ModeFlags{ModeTag::range(),
                         {QStringLiteral("--min"), QStringLiteral("--max"), QStringLiteral("--precision"),
                          QStringLiteral("--zero-fill")},
                         {}};
    if (mode == u"chars")
        return ModeFlags{ModeTag::range(), {QStringLiteral("--from"), QStringLiteral("--to")}, {}};
    if (mode == u"list")
        return ModeFlags{ModeTag::list(), {QStringLiteral("--items"), QStringLiteral("--lines-file")}, {}};
    return std::nullopt;
}

CliParse fail(const QString& message) {
    CliParse parse;
    parse.usageError = message + QStringLiteral(" (see zorvane-cli --help)");
    return parse;
}

std::optional<int> readNonNegative(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

}  // namespace

QString cliUsage() {
    return QStringLiteral(
        "Usage:\n"
        "  zorvane-cli range --min X --max Y [--precision P] [--zero-fill FRONT:BEHIND] [common options]\n"
        "  zorvane-cli chars --from C --to C [common options]\n"
        "  zorvane-cli list (--items \"a b c\" | --lines-file FILE) [common options]\n"
        "\n"
        "Common options:\n"
        "  --count N             how many values (default 1)\n"
        "  --no-repeat           every value at most once\n"
        "  --exclude-form 1|2|3  exclusion: 1 one value, 2 a range \"LOW HIGH\", 3 a list \"a b c\"\n"
        "  --exclude TEXT        what the exclusion form excludes\n"
        "  --add-after           print the exclusion content with the new values on stderr\n"
        "  --timeout MS          stop after MS milliseconds (exit 3)\n"
        "  --seed TEXT           a reproducible random stream\n"
        "\n"
        "Output: the values, each followed by two spaces, then a newline.\n"
        "Exit codes: 0 done, 1 the input cannot be generated (message on stderr), 2 usage, 3 stopped by "
        "--timeout.\n");
}

CliParse parseCliArguments(const QStringList& arguments) {
    if (arguments.isEmpty())
        return fail(QStringLiteral("missing mode: range, chars or list"));
    if (arguments.size() == 1 &&
        (arguments[0] == u"--help" || arguments[0] == u"-h" || arguments[0] == u"help")) {
        CliOptions options;
        options.help = true;
        return {options, {}};
    }
    const auto flags = modeFlags(arguments[0]);
    if (!flags)
        return fail(QStringLiteral("unknown mode \"%1\"").arg(arguments[0]));

    QHash<QString, QString> values;
    QSet<QString> switches;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& flag = arguments[i];
        if (flags->valued.contains(flag) || kCommonValued.contains(flag)) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("%1 needs a value").arg(flag));
            values.insert(flag, arguments[++i]);
        } else if (flags->switches.contains(flag) || kCommonSwitches.contains(flag)) {
            switches.insert(flag);
        } else {
            return fail(QStringLiteral("unknown option \"%1\" for %2").arg(flag, arguments[0]));
        }
    }

    CliOptions options;
    GenerationRequest& request = options.request;
    request.modeTag = flags->tag;
    request.count = values.value(QStringLiteral("--count"), QStringLiteral("1"));
    static const QRegularExpression countPattern(QStringLiteral("^[0-9]+$"));
    if (!countPattern.match(request.count).hasMatch())
        return fail(QStringLiteral("--count takes a whole number"));
    request.allowRepeat = !switches.contains(QStringLiteral("--no-repeat"));
    request.newlineRecord = false;

    const QString mode = arguments[0];
    if (mode == u"range") {
        if (!values.contains(QStringLiteral("--min")) || !values.contains(QStringLiteral("--max")))
            return fail(QStringLiteral("range needs --min and --max"));
        request.smallValue = values.value(QStringLiteral("--min"));
        request.bigValue = values.value(QStringLiteral("--max"));
        request.precision = values.value(QStringLiteral("--precision"), QStringLiteral("1"));
        if (values.contains(QStringLiteral("--zero-fill"))) {
            const QStringList parts = values.value(QStringLiteral("--zero-fill")).split(u':');
            const auto front = parts.size() == 2 ? readNonNegative(parts[0]) : std::nullopt;
            const auto behind = parts.size() == 2 ? readNonNegative(parts[1]) : std::nullopt;
            if (!front || !behind || *front > 255 || *behind > 255)
                return fail(QStringLiteral("--zero-fill takes FRONT:BEHIND, two whole numbers up to 255"));
            request.advanced.AddZeroUse = true;
            request.advanced.Front = *front;
            request.advanced.Behind = *behind;
        }
    } else if (mode == u"chars") {
        if (!values.contains(QStringLiteral("--from")) || !values.contains(QStringLiteral("--to")))
            return fail(QStringLiteral("chars needs --from and --to"));
        request.characterSubMode = true;
        request.smallChar = values.value(QStringLiteral("--from"));
        request.bigChar = values.value(QStringLiteral("--to"));
    } else {
        const bool items = values.contains(QStringLiteral("--items"));
        const bool file = values.contains(QStringLiteral("--lines-file"));
        if (items == file)
            return fail(QStringLiteral("list needs either --items or --lines-file"));
        request.randomItem = values.value(QStringLiteral("--items"));
        request.useRows = file;
        options.linesFile = values.value(QStringLiteral("--lines-file"));
    }

    if (values.contains(QStringLiteral("--exclude-form"))) {
        const QString form = values.value(QStringLiteral("--exclude-form"));
        if (form != u"1" && form != u"2" && form != u"3")
            return fail(QStringLiteral("--exclude-form takes 1, 2 or 3"));
        request.advanced.RemoveUse = true;
        request.advanced.RemoveForm = form.toInt();
        request.advanced.RemoveContent = values.value(QStringLiteral("--exclude"));
    } else if (values.contains(QStringLiteral("--exclude"))) {
        return fail(QStringLiteral("--exclude goes with --exclude-form"));
    }
    request.advanced.AddAfterRandom = switches.contains(QStringLiteral("--add-after"));

    if (values.contains(QStringLiteral("--timeout"))) {
        const auto timeout = readNonNegative(values.value(QStringLiteral("--timeout")));
        if (!timeout)
            return fail(QStringLiteral("--timeout takes milliseconds, a whole number"));
        options.timeoutMs = *timeout;
    }
    if (values.contains(QStringLiteral("--seed")))
        options.seed = values.value(QStringLiteral("--seed")).toUtf8();
    return {options, {}};
}
