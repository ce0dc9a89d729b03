// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTest>

#include "../support/CliRunner.h"

namespace {

// Prepends the record subcommand and feeds the input to the binary.
CliRun runRecord(const QStringList& arguments, const QByteArray& input) {
    return runCli(QStringList{QStringLiteral("record")} + arguments, input);
}

}  // namespace

// The record operations from the command line, on the cases of the window's tables.
class TestCliRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Items are separated by two spaces, and line breaks in the output are written as CR LF. Exit
    // 1 is a refused request with a Chinese reason, and exit 2 is a usage error ending in
    // usageTail.
    void operations_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The MD5 of "abc", in lower case.
        const QString abc32 = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
        const QString usageTail = QStringLiteral(" (see zorvane-cli --help)\n");
        // dedupe keeps the first occurrence of each item in input order and puts everything on one
        // line: "1 2 / 1 3" becomes "1  2  3  ".
        QTest::newRow("dedupe, LF lines")
            << QStringList{"dedupe"} << QByteArray("1  2  \n1  3  ") << 0 << "1  2  3  "
            << "";
        // Items are compared case-sensitively, so A and a are both kept, and the final CR LF adds
        // no empty item.
        QTest::newRow("dedupe, CR LF and a final newline")
            << QStringList{"dedupe"} << QByteArray("A  a  \r\nA  \r\n") << 0 << "A  a  "
            << "";
        // The byte order mark is dropped, so it does not become part of the first item.
        QTest::newRow("dedupe, BOM and Chinese")
            << QStringList{"dedupe"} << QByteArray("\xEF\xBB\xBF红  黄  红  ") << 0 << "红  黄  "
            << "";
        // A CR LF follows every second item, and none follows the final partial line.
        QTest::newRow("addnewline 2") << QStringList{"addnewline", "--per", "2"}
                                      << QByteArray("1  2  3  4  5  ") << 0 << "1  2  \r\n3  4  \r\n5  "
                                      << "";
        // "00" is accepted and leaves a single line with no breaks, while "0" is refused, so the
        // two are not handled alike.
        QTest::newRow("addnewline 00 keeps one line")
            << QStringList{"addnewline", "--per", "00"} << QByteArray("1  2  \n3  ") << 0 << "1  2  3  "
            << "";
        QTest::newRow("addnewline 0 refused")
            << QStringList{"addnewline", "--per", "0"} << QByteArray("1  ") << 1 << ""
            << "隔行的随机数记录数量不能为空或为0！\n";
        // A value that is not a number is a usage error (exit 2), unlike "0", which is refused
        // (exit 1).
        QTest::newRow("addnewline, no number")
            << QStringList{"addnewline", "--per", "x"} << QByteArray("1  ") << 2 << ""
            << "--per takes a whole number" + usageTail;
        QTest::newRow("delnewline") << QStringList{"delnewline"} << QByteArray("1  2  \n3  ") << 0
                                    << "1  2  3  "
                                    << "";
        // Each line is hashed item by item, and the lines are joined with CR LF.
        QTest::newRow("md5 32 lower, two lines")
            << QStringList{"md5", "--digits", "32", "--case", "lower"} << QByteArray("abc  \nabc  ") << 0
            << abc32 + "  \r\n" + abc32 + "  "
            << "";
        // The 16-digit form is characters 8 to 23 of the 32-digit one. A last item with no
        // trailing spaces is still hashed.
        QTest::newRow("md5 16 upper") << QStringList{"md5", "--digits", "16", "--case", "upper"}
                                      << QByteArray("abc") << 0 << abc32.mid(8, 16).toUpper() + "  "
                                      << "";
        QTest::newRow("md5 bad digits")
            << QStringList{"md5", "--digits", "20"} << QByteArray("abc") << 2 << ""
            << "--digits takes 16 or 32" + usageTail;
        // Without --all, only the first 2 is replaced and the second 2 stays.
        QTest::newRow("replace one, first")
            << QStringList{"replace", "--form", "1", "--condition", "2", "--to", "9"}
            << QByteArray("1  2  3  2  ") << 0 << "1  9  3  2  "
            << "";
        // Every 2 is replaced. The unspaced final 3 stays as it is, and the LF becomes CR LF.
        QTest::newRow("replace one, all, spacing kept")
            << QStringList{"replace", "--form", "1", "--condition", "2", "--to", "x", "--all"}
            << QByteArray("1  2  \n2  3") << 0 << "1  x  \r\nx  3"
            << "";
        // Form 2 covers 2 to 5 inclusive, so 2 and 5 become empty while their spacing stays: "1  "
        // + "  " + "  " + "6  ".
        QTest::newRow("replace range, empty replacement")
            << QStringList{"replace", "--form", "2", "--condition", "2 5", "--to", "", "--all"}
            << QByteArray("1  2  5  6  ") << 0 << "1      6  "
            << "";
        QTest::newRow("replace range refused")
            << QStringList{"replace", "--form", "2", "--condition", "5 2", "--to", "x"} << QByteArray("1  ")
            << 1 << ""
            << "替换内容的最小值不可大于最大值！\n";
        // With no --form given, a single space as the condition is refused.
        QTest::newRow("replace space refused")
            << QStringList{"replace", "--condition", " ", "--to", "x"} << QByteArray("1  ") << 1 << ""
            << "替换内容不能为空格！\n";
        // Form 3 replaces every listed value, here 1 and 3.
        QTest::newRow("replace list")
            << QStringList{"replace", "--form", "3", "--condition", "1 3", "--to", "9", "--all"}
            << QByteArray("1  2  3  4  ") << 0 << "9  2  9  4  "
            << "";
        // 介于 includes its ends, so 10 is kept while 5 and 25 are dropped.
        QTest::newRow("filter between")
            << QStringList{"filter", "--condition-kind", "介于", "--condition", "10 20"}
            << QByteArray("5  10  15  25  ") << 0 << "10  15  "
            << "";
        // --remove keeps the complement of the match.
        QTest::newRow("filter between, remove")
            << QStringList{"filter", "--condition-kind", "介于", "--condition", "10 20", "--remove"}
            << QByteArray("5  10  15  25  ") << 0 << "5  25  "
            << "";
        // The first line holds no match, so it becomes empty but keeps its break. 17 does not
        // equal 7, so whole items are compared, not substrings.
        QTest::newRow("filter equal, first line emptied")
            << QStringList{"filter", "--condition-kind", "等于", "--condition", "7"}
            << QByteArray("1  \n7  17  ") << 0 << "\r\n7  "
            << "";
        // 0.29999999999999999999 would round to 0.3 as a double but is still dropped, so the
        // comparison is exact. x is not a number and never matches.
        QTest::newRow("filter greater or equal, exact")
            << QStringList{"filter", "--condition-kind", "大于或等于", "--condition", "0.3"}
            << QByteArray("0.3  0.29999999999999999999  x  ") << 0 << "0.3  "
            << "";
        QTest::newRow("filter empty condition refused")
            << QStringList{"filter", "--condition-kind", "大于", "--condition", ""} << QByteArray("1  ") << 1
            << ""
            << "筛选条件不能为空！\n";
        QTest::newRow("filter unknown kind")
            << QStringList{"filter", "--condition-kind", "大约", "--condition", "1"} << QByteArray("1  ") << 2
            << ""
            << "--condition-kind takes 介于, 等于, 大于, 小于, 大于或等于, 小于或等于 or 列举" + usageTail;
        QTest::newRow("unknown operation") << QStringList{"shuffle"} << QByteArray() << 2 << ""
                                           << "unknown record operation \"shuffle\"" + usageTail;
        // The options are checked against the operation before any input is read.
        QTest::newRow("option of another operation")
            << QStringList{"dedupe", "--per", "2"} << QByteArray() << 2 << ""
            << "unknown option \"--per\" for record dedupe" + usageTail;
        QTest::newRow("option without its value")
            << QStringList{"addnewline", "--per"} << QByteArray() << 2 << ""
            << "--per needs a value" + usageTail;
        // --remove takes no value, so "1" is read as an option and rejected.
        QTest::newRow("switch given a value")
            << QStringList{"filter", "--remove", "1", "--condition", "1"} << QByteArray() << 2 << ""
            << "unknown option \"1\" for record filter" + usageTail;
        QTest::newRow("md5 bad case") << QStringList{"md5", "--case", "title"} << QByteArray() << 2 << ""
                                      << "--case takes lower or upper" + usageTail;
        QTest::newRow("replace without --condition")
            << QStringList{"replace", "--to", "x"} << QByteArray() << 2 << ""
            << "replace needs --condition and --to" + usageTail;
        QTest::newRow("sort bad order")
            << QStringList{"sort", "--order", "up", "--key", "number"} << QByteArray() << 2 << ""
            << "--order takes asc or desc" + usageTail;
        // Input that is not UTF-8 is refused with exit 1 before any output is written.
        QTest::newRow("not UTF-8") << QStringList{"dedupe"} << QByteArray("\xff\xfe  ") << 1 << ""
                                   << "标准输入不是UTF-8文本！\n";
        // The check passes over ASCII a word at a time: what follows a long ASCII run is checked all the
        // same.
        QTest::newRow("not UTF-8 after a long ASCII run")
            << QStringList{"dedupe"} << QByteArray("12345678  12345678  9\xe4\xb8  ") << 1 << ""
            << "标准输入不是UTF-8文本！\n";
        // The same long ASCII run followed by valid Chinese passes the check, and the duplicates
        // after it are still removed.
        QTest::newRow("UTF-8 after a long ASCII run")
            << QStringList{"dedupe"} << QString("12345678  12345678  中文  中文  ").toUtf8() << 0
            << "12345678  中文  "
            << "";
        // Empty input gives empty output and exit 0.
        QTest::newRow("empty input") << QStringList{"md5"} << QByteArray() << 0 << ""
                                     << "";
    }
    void operations() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const CliRun run = runRecord(arguments, input);
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, out);
        QCOMPARE(run.exitCode, exitCode);
    }

    // Large enough that the output goes out in several blocks and the item set grows.
    void bigRecordStreams() {
        // i % 200000 makes the items 0 to 99999 appear twice, and dedupe keeps the first of each,
        // so the output is 0 to 199999 once each, in order.
        QByteArray input;
        for (int i = 0; i < 300000; ++i)
            input += QByteArray::number(i % 200000) + "  ";
        const CliRun run = runRecord({QStringLiteral("dedupe")}, input);
        QCOMPARE(run.exitCode, 0);
        QByteArray expected;
        for (int i = 0; i < 200000; ++i)
            expected += QByteArray::number(i) + "  ";
        QCOMPARE(run.out.toUtf8(), expected);
    }

    // Output to a full disk: the reason in Chinese, one end mark, exit 1.
    void fullDisk() {
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(ZORVANE_BIN_DIR "/zorvane-cli"),
                      {QStringLiteral("record"), QStringLiteral("dedupe")});
        // The items are written to stdin before it is closed, so the command has output to send to
        // the full device.
        process.write("1  2  3  ");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), "无法写入标准输出：磁盘已满！\n");
        QCOMPARE(process.exitCode(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCliRecord)
#include "test_cli_record.moc"
