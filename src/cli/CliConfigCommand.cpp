// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliConfigCommand.h"

#include <QRegularExpression>

#include "CliJob.h"
#include "common/MessageText.h"
#include "documents/ConfigDocument.h"
#include "documents/ConfigList.h"
#include "documents/ConfigMapping.h"
#include "forms/ModeForm.h"
#include "platform/BoundedFile.h"
#include "platform/XmlFile.h"

namespace {

struct ConfigArguments {
    QString file;
    bool list = false;
    std::optional<int> number;
    std::optional<QString> name;
    std::optional<QString> count;
    std::optional<QByteArray> seed;
    std::optional<int> timeoutMs;
};

// Accepts only one to nine ASCII digits, so toInt cannot overflow an int; the value is then
// checked against `maximum`. For example, "0042" gives 42. "+5", " 5" and "1234567890" fail the
// pattern, and `value` is left untouched.
bool wholeNumber(const QString& text, int maximum, int& value) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return false;
    value = text.toInt();
    return value <= maximum;
}

// Empty when the arguments can be used, else a one-line usage error.
QString parse(const QStringList& arguments, ConfigArguments& parsed) {
    // Each valued flag consumes the next argument through ++i. A flag given twice keeps its last
    // value, because each assignment overwrites the previous one.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& flag = arguments.at(i);
        if (flag == u"--list") {
            parsed.list = true;
            continue;
        }
        static const QStringList valued = {QStringLiteral("--file"), QStringLiteral("--number"),
                                           QStringLiteral("--name"), QStringLiteral("--count"),
                                           QStringLiteral("--seed"), QStringLiteral("--timeout")};
        if (!valued.contains(flag))
            return QStringLiteral("unknown option \"%1\" for config").arg(flag);
        // Checked before `at(++i)` so the index stays in range when a valued flag is the last
        // argument.
        if (i + 1 >= arguments.size())
            return QStringLiteral("%1 needs a value").arg(flag);
        const QString value = arguments.at(++i);
        int number = 0;
        if (flag == u"--file") {
            parsed.file = value;
        } else if (flag == u"--number") {
            // Numbers start at 1, matching the numbering the --list output prints.
            if (!wholeNumber(value, 999999999, number) || number < 1)
                return QStringLiteral("--number takes a whole number from 1");
            parsed.number = number;
        } else if (flag == u"--name") {
            parsed.name = value;
        } else if (flag == u"--count") {
            // Unlike --number, --count has no digit limit and stays text, so it is passed to the
            // request exactly as typed.
            if (!QRegularExpression(QStringLiteral("^[0-9]+$")).match(value).hasMatch())
                return QStringLiteral("--count takes a whole number");
            parsed.count = value;
        } else if (flag == u"--seed") {
            // The seed is the UTF-8 bytes of the text; runCliRequest turns them into the generator
            // key.
            parsed.seed = value.toUtf8();
        } else if (flag == u"--timeout") {
            // There is no lower bound here, so --timeout 0 is accepted.
            if (!wholeNumber(value, 999999999, number))
                return QStringLiteral("--timeout takes milliseconds, a whole number");
            parsed.timeoutMs = number;
        }
    }
    if (parsed.file.isEmpty())
        return QStringLiteral("config needs --file");
    // Exactly one choice must be made. "--list --name a" counts 2 and none given counts 0; both
    // are refused.
    const int choices = int(parsed.list) + int(parsed.number.has_value()) + int(parsed.name.has_value());
    if (choices != 1)
        return QStringLiteral("config takes one of --list, --number and --name");
    // The list path prints and returns before any generation, so run-only flags are refused
    // instead of being silently ignored.
    if (parsed.list && (parsed.count || parsed.seed || parsed.timeoutMs))
        return QStringLiteral("--count, --seed and --timeout go with --number or --name");
    return {};
}

int usageError(const QString& message) {
    writeTo(stderr, message + QStringLiteral(" (see zorvane-cli --help)\n"));
    return CliExit::Usage;
}

}  // namespace

QString configUsage() {
    return QStringLiteral(
        "  zorvane-cli config --file PATH --list   (number, name and mode of each configuration)\n"
        "  zorvane-cli config --file PATH (--number N | --name NAME) [--count N]\n"
        "      runs a stored configuration; --count replaces its count; --seed and --timeout as below\n");
}

int runConfigCommand(const QStringList& arguments) {
    ConfigArguments parsed;
    const QString problem = parse(arguments, parsed);
    if (!problem.isEmpty())
        return usageError(problem);

    // Shared by both paths: wraps the reader's error, with its end mark stripped, in one message
    // and exits NotGenerated.
    const auto unreadable = [&parsed](const QString& error) {
        printMessage(QStringLiteral("无法读取配置文件“%1”：%2！")
                         .arg(parsed.file, MessageText::withoutEndMark(error)));
        return CliExit::NotGenerated;
    };
    if (parsed.list) {
        // One pass over the text, no tree: linear in the document, in memory near its size.
        BoundedFile::Result file = BoundedFile::read(parsed.file, XmlFile::kMaxBytes);
        if (!file.ok)
            return unreadable(file.error);
        const ConfigList::Listed listed = ConfigList::read(std::move(file.bytes));
        if (!listed.ok)
            return unreadable(listed.error);
        QString text;
        for (qsizetype i = 0; i < listed.entries.size(); ++i) {
            const ConfigList::Entry& entry = listed.entries.at(i);
            // The printed number is i + 1, the same number --number takes. Fields are
            // tab-separated.
            text += QString::number(i + 1) + u'\t' + entry.name + u'\t' + entry.mode + u'\n';
        }
        writeTo(stdout, text);
        return CliExit::Done;
    }

    // Read in one pass (ConfigDocument::read): only the chosen configuration becomes a tree.
    const BoundedFile::Result file = BoundedFile::read(parsed.file, XmlFile::kMaxBytes);
    if (!file.ok)
        return unreadable(file.error);
    EntryDocument::Loaded loaded = ConfigDocument::read(file.bytes);
    if (!loaded.ok)
        return unreadable(loaded.error);
    const ConfigDocument document(std::move(loaded.document));

    // With --name, the placeholder 0 is replaced by the name lookup below.
    int number = parsed.number.value_or(0);
    if (parsed.name) {
        // indexOf gives -1 when the name is absent, so the sum is 0. With duplicate names the
        // first wins: names [a, b, a] and "a" give 1.
        number = int(document.names().indexOf(*parsed.name)) + 1;
        if (number == 0) {
            printMessage(QStringLiteral("没有名为“%1”的配置！").arg(*parsed.name));
            return CliExit::NotGenerated;
        }
    } else if (number > document.count()) {
        printMessage(QStringLiteral("没有第%1个配置：文档中有%2个配置！").arg(number).arg(document.count()));
        return CliExit::NotGenerated;
    }
    // Empty when the stored configuration's mode cannot produce random numbers.
    const std::optional<ConfigSnapshot> snapshot = ConfigMapping::fromElement(document.config(number));
    if (!snapshot) {
        printMessage(QStringLiteral("第%1个配置的生成模式“%2”不能生成随机数！")
                         .arg(number)
                         .arg(document.mode(number)));
        return CliExit::NotGenerated;
    }
    GenerationRequest request = snapshot->request;
    // A configuration keeps a count left empty as it was typed; generating then draws one value, as
    // the mode windows do.
    request.count = parsed.count ? *parsed.count : ModeForm::countAfterRule(request.count);
    return runCliRequest(request, parsed.seed, parsed.timeoutMs);
}
