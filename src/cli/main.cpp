// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <csignal>

#include "CliConfigCommand.h"
#include "CliFeasibility.h"
#include "CliJob.h"
#include "CliNewLine.h"
#include "CliOptions.h"
#include "CliRecord.h"
#include "CliUpgrade.h"
#include "platform/TextCodec.h"

int main(int argc, char* argv[]) {
    // Beyond a file-size limit a write must fail with an error we report, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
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
    if (!options.linesFile.isEmpty()) {
        const TextCodec::FileText file = TextCodec::readFile(options.linesFile);
        if (!file.ok) {
            printMessage(QStringLiteral("无法读取文件“%1”：%2").arg(options.linesFile, file.error));
            return CliExit::NotGenerated;
        }
        options.request.rowsItem = file.text;
    }
    if (options.feasibility)
        return runFeasibility(options.request);
    return runCliRequest(options.request, options.seed, options.timeoutMs);
}
