// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

// What one run of the built zorvane-cli gave back.
struct CliRun {
    int exitCode = -1;  // -1: did not finish in time; -2: crashed
    QString out;
    QString err;
};

// Runs zorvane-cli with the given arguments and `input` on its stdin, and waits (generously) for it to
// end. `cLocale`: under the C.UTF-8 locale, for results that follow the locale's collation.
inline CliRun runCli(const QStringList& arguments, const QByteArray& input = {}, bool cLocale = false) {
    QProcess process;
    if (cLocale) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(ZORVANE_BIN_DIR "/zorvane-cli"), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The one check of a table of command lines: runs the current row's `arguments` and compares its
// `err`, `out` and `exitCode` columns.
inline void checkCliOutcome() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}
