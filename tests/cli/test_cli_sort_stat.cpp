// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTest>

#include "../support/CliRunner.h"

namespace {

// Runs the tool's record sort and record stat commands on piped text and checks stdout, stderr and
// the exit code for each data row. runRecord puts "record" before the row's arguments and always
// passes the environment from cLocaleEnvironment, so every row runs under the same locale
// settings. operations_data lists the cases and operations runs each one through runRecord,
// comparing the CliRun it gets with the expected values. Items in the input and in the sorted
// output are ended by two spaces, and line ends in the input do not appear in the sorted output.
CliRun runRecord(const QStringList& arguments, const QByteArray& input) {
    return runCli(QStringList{QStringLiteral("record")} + arguments, input, cLocaleEnvironment());
}

}  // namespace

// record sort and record stat from the command line, on the cases of the window's tables.
class TestCliSortStat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void operations_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // Every usage error is expected to end with this same hint and a newline.
        const QString usageTail = QStringLiteral(" (see zorvane-cli --help)\n");
        QTest::newRow("sort by value") << QStringList{"sort", "--order", "asc", "--key", "number"}
                                       << QByteArray("10  9  100  \n") << 0 << "9  10  100  "
                                       << "";
        // The value key compares text, so "100" comes before "9" because '1' is below '9'; the
        // number key in the row above gives 9, 10, 100 instead.
        QTest::newRow("sort by characters") << QStringList{"sort", "--order", "asc", "--key", "value"}
                                            << QByteArray("10  9  100  ") << 0 << "10  100  9  "
                                            << "";
        // Items from both LF-separated lines are sorted together into one output line: 3, 2, 1.5,
        // 1.
        QTest::newRow("sort descending, LF lines")
            << QStringList{"sort", "--order", "desc", "--key", "number"} << QByteArray("3  1  \n2  1.5  ")
            << 0 << "3  2  1.5  1  "
            << "";
        QTest::newRow("sort case ignored") << QStringList{"sort", "--order", "asc", "--key", "value"}
                                           << QByteArray("b  A  a  ") << 0 << "A  a  b  "
                                           << "";
        // --count and --rows select just those two lines; with CRLF line ends the input holds six
        // items on three rows.
        QTest::newRow("stat counts") << QStringList{"stat", "--way", "value", "--count", "--rows"}
                                     << QByteArray("1  2  \r\n3  4  \r\n5  6  ") << 0
                                     << "总数量：6\n总行数：3\n"
                                     << "";
        // With no selection flag every statistic is printed. The count of 4 includes x, but the
        // other figures skip it: min 3, max printed as written "05", sum 5+3+5 = 13, mean 13/3,
        // and one uncounted non-number item.
        QTest::newRow("stat every line by value")
            << QStringList{"stat", "--way", "value"} << QByteArray("05  3  5  x  ") << 0
            << "总数量：4\n总行数：1\n最小值：3\n最大值：05\n平均数：4.33333333333333\n总和：13\n"
               "未计入的非数字项：1\n"
            << "";
        // With way chars the average and sum lines are left out even though --sum is given; B
        // comes before a and b, so it is the minimum.
        QTest::newRow("stat by characters leaves out average and sum")
            << QStringList{"stat", "--way", "chars", "--min", "--max", "--sum"} << QByteArray("a  B  b  ")
            << 0 << "最小值：B\n最大值：b\n"
            << "";
        // Usage errors exit with code 2 and write nothing to stdout.
        QTest::newRow("sort needs its options")
            << QStringList{"sort", "--order", "asc"} << QByteArray() << 2 << ""
            << "sort needs --order and --key" + usageTail;
        QTest::newRow("unknown key") << QStringList{"sort", "--order", "asc", "--key", "x"} << QByteArray()
                                     << 2 << ""
                                     << "--key takes number or value" + usageTail;
        QTest::newRow("unknown way") << QStringList{"stat", "--way", "x"} << QByteArray() << 2 << ""
                                     << "--way takes value or chars" + usageTail;
    }
    void operations() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const CliRun run = runRecord(arguments, input);
        // stderr is compared first, so a failing row shows the tool's message before any exit code
        // mismatch.
        QCOMPARE(run.err, err);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
    }
};

QTEST_GUILESS_MAIN(TestCliSortStat)
#include "test_cli_sort_stat.moc"
