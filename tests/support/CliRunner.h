#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What one run of the built zorvane-cli gave back.
struct CliRun {
    int exitCode = -1;  // -1: did not finish in time; -2: crashed
    QString out;
    QString err;
};

// Runs zorvane-cli with the given arguments and waits (generously) for it to end.
inline CliRun runCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(ZORVANE_BIN_DIR "/zorvane-cli"), arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
