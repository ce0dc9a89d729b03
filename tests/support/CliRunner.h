// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <utility>

// What one run of the built zorvane-cli gave back.
struct CliRun {
    int exitCode = -1;  // -1: did not finish in time; -2: crashed
    QString out;
    QString err;
};

// Changes made to the environment zorvane-cli runs in (variables set or, with an empty value, removed).
using CliEnvironment = QList<std::pair<QString, QString>>;

// Under the C.UTF-8 locale, for results that follow the locale's collation.
inline CliEnvironment cLocaleEnvironment() {
    return {{QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}};
}

// Runs zorvane-cli with the given arguments and `input` on its stdin, in the test's environment changed by
// `changes`, and waits (generously) for it to end.
inline CliRun runCli(const QStringList& arguments, const QByteArray& input = {},
                     const CliEnvironment& changes = {}) {
    QProcess process;
    if (!changes.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : changes) {
            if (value.isEmpty())
                environment.remove(name);
            else
                environment.insert(name, value);
        }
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

// The refusal of a no-repeat draw that asks for more values than the settings allow (range, characters,
// list): `available` values, `requested` asked for.
inline QString availabilityRefusal(qint64 available, qint64 requested) {
    return QStringLiteral(
               "不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！\n可生成随机数数量：%1\n"
               "生成的随机数总数：%2\n")
        .arg(available)
        .arg(requested);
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
