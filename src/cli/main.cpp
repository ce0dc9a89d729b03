// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <QByteArrayView>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "CliConfigCommand.h"
#include "CliExercises.h"
#include "CliFeasibility.h"
#include "CliJob.h"
#include "CliNewLine.h"
#include "CliOptions.h"
#include "CliRecord.h"
#include "CliUpgrade.h"
#include "CliVerify.h"
#include "common/MessageText.h"
#include "engine/ListRows.h"
#include "platform/BoundedFile.h"
#include "platform/FileErrorText.h"

namespace {

// An argument that is no UTF-8 cannot be kept: Qt reads every argument as UTF-8, and a byte that is no
// part of a character becomes U+FFFD, so a file name would name another file. Such an argument is
// refused, before anything is read or written.
int refuseNonUtf8(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (QByteArrayView(argv[i]).isValidUtf8())
            continue;
        writeTo(stderr,
                QStringLiteral("第 %1 个参数“%2”不是 UTF-8 文本（文件名也须是 UTF-8）！ (see zorvane-cli "
                               "--help)\n")
                    .arg(i)
                    .arg(QString::fromUtf8(argv[i])));
        return CliExit::Usage;
    }
    return CliExit::Done;
}

// Every command writes its output through stdout's buffer: whatever was not written yet is written
// here, and a failure at any point (a full disk, a file-size limit, a closed pipe) is reported as one,
// never as success.
int finishStdout(int exitCode) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    // The first failure says why; a later flush of what was left fails the same way.
    int error = stdoutWriteError() != 0 ? stdoutWriteError() : flushed ? 0 : errno;
    bool failed = !flushed || std::ferror(stdout) != 0;
    // Closing gives the last report of a file system that writes late (a network share).
    if (!failed && ::close(STDOUT_FILENO) != 0 && errno != EBADF) {
        failed = true;
        error = errno;
    }
    if (!failed || exitCode != CliExit::Done)
        return exitCode;
    printMessage(MessageText::withReason(
        u"无法写入标准输出", error != 0 ? FileErrorText::fromErrno(error) : FileErrorText::writeFailed()));
    return CliExit::NotGenerated;
}

int runCli(int argc, char* argv[]) {
    // Beyond a file-size limit a write must fail with an error we report, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const int refused = refuseNonUtf8(argc, argv); refused != CliExit::Done)
        return refused;
    // Worksheets (PDF) and pictures (record stat --histogram) are drawn with Qt Gui's fonts, offscreen:
    // the tool never shows a window, so it needs no display.
    const bool drawsPictures = std::any_of(argv + 1, argv + argc, [](const char* a) {
        return std::strcmp(a, "--worksheet") == 0 || std::strcmp(a, "--histogram") == 0;
    });
    std::unique_ptr<QCoreApplication> app;
    if (drawsPictures) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's notes about the desktop session (no runtime folder, ...) are no messages of this tool.
        CliExercises::keepQtQuiet();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    // Every mode and command answers --help with its own usage, before its options are looked at.
    if (const std::optional<QString> usage = commandHelp(arguments)) {
        writeTo(stdout, *usage);
        return CliExit::Done;
    }
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("record"))
        return runRecordCommand(arguments.mid(1));

    if (!arguments.isEmpty() && arguments.constFirst() == u"config")
        return runConfigCommand(arguments.mid(1));
    if (!arguments.isEmpty() && arguments.constFirst() == u"upgrade-config")
        return runUpgradeConfig(arguments.mid(1));
    if (!arguments.isEmpty() && arguments.constFirst() == u"upgrade-rand")
        return runUpgradeRand(arguments.mid(1));

    if (!arguments.isEmpty() && arguments.constFirst() == u"newline")
        return runNewLineCommand(arguments.mid(1));
    if (!arguments.isEmpty() && arguments.constFirst() == u"verify")
        return runVerifyCommand(arguments.mid(1));

    const CliParse parse = parseCliArguments(arguments);
    if (!parse.ok()) {
        writeTo(stderr, parse.error + u'\n');
        return CliExit::Usage;
    }
    CliOptions options = parse.value;
    if (options.help) {
        writeTo(stdout, cliUsage());
        return CliExit::Done;
    }
    if (options.version) {
        writeTo(stdout, cliVersion());
        return CliExit::Done;
    }
    if (!options.linesFile.isEmpty()) {
        // Held compactly: a big file of short lines would take dozens of times its size as a list of texts.
        BoundedFile::Result file = BoundedFile::read(options.linesFile);
        if (!file.ok) {
            printMessage(QStringLiteral("无法读取文件“%1”：%2！")
                             .arg(options.linesFile, MessageText::withoutEndMark(file.error)));
            return CliExit::NotGenerated;
        }
        options.request.rows = ListRows::fromFileBytes(std::move(file.bytes));
        options.request.rowsItem.clear();
    }
    if (options.feasibility)
        return runFeasibility(options.request);
    const bool worksheet = !options.worksheetFile.isEmpty();
    ExerciseList exercises;
    const int exitCode = runCliRequest(options.request, options.seed, options.timeoutMs, options.certificate,
                                       options.answers, worksheet ? &exercises : nullptr);
    if (exitCode != CliExit::Done || !worksheet)
        return exitCode;
    return CliExercises::writeWorksheet(options, exercises);
}

}  // namespace

int main(int argc, char* argv[]) {
    const int code = runCli(argc, argv);
    return finishStdout(code);
}
