// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTest>

#include "../support/CliRunner.h"

namespace {

// Prepends the newline subcommand and feeds the input to the binary.
CliRun runNewLine(const QStringList& arguments, const QByteArray& input) {
    return runCli(QStringList{QStringLiteral("newline")} + arguments, input);
}

}  // namespace

// zorvane-cli newline through the real binary: the window's rule on stdin, the text written exactly.
class TestCliNewLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Without --double, each line break becomes one space and nothing is appended. With --double,
    // each break becomes two spaces and two more are added at the end. For example, "a\r\nb\r\nc"
    // becomes "a  b  c" followed by "  ", and empty input becomes just "  ".
    void newline_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The final newline becomes the trailing space, and no empty line is added after it.
        QTest::newRow("LF lines with a final newline")
            << QStringList{} << QByteArray("a\nb\nc\n") << 0 << "a b c "
            << "";
        QTest::newRow("CR LF lines, double")
            << QStringList{"--double"} << QByteArray("a\r\nb\r\nc") << 0 << "a  b  c  "
            << "";
        QTest::newRow("empty input, double") << QStringList{"--double"} << QByteArray() << 0 << "  "
                                             << "";
        // The last line has no break after it, so no space follows it.
        QTest::newRow("Chinese kept") << QStringList{} << QByteArray("张三\n李四") << 0 << "张三 李四"
                                      << "";
        // An unknown option is a usage error: exit 2 and nothing is read from the input.
        QTest::newRow("unknown option") << QStringList{"--triple"} << QByteArray("a\nb") << 2 << ""
                                        << "unknown option --triple for newline (see zorvane-cli --help)\n";
    }
    void newline() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // stderr is compared first, so a failing row reports the binary's own message.
        const CliRun run = runNewLine(arguments, input);
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, out);
        QCOMPARE(run.exitCode, exitCode);
    }

    // Output to a full disk: said in Chinese with one end mark, exit 1.
    void fullDisk() {
        QProcess process;
        // Every write to /dev/full fails as if the disk were full.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(ZORVANE_BIN_DIR "/zorvane-cli"), {QStringLiteral("newline")});
        process.write("a\r\nb\r\n");
        // Closing stdin gives the command its end of input, so it can finish and attempt the
        // write.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), "无法写入标准输出：磁盘已满！\n");
        QCOMPARE(process.exitCode(), 1);
    }

    // A text bigger than the read block: the CR LF pairs that straddle block ends stay one break each.
    void bigInputAcrossBlocks() {
        // 30000 lines of six bytes each make 180000 bytes of input.
        QByteArray input;
        QByteArray expected;
        for (int i = 0; i < 30000; ++i) {
            input += "item\r\n";
            expected += "item  ";
        }
        // The two spaces that --double appends after the last break.
        expected += "  ";
        const CliRun run = runNewLine({QStringLiteral("--double")}, input);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.toUtf8(), expected);
    }
};

QTEST_GUILESS_MAIN(TestCliNewLine)
#include "test_cli_newline.moc"
