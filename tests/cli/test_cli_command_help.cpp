// SPDX-License-Identifier: GPL-3.0-or-later
// Every mode and command of zorvane-cli answers --help (and -h, and `help NAME`) with its own usage on
// stdout and exit 0, whatever options it requires otherwise.
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "support/CliRunner.h"

namespace {

const QString kFormLead = QStringLiteral("  zorvane-cli ");

// The names of the forms in a usage text: the word after "  zorvane-cli " at the start of a line.
QStringList formNames(const QString& usage) {
    QStringList names;
    for (const QString& line : usage.split(u'\n')) {
        if (line.startsWith(kFormLead))
            names << line.mid(kFormLead.size()).section(u' ', 0, 0);
    }
    names.removeDuplicates();
    return names;
}

QStringList formLines(const QString& usage) {
    QStringList lines;
    for (const QString& line : usage.split(u'\n')) {
        if (line.startsWith(kFormLead))
            lines << line;
    }
    return lines;
}

const QStringList kNames = {"range",          "chars",        "list",      "password", "multi",
                            "combo",          "arithmetic",   "equations", "record",   "config",
                            "upgrade-config", "upgrade-rand", "newline",   "verify"};

}  // namespace

class TestCliCommandHelp : public QObject {
    Q_OBJECT
    QString m_mainHelp;

private Q_SLOTS:
    void initTestCase() {
        const CliRun run = runCli({"--help"});
        QCOMPARE(run.exitCode, 0);
        m_mainHelp = run.out;
    }

    // The table below covers every mode and command the main help lists.
    void tableCoversTheMainHelp() { QCOMPARE(formNames(m_mainHelp), kNames); }

    void commandHelp_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        for (const QString& name : kNames) {
            QTest::addRow("%s --help", qPrintable(name)) << name << QStringList{name, "--help"};
            QTest::addRow("%s -h", qPrintable(name)) << name << QStringList{name, "-h"};
        }
        QTest::newRow("help record") << "record" << QStringList{"help", "record"};
        QTest::newRow("record operation --help") << "record" << QStringList{"record", "sort", "--help"};
        QTest::newRow("record operation -h") << "record" << QStringList{"record", "stat", "-h"};
        QTest::newRow("help range") << "range" << QStringList{"help", "range"};
        QTest::newRow("options after --help") << "verify" << QStringList{"verify", "--help", "a", "b"};
    }
    void commandHelp() {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("Usage of zorvane-cli " + name + ":\n"), qPrintable(run.out));
        // Its own forms, exactly as the main help lists them, and no other's.
        QCOMPARE(formNames(run.out), QStringList{name});
        const QStringList lines = formLines(run.out);
        QVERIFY(!lines.isEmpty());
        for (const QString& line : lines)
            QVERIFY2(m_mainHelp.contains(line + u'\n'), qPrintable(line));
        QCOMPARE(lines, formLines(m_mainHelp)
                            .filter(QRegularExpression("^  zorvane-cli " + QRegularExpression::escape(name) +
                                                       "( |$)")));
        QVERIFY(run.out.endsWith("3 stopped by --timeout.\n"));
    }

    // What each usage says beyond its forms: the options it shares with others and what it writes.
    void usageNotes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("range") << "range" << QStringList{"--no-repeat", "--exclude-form", "Output:"}
                               << QStringList{"--worksheet", "record: reads"};
        QTest::newRow("arithmetic") << "arithmetic" << QStringList{"--no-repeat", "--worksheet", "--answers"}
                                    << QStringList{"--exclude-form"};
        QTest::newRow("equations") << "equations" << QStringList{"--worksheet", "--feasibility"}
                                   << QStringList{"--exclude-form"};
        QTest::newRow("config") << "config" << QStringList{"--seed TEXT", "--timeout MS", "Output:"}
                                << QStringList{"--exclude-form", "--no-repeat"};
        QTest::newRow("record") << "record" << QStringList{"record: reads a record from stdin"}
                                << QStringList{"--no-repeat", "Output:"};
        QTest::newRow("newline") << "newline" << QStringList{"newline: writes the joined text"}
                                 << QStringList{"--no-repeat"};
        QTest::newRow("upgrade-rand")
            << "upgrade-rand" << QStringList{"--force"} << QStringList{"upgrade-config", "--no-repeat"};
    }
    void usageNotes() {
        QFETCH(QString, name);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const CliRun run = runCli({name, "--help"});
        QCOMPARE(run.exitCode, 0);
        for (const QString& text : present)
            QVERIFY2(run.out.contains(text), qPrintable(text));
        for (const QString& text : absent)
            QVERIFY2(!run.out.contains(text), qPrintable(text));
    }

    // Help is asked for by the word right after the name; elsewhere, and for names that are no mode or
    // command, the usual refusals stand.
    void notHelp_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        QTest::newRow("unknown name")
            << QStringList{"roll", "--help"} << "unknown mode \"roll\" (see zorvane-cli --help)\n";
        QTest::newRow("help of an unknown name")
            << QStringList{"help", "roll"} << "unknown mode \"help\" (see zorvane-cli --help)\n";
        QTest::newRow("a value that reads --help")
            << QStringList{"list", "--items", "--help", "--count", "x"}
            << "--count takes a whole number (see zorvane-cli --help)\n";
    }
    void notHelp() {
        QFETCH(QStringList, arguments);
        const CliRun run = runCli(arguments);
        QTEST(run.err, "err");
        QCOMPARE(run.out, QString());
        QCOMPARE(run.exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestCliCommandHelp)
#include "test_cli_command_help.moc"
