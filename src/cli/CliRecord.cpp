// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRecord.h"

#include <QBuffer>
#include <QHash>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "StdinBuffer.h"
#include "common/MessageText.h"
#include "platform/BoundedFile.h"
#include "platform/FileErrorText.h"
#include "platform/SafeFile.h"
#include "processing/DataOperations.h"
#include "processing/RecordHistogram.h"
#include "processing/RecordRewrite.h"
#include "processing/RecordSort.h"
#include "processing/RecordStat.h"
#include "processing/RecordText.h"
#include "processing/chart/HistogramPainter.h"

namespace {

// 0 after output was written, 1 for a refused value or an I/O failure, 2 for a malformed command
// line.
enum ExitCode { Done = 0, Refused = 1, Usage = 2 };

// UTF-8 to the given stream in one fwrite.
void writeTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// Exit 2, for arguments that cannot be read: an unknown operation or option, a missing value, or a
// bad choice.
int usageError(const QString& message) {
    writeTo(stderr, message + QStringLiteral(" (see zorvane-cli --help)\n"));
    return Usage;
}

// Exit 1, for values the operation's own rules reject, and for input or output failures.
int refuse(const QString& message) {
    writeTo(stderr, message + u'\n');
    return Refused;
}

// One record operation: its name, the options that take a value, and its switches.
struct Operation {
    QString name;
    QStringList valued;
    QStringList switches;
};

// Built once on first use. prepare and readOptions look an operation up here by name, so an
// operation missing from this list cannot run.
const QList<Operation>& operations() {
    static const QList<Operation> all = {
        {QStringLiteral("dedupe"), {}, {}},
        {QStringLiteral("addnewline"), {QStringLiteral("--per")}, {}},
        {QStringLiteral("delnewline"), {}, {}},
        {QStringLiteral("md5"), {QStringLiteral("--digits"), QStringLiteral("--case")}, {}},
        {QStringLiteral("replace"),
         {QStringLiteral("--form"), QStringLiteral("--condition"), QStringLiteral("--to")},
         {QStringLiteral("--all")}},
        {QStringLiteral("filter"),
         {QStringLiteral("--condition-kind"), QStringLiteral("--condition")},
         {QStringLiteral("--remove")}},
        {QStringLiteral("sort"), {QStringLiteral("--order"), QStringLiteral("--key")}, {}},
        {QStringLiteral("stat"),
         {QStringLiteral("--way"), QStringLiteral("--histogram")},
         {QStringLiteral("--count"), QStringLiteral("--rows"), QStringLiteral("--min"),
          QStringLiteral("--max"), QStringLiteral("--average"), QStringLiteral("--sum")}},
    };
    return all;
}

// Everything an operation needs besides the record, checked before any input is read.
struct Request {
    QString operation;
    // Option values by flag. QHash::insert replaces, so a repeated flag keeps its last value.
    QHash<QString, QString> values;
    QSet<QString> switches;
    // Set only by prepareAddNewLine; the fields below are each set by their operation's prepare
    // step and keep their defaults for the others.
    std::uint64_t perLine = 0;
    RecordRewrite::Md5Options md5;
    DataCondition::ReplaceForm form = DataCondition::ReplaceForm::One;
    DataCondition::FilterKind kind = DataCondition::FilterKind::Between;
    DataCondition::Matcher matcher;
    QByteArray replacement;
    bool descending = false;
    RecordData::SortKey sortKey = RecordData::SortKey::Number;
    StatInfo stat;

    // The flags are given as char16_t literals, e.g. request.has(u"--per").
    QString value(const char16_t* flag) const { return values.value(QString::fromUtf16(flag)); }
    bool has(const char16_t* flag) const { return values.contains(QString::fromUtf16(flag)); }
    bool on(const char16_t* flag) const { return switches.contains(QString::fromUtf16(flag)); }
};

// True only for a non-empty string of ASCII digits.
bool allDigits(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The checks of each operation's options after they were read: each returns the exit code of a
// refusal, or -1 to go on.

int prepareAddNewLine(Request& request) {
    // A missing --per is a usage error, and so are non-digits. An empty value passes on to the
    // alert, which applies the rule below.
    if (!request.has(u"--per"))
        return usageError(QStringLiteral("addnewline needs --per"));
    const QString per = request.value(u"--per");
    if (!per.isEmpty() && !allDigits(per))
        return usageError(QStringLiteral("--per takes a whole number"));
    // The dialog's rule: empty or exactly "0" is refused, "00" means one line.
    const QString alert = RecordRewrite::newLineCountAlert(per);
    if (!alert.isEmpty())
        return refuse(alert);
    // Reached only when the alert was empty.
    request.perLine = RecordRewrite::newLineCount(per);
    return -1;
}

int prepareMd5(Request& request) {
    // Defaults: 16 digits, lower case.
    const QString digits = request.has(u"--digits") ? request.value(u"--digits") : QStringLiteral("16");
    const QString letterCase = request.has(u"--case") ? request.value(u"--case") : QStringLiteral("lower");
    if (digits != u"16" && digits != u"32")
        return usageError(QStringLiteral("--digits takes 16 or 32"));
    if (letterCase != u"lower" && letterCase != u"upper")
        return usageError(QStringLiteral("--case takes lower or upper"));
    // Both values were checked above, so toInt yields 16 or 32.
    request.md5 = {digits.toInt(), letterCase == u"upper"};
    return -1;
}

int prepareReplace(Request& request) {
    // The form defaults to "1". The checked number is cast straight to the enum.
    const QString form = request.has(u"--form") ? request.value(u"--form") : QStringLiteral("1");
    if (form != u"1" && form != u"2" && form != u"3")
        return usageError(QStringLiteral("--form takes 1, 2 or 3"));
    if (!request.has(u"--condition") || !request.has(u"--to"))
        return usageError(QStringLiteral("replace needs --condition and --to"));
    request.form = static_cast<DataCondition::ReplaceForm>(form.toInt());
    const QString condition = request.value(u"--condition");
    // Two stages: the raw text's alert first, then the form's parse only if that passed. Either
    // alert refuses with exit 1. The matcher is moved in only when the parse produced one.
    QString alert = DataCondition::replaceInputAlert(condition);
    if (alert.isEmpty()) {
        DataCondition::Parse parse = DataCondition::replaceCondition(request.form, condition);
        alert = parse.alert;
        if (parse.matcher)
            request.matcher = std::move(*parse.matcher);
    }
    if (!alert.isEmpty())
        return refuse(alert);
    // The replacement is kept as UTF-8 bytes, to match the byte view that run passes to replace.
    request.replacement = request.value(u"--to").toUtf8();
    return -1;
}

int prepareFilter(Request& request) {
    // Without --condition-kind, the first caption of the usage list is used.
    const QString caption =
        request.has(u"--condition-kind") ? request.value(u"--condition-kind") : QStringLiteral("介于");
    const auto kind = DataCondition::filterKindFromCaption(caption);
    // A caption not among the seven gives no kind and is a usage error.
    if (!kind)
        return usageError(
            QStringLiteral("--condition-kind takes 介于, 等于, 大于, 小于, 大于或等于, 小于或等于 or 列举"));
    if (!request.has(u"--condition"))
        return usageError(QStringLiteral("filter needs --condition"));
    request.kind = *kind;
    const QString condition = request.value(u"--condition");
    // The same two-stage check as replace: the input alert, then the parse for the chosen kind.
    QString alert = DataCondition::filterInputAlert(condition);
    if (alert.isEmpty()) {
        DataCondition::Parse parse = DataCondition::filterCondition(request.kind, condition);
        alert = parse.alert;
        if (parse.matcher)
            request.matcher = std::move(*parse.matcher);
    }
    if (!alert.isEmpty())
        return refuse(alert);
    return -1;
}

int prepareSort(Request& request) {
    // Both flags are required.
    if (!request.has(u"--order") || !request.has(u"--key"))
        return usageError(QStringLiteral("sort needs --order and --key"));
    const QString order = request.value(u"--order");
    if (order != u"asc" && order != u"desc")
        return usageError(QStringLiteral("--order takes asc or desc"));
    // The key name is mapped by RecordData; an unknown name gives nothing.
    const auto key = RecordData::sortKeyFromName(request.value(u"--key"));
    if (!key)
        return usageError(QStringLiteral("--key takes number or value"));
    request.descending = order == u"desc";
    request.sortKey = *key;
    return -1;
}

int prepareStat(Request& request) {
    if (!request.has(u"--way"))
        return usageError(QStringLiteral("stat needs --way"));
    const QString way = request.value(u"--way");
    if (way != u"value" && way != u"chars")
        return usageError(QStringLiteral("--way takes value or chars"));
    StatInfo& stat = request.stat;
    // Way 1 is by value, 2 by chars.
    stat.Way = way == u"value" ? 1 : 2;
    stat.RecordCount = request.on(u"--count");
    stat.RowCount = request.on(u"--rows");
    stat.MinValue = request.on(u"--min");
    stat.MaxValue = request.on(u"--max");
    // Average and sum exist by value only, as in the statistics dialog.
    stat.Average = stat.Way == 1 && request.on(u"--average");
    stat.Sum = stat.Way == 1 && request.on(u"--sum");
    // With no switch at all, every line of the way is on: the four counts always, average and sum
    // only by value. --histogram is a valued flag, so "stat --way chars --histogram c.png" still
    // lands here.
    if (request.switches.isEmpty())
        stat = {stat.Way, true, true, true, true, stat.Way == 1, stat.Way == 1};
    return -1;
}

// Reads the options after the operation's name into `request`; the exit code of a usage error, or -1.
int readOptions(const QStringList& arguments, const Operation& op, Request& request) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& flag = arguments[i];
        if (op.valued.contains(flag)) {
            if (i + 1 >= arguments.size())
                return usageError(QStringLiteral("%1 needs a value").arg(flag));
            request.values.insert(flag, arguments[++i]);
        } else if (op.switches.contains(flag)) {
            request.switches.insert(flag);
        } else {
            return usageError(QStringLiteral("unknown option \"%1\" for record %2").arg(flag, op.name));
        }
    }
    return -1;
}

// Parses and checks the options; returns the exit code of a refusal, or -1 to go on.
int prepare(const QStringList& arguments, Request& request) {
    if (arguments.isEmpty())
        return usageError(QStringLiteral("record needs an operation"));
    request.operation = arguments[0];
    const auto& all = operations();
    const auto op =
        std::find_if(all.begin(), all.end(), [&](const Operation& o) { return o.name == arguments[0]; });
    if (op == all.end())
        return usageError(QStringLiteral("unknown record operation \"%1\"").arg(arguments[0]));
    if (const int refused = readOptions(arguments, *op, request); refused >= 0)
        return refused;
    // dedupe and delnewline have no entry, so they go on with no further checks.
    static const QHash<QString, int (*)(Request&)> checks = {
        {QStringLiteral("addnewline"), prepareAddNewLine},
        {QStringLiteral("md5"), prepareMd5},
        {QStringLiteral("replace"), prepareReplace},
        {QStringLiteral("filter"), prepareFilter},
        {QStringLiteral("sort"), prepareSort},
        {QStringLiteral("stat"), prepareStat},
    };
    const auto check = checks.value(op->name);
    return check ? check(request) : -1;
}

// True only when every byte was written.
bool writeStdout(std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
}

// Writes the statistics chart as a PNG picture, atomically; the message on stderr when it cannot.
bool writeHistogram(const QString& path, const Histogram& histogram) {
    // The PNG is built in memory first, so nothing reaches the path when rendering or encoding
    // fails.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!HistogramPainter::render(histogram).save(&buffer, "PNG")) {
        writeTo(stderr, QStringLiteral("无法生成统计图！\n"));
        return false;
    }
    const SafeFile::Result written = SafeFile::write(path, png);
    // The write's error is shown without its end mark; the message adds its own.
    if (!written.ok)
        writeTo(stderr, QStringLiteral("无法写入统计图“%1”：%2！\n")
                            .arg(path, MessageText::withoutEndMark(written.error)));
    return written.ok;
}

// Sort, stat, dedupe and addnewline get the writable span; the others get a read-only view of the
// same bytes. prepare allows only the operations in the table, so the last return handles filter.
bool run(const Request& request, std::span<char> record, RecordOutput& out) {
    const std::string_view text(record.data(), record.size());
    const QString& op = request.operation;
    if (op == u"sort")
        return RecordData::sortRecord(record, request.sortKey, request.descending, out);
    if (op == u"stat") {
        QString lines;
        // Each statistics line gets a newline, and the lines go out as one UTF-8 append.
        for (const QString& line : RecordData::statistics(record, request.stat))
            lines += line + u'\n';
        out.append(lines.toUtf8().toStdString());
        return out.ok();
    }
    if (op == u"dedupe")
        return RecordRewrite::delRepeat(record, out);
    if (op == u"addnewline")
        return RecordRewrite::addNewline(record, request.perLine, out);
    if (op == u"delnewline")
        return RecordRewrite::delNewline(text, out);
    if (op == u"md5")
        return RecordRewrite::convertToMd5(text, request.md5, out);
    if (op == u"replace")
        return DataOperations::replace(text, request.form, request.matcher,
                                       std::string_view(request.replacement.constData(),
                                                        static_cast<std::size_t>(request.replacement.size())),
                                       request.switches.contains(QStringLiteral("--all")), out);
    return DataOperations::filter(text, request.matcher,
                                  request.switches.contains(QStringLiteral("--remove")), out);
}

}  // namespace

// The continuation lines under stat are indented past the lead, so formsOf keeps them with stat.
QString recordUsage() {
    return QStringLiteral(
        "  zorvane-cli record dedupe\n"
        "  zorvane-cli record addnewline --per N\n"
        "  zorvane-cli record delnewline\n"
        "  zorvane-cli record md5 [--digits 16|32] [--case lower|upper]\n"
        "  zorvane-cli record replace [--form 1|2|3] --condition TEXT --to TEXT [--all]\n"
        "  zorvane-cli record filter [--condition-kind 介于|等于|大于|小于|大于或等于|小于或等于|列举] "
        "--condition TEXT "
        "[--remove]\n"
        "  zorvane-cli record sort --order asc|desc --key number|value\n"
        "  zorvane-cli record stat --way value|chars [--count] [--rows] [--min] [--max] [--average] [--sum]\n"
        "                      [--histogram FILE.png]\n"
        "                      (without a line switch: every line of the way; --histogram also writes the\n"
        "                      bar chart of the values as an 800×480 PNG)\n");
}

int runRecordCommand(const QStringList& arguments) {
    Request request;
    // Options are checked before stdin is read, so a usage error leaves the input unread.
    if (const int refused = prepare(arguments, request); refused >= 0)
        return refused;

    StdinBuffer input;
    // The same bound as a record file: a stream without end (/dev/zero) cannot fill the memory.
    if (!input.readAll(static_cast<std::size_t>(BoundedFile::kSizeLimit)))
        return refuse(MessageText::withReason(
            u"无法读取标准输入", input.tooLarge() ? BoundedFile::tooLargeMessage(BoundedFile::kSizeLimit)
                                                  : FileErrorText::fromErrno(errno)));
    // In this order: trim, check the bytes are UTF-8, then turn LF breaks into CR LF. Every
    // operation then sees CR LF breaks. A false result from the conversion refuses with exit 1.
    input.trim();
    if (!input.isValidUtf8())
        return refuse(QStringLiteral("标准输入不是UTF-8文本！"));
    if (!input.lfToCrLf())
        return refuse(QStringLiteral("内存不足，无法处理随机数记录！"));

    std::span<char> record = input.bytes();
    // The chart is made only when --histogram was given. joinInPlace returns the joined length,
    // and the record is narrowed to it before the histogram and the run.
    if (request.values.contains(QStringLiteral("--histogram"))) {
        // The chart counts the items of the joined record; the statistics join it again, which changes
        // nothing. Its picture is written before the lines, and a failure ends the command.
        record = record.first(RecordText::joinInPlace(record.data(), record.size()));
        if (!writeHistogram(request.values.value(QStringLiteral("--histogram")),
                            RecordData::histogram(std::string_view(record.data(), record.size()))))
            return Refused;
    }
    // Output goes to stdout through writeStdout, which reports short writes.
    RecordOutput out(&writeStdout);
    // A failed run, finish or flush all exit 1 with the errno of that failure. The histogram file,
    // if any, is already written by then.
    if (!run(request, record, out) || !out.finish() || std::fflush(stdout) != 0)
        return refuse(MessageText::withReason(u"无法写入标准输出", FileErrorText::fromErrno(errno)));
    return Done;
}
