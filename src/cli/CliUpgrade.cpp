// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliUpgrade.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cstdio>

#include "CliJob.h"
#include "common/MessageText.h"
#include "platform/BoundedFile.h"
#include "tools/FileConvertTask.h"
#include "tools/OldConfigConverter.h"
#include "tools/OldRandConverter.h"

namespace {

// Writes the message with a pointer to --help on stderr and gives the usage exit code, which the
// callers use for any wrong or missing option.
int usageError(const QString& message) {
    writeTo(stderr, message + QStringLiteral(" (see zorvane-cli --help)\n"));
    return CliExit::Usage;
}

// Used once the options are well formed but the work cannot be done (unreadable file, no output
// folder, failed conversion). It reports the reason through printMessage and gives the
// not-generated exit code.
int refuse(const QString& message) {
    printMessage(message);
    return CliExit::NotGenerated;
}

// Filled by parse. Only upgrade-rand lets force and inputs be set, since parse accepts --force and
// bare arguments only when its `inputs` flag is true.
struct Parsed {
    QString file;
    QString version;
    QString out;
    bool force = false;
    QStringList inputs;
};

// Options with a value and switches of one command; anything else not starting with "--" is an input.
QString parse(const QStringList& arguments, const QStringList& valued, bool inputs, Parsed& parsed) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A valued option takes the next argument whatever it looks like, so "--out --force" makes
        // "--force" the folder. Repeating an option keeps the last value.
        if (valued.contains(argument)) {
            if (i + 1 >= arguments.size())
                return QStringLiteral("%1 needs a value").arg(argument);
            const QString& value = arguments.at(++i);
            // Every valued name other than --file and --version lands in `out`. This relies on
            // callers listing only these three names in `valued`.
            if (argument == u"--file")
                parsed.file = value;
            else if (argument == u"--version")
                parsed.version = value;
            else
                parsed.out = value;
        } else if (inputs && argument == u"--force") {
            // For upgrade-config (`inputs` false) both --force and bare arguments fall through to
            // "unknown option".
            parsed.force = true;
        } else if (inputs && !argument.startsWith(u"--")) {
            parsed.inputs.append(argument);
        } else {
            return QStringLiteral("unknown option \"%1\"").arg(argument);
        }
    }
    // An empty text means every argument was accepted; callers test isEmpty().
    return {};
}

}  // namespace

QString upgradeUsage() {
    return QStringLiteral(
        "  zorvane-cli upgrade-config --file OLD.ini [--version V1.5]\n"
        "      writes the configuration document converted from an old config.ini to stdout\n"
        "  zorvane-cli upgrade-rand --version V1.4|V1.5 --out DIR [--force] FILE...\n"
        "      converts old record files into DIR under their own names; one line per file, \"written: "
        "OUT\"\n"
        "      or \"missing: FILE\"; files already in DIR are replaced only with --force\n");
}

int runUpgradeConfig(const QStringList& arguments) {
    Parsed parsed;
    // Set before parsing so that omitting --version means V1.5, while an explicit --version still
    // replaces it.
    parsed.version = QStringLiteral("V1.5");
    const QString problem =
        parse(arguments, {QStringLiteral("--file"), QStringLiteral("--version")}, false, parsed);
    if (!problem.isEmpty())
        return usageError(problem);
    if (parsed.file.isEmpty())
        return usageError(QStringLiteral("upgrade-config needs --file"));
    // Any other value is refused before the file is read, so no input is touched for an
    // unsupported version.
    if (parsed.version != u"V1.5")
        return usageError(QStringLiteral("upgrade-config converts the version V1.5 only"));
    const BoundedFile::Result old = BoundedFile::read(parsed.file);
    if (!old.ok)
        return refuse(MessageText::withReason(QStringLiteral("无法读取“%1”").arg(parsed.file), old.error));
    // Every status other than Converted gets the same message.
    const OldConfigConverter::Outcome outcome = OldConfigConverter::convert(old.bytes);
    if (outcome.status != OldConfigConverter::Outcome::Status::Converted)
        return refuse(QStringLiteral("配置文件内没有任何内容，升级失败！"));
    // The converted bytes go to stdout unchanged. Flushing and reporting a failed write are left
    // to finishStdout when main returns.
    std::fwrite(outcome.document.constData(), 1, static_cast<size_t>(outcome.document.size()), stdout);
    noteStdoutWrite();
    return CliExit::Done;
}

int runUpgradeRand(const QStringList& arguments) {
    Parsed parsed;
    const QString problem =
        parse(arguments, {QStringLiteral("--version"), QStringLiteral("--out")}, true, parsed);
    if (!problem.isEmpty())
        return usageError(problem);
    // No --version leaves `version` empty, so a missing option is caught here too. Folder, inputs
    // and existing outputs are checked only after this.
    if (!OldRandConverter::versionOf(parsed.version))
        return usageError(QStringLiteral("upgrade-rand needs --version V1.4 or V1.5"));
    if (parsed.out.isEmpty())
        return usageError(QStringLiteral("upgrade-rand needs --out"));
    if (parsed.inputs.isEmpty())
        return usageError(QStringLiteral("upgrade-rand needs at least one file"));
    // False both for a path that does not exist and for one naming a plain file.
    if (!QFileInfo(parsed.out).isDir())
        return refuse(QStringLiteral("输出文件夹“%1”不存在！").arg(parsed.out));

    FileConvertTask::RandRequest request{parsed.version, parsed.out, {}};
    // Each output is named after its input's file name without the folder, so "a/x.txt" becomes
    // DIR/x.txt.
    for (const QString& input : parsed.inputs)
        request.files.append({QFileInfo(input).fileName(), input});
    // Checked before any conversion, so without --force nothing in DIR is replaced or added when
    // any target already exists.
    const QStringList existing = FileConvertTask::existingOutputs(request);
    if (!existing.isEmpty() && !parsed.force)
        return refuse(QStringLiteral("以下文件已存在，未作升级（加 --force 替换）：\r") +
                      existing.join(u'\r'));

    // Filled by the callback with the row, the index into request.files, of each file that was
    // written.
    QSet<int> written;
    const FileConvertTask::Outcome outcome = FileConvertTask::upgradeRand(
        request, {}, [&written](const QString&, int row) { written.insert(row); });
    // One line per file in the given order, up to where a failure stopped the job.
    const QSet<QString> missing(outcome.missing.begin(), outcome.missing.end());
    // The rows are walked in input order. The first row that was neither written nor missing is
    // where the job stopped. For example, rows 0 written, 1 missing and 2 failed print two lines,
    // and row 2 and later print nothing.
    for (int row = 0; row < request.files.size(); ++row) {
        const FileConvertTask::RandFile& file = request.files.at(row);
        if (written.contains(row))
            writeTo(stdout, QStringLiteral("written: %1\n").arg(QDir(parsed.out).filePath(file.name)));
        else if (missing.contains(file.path))
            writeTo(stdout, QStringLiteral("missing: %1\n").arg(file.path));
        else
            break;
    }
    // The per-file lines are flushed before the closing message, so they are out first.
    std::fflush(stdout);
    noteStdoutWrite();
    // A failure is reported ahead of the missing list and still exits not-generated even though
    // earlier files were written.
    if (outcome.status == FileConvertTask::Outcome::Status::Failure)
        return refuse(outcome.message);
    // Missing inputs also make the exit not-generated, even when every other file was written.
    if (!outcome.missing.isEmpty())
        return refuse(FileConvertTask::missingText(outcome.missing));
    return CliExit::Done;
}
