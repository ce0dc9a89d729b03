// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>
#include <QTest>

#include "support/CliRunner.h"

namespace {

// Splits trimmed output on the two-space separator the command prints after each value and returns
// the pieces as a set, so order and duplicates are lost; e.g. "b  a  c  \n" trims to "b  a  c" and
// yields {a, b, c}.
QSet<QString> values(const QString& out) {
    QStringList parts = out.trimmed().split(QStringLiteral("  "));
    return QSet<QString>(parts.begin(), parts.end());
}

}  // namespace

class TestCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the arguments, the exit code and the exact stdout and stderr, which outcomes
    // checks through checkCliOutcome. In these rows exit 0 is success, 1 a refusal with a Chinese
    // message, 2 a usage error ending in usageTail, and 3 a timeout.
    void outcomes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString usageTail = QStringLiteral(" (see zorvane-cli --help)\n");
        // With min and max both 1, every draw is 1, so the exact text can be compared: each value
        // is followed by two spaces and the line ends with a newline.
        QTest::newRow("values with two spaces")
            << QStringList{"range", "--min", "1", "--max", "1", "--count", "3"} << 0 << "1  1  1  \n"
            << "";
        // With min = max = 5, "3:2" gives "005.00": three integer digits and two decimals. The
        // output is fixed despite the randomness.
        QTest::newRow("zero fill") << QStringList{"range", "--min", "5", "--max", "5", "--zero-fill", "3:2"}
                                   << 0 << "005.00  \n"
                                   << "";
        // From 0 to 1 at precision 0.1 there are 11 values (0, 0.1, …, 1), so 12 values without
        // repeats cannot be drawn; availabilityRefusal builds the expected message from those two
        // counts.
        QTest::newRow("availability error")
            << QStringList{"range",       "--min", "0",       "--max", "1",
                           "--precision", "0.1",   "--count", "12",    "--no-repeat"}
            << 1 << "" << availabilityRefusal(11, 12);
        QTest::newRow("not a multiple")
            << QStringList{"range", "--min", "0.05", "--max", "1", "--precision", "0.1"} << 1 << ""
            << "最小值和最大值必须能被精确度整除！\n";
        QTest::newRow("zero precision")
            << QStringList{"range", "--min", "1", "--max", "2", "--precision", "0"} << 1 << ""
            << "精确度不能为0！\n";
        // A count past 2147483647 is refused with exit 1 and a message naming that limit; it is
        // not a parse error.
        QTest::newRow("count beyond 32 bits")
            << QStringList{"range", "--min", "1", "--max", "2", "--count", "99999999999999999999"} << 1 << ""
            << "随机数数量不能大于2147483647！\n";
        QTest::newRow("empty list") << QStringList{"list", "--items", ""} << 1 << ""
                                    << "随机数集合不能为空！\n";
        // Forty nines exceed the limit of 36 significant digits that the message names.
        QTest::newRow("too many digits")
            << QStringList{"range", "--min", "1", "--max", QString(40, u'9')} << 1 << ""
            << "最大值不是有效的数字（最多36位有效数字）！\n";
        QTest::newRow("form 2 without bound")
            << QStringList{"range", "--min", "1", "--max", "9", "--exclude-form", "2", "--exclude", "5"} << 1
            << ""
            << "排除随机数的最小值和最大值均不能为空！\n";
        // Unknown or missing options are usage errors (exit 2) in English with the usage tail,
        // unlike the value refusals above.
        QTest::newRow("unknown flag")
            << QStringList{"range", "--min", "1", "--max", "2", "--colour", "red"} << 2 << ""
            << "unknown option \"--colour\" for range" + usageTail;
        QTest::newRow("missing max") << QStringList{"range", "--min", "1"} << 2 << ""
                                     << "range needs --min and --max" + usageTail;
        // "x" for --count cannot be read as a whole number, so this is exit 2, while the oversized
        // count above is exit 1.
        QTest::newRow("unreadable count")
            << QStringList{"chars", "--from", "a", "--to", "b", "--count", "x"} << 2 << ""
            << "--count takes a whole number" + usageTail;
        QTest::newRow("no mode") << QStringList{} << 2 << ""
                                 << "missing mode" + usageTail;
        // --zero-fill is accepted by range only; chars reports it as an unknown option.
        QTest::newRow("zero fill on chars")
            << QStringList{"chars", "--from", "a", "--to", "b", "--zero-fill", "1:1"} << 2 << ""
            << "unknown option \"--zero-fill\" for chars" + usageTail;
        // Every five-digit digit password lies within 0..99999, so the exclusion leaves nothing to
        // draw; the run does not finish on its own and --timeout 200 stops it with exit 3.
        QTest::newRow("timeout") << QStringList{"password", "--length",       "5",  "--classes",
                                                "digits",   "--exclude-form", "2",  "--exclude",
                                                "0 99999",  "--timeout",      "200"}
                                 << 3 << ""
                                 << "随机数生成超时！\n";
    }
    // Runs the current row of outcomes_data through the shared checker.
    void outcomes() { checkCliOutcome(); }

    // The same seed must give identical output in two separate processes. arguments.mid(0, 7)
    // keeps everything before --seed, so only the seed word changes. Twenty values from 1..1000000
    // make an accidental match between the two seeds unlikely.
    void seedIsReproducible() {
        const QStringList arguments = {"range",   "--min", "1",      "--max", "1000000",
                                       "--count", "20",    "--seed", "lesson"};
        const CliRun first = runCli(arguments);
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(runCli(arguments).out, first.out);
        QVERIFY(runCli(QStringList(arguments.mid(0, 7)) << "--seed"
                                                        << "other")
                    .out != first.out);
    }

    // With min = max = 3 the only value is 3, and excluding 7 leaves it, so stdout is exactly "3
    // 3  \n"; --add-after reports the exclusion on stderr, which keeps stdout to values only.
    void addAfterPrintsTheExclusion() {
        const CliRun run = runCli({"range", "--min", "3", "--max", "3", "--count", "2", "--exclude-form", "3",
                                   "--exclude", "7", "--add-after"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("3  3  \n"));
        QCOMPARE(run.err, QStringLiteral("exclusion: 7 3\n"));
    }

    void charactersAndLists() {
        // Asking for as many values without repeats as the pool holds forces each of a, b and c to
        // appear exactly once, so the set comparison is exact whatever the order.
        CliRun run = runCli({"chars", "--from", "a", "--to", "c", "--count", "3", "--no-repeat"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(values(run.out), (QSet<QString>{"a", "b", "c"}));

        // Two draws without repeats from "甲 乙 甲" must give both 甲 and 乙, so the duplicate 甲 cannot
        // be drawn twice.
        run = runCli({"list", "--items", "甲 乙 甲", "--count", "2", "--no-repeat"});
        QCOMPARE(values(run.out), (QSet<QString>{"甲", "乙"}));

        // The data file's lines must come out as x, 中文 and y; drawing three without repeats
        // returns every line.
        run = runCli(
            {"list", "--lines-file", ZORVANE_TEST_DATA "/gbk-lines.txt", "--count", "3", "--no-repeat"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(values(run.out), (QSet<QString>{"x", "中文", "y"}));

        // An unreadable lines file is a refusal with exit 1, and the message must contain the
        // path.
        run = runCli({"list", "--lines-file", "/nonexistent/file.txt"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(u"/nonexistent/file.txt"));
    }

    // --help and --version answer alone; elsewhere --version keeps its meaning of the old version to
    // convert, and a mode does not take it.
    void helpAndVersion_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outStart");
        QTest::addColumn<QString>("errStart");
        QTest::newRow("help")
            << QStringList{"--help"} << 0
            << "Usage: zorvane-cli MODE [OPTION]...\n  or:  zorvane-cli COMMAND [OPTION]...\n"
               "  or:  zorvane-cli --help | --version\n"
            << "";
        QTest::newRow("short help") << QStringList{"-h"} << 0 << "Usage:"
                                    << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "zorvane-cli V1.7\n"
                                 << "";
        // After --version nothing may follow: with another word present, --version is read as a
        // mode name and refused.
        QTest::newRow("version with more") << QStringList{"--version", "range"} << 2 << ""
                                           << "unknown mode \"--version\"";
        QTest::newRow("version in a mode")
            << QStringList{"range", "--min", "1", "--max", "2", "--version"} << 2 << ""
            << "unknown option \"--version\" for range";
        // In upgrade-rand, --version takes a value (V1.4), so the refusal is about the missing
        // input files, not about the option.
        QTest::newRow("old version of upgrade-rand")
            << QStringList{"upgrade-rand", "--version", "V1.4", "--out", "@"} << 2 << ""
            << "upgrade-rand needs at least one file";
    }
    // Each row fixes the exit code and the start of stdout and stderr. The help text goes on past
    // the given start, so only bare --version and an empty start are compared in full. An empty
    // errStart means stderr must be empty.
    void helpAndVersion() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outStart);
        QFETCH(QString, errStart);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(outStart.isEmpty() || run.out.startsWith(outStart), qPrintable(run.out.left(200)));
        QVERIFY2(errStart.isEmpty() || run.err.startsWith(errStart), qPrintable(run.err));
        if (outStart.isEmpty() || arguments == QStringList{"--version"})
            QCOMPARE(run.out, outStart);
        if (errStart.isEmpty())
            QCOMPARE(run.err, QString());
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
