// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <csignal>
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
#include "platform/TextCodec.h"

int main(int argc, char* argv[]) {
    // Beyond a file-size limit a write must fail with an error we report, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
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
        const TextCodec::FileText file = TextCodec::readFile(options.linesFile);
        if (!file.ok) {
            printMessage(QStringLiteral("无法读取文件“%1”：%2！")
                             .arg(options.linesFile, MessageText::withoutEndMark(file.error)));
            return CliExit::NotGenerated;
        }
        options.request.rowsItem = file.text;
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
