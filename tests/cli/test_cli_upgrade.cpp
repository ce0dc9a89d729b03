// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "../support/CliRunner.h"
#include "../support/TestFiles.h"

namespace {

// Runs the upgrade-config and upgrade-rand commands of the built tool against files in temporary
// folders. gbk encodes text as GB18030 bytes, so the old-style inputs written with writeBytes hold
// those bytes rather than UTF-8. configDocumentIsUsable converts kOldConfig, saves the converted
// XML through a QProcess pointed at a file, and then feeds it to the config command to list and
// draw from it. refusals checks error messages and exit codes for bad options and bad input files,
// and randFiles checks the written and missing lists and how an existing output file is handled
// with and without --force.
QByteArray gbk(const QString& text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// Old INI form with CRLF line ends and two entries: a range-mode one with its query of bounds,
// count and repeat flag, and a list-mode one with two names; configDocumentIsUsable expects both
// names, and the new range mode name, after conversion.
const QString kOldConfig = QStringLiteral(
    "[main]\r\nconfigcount=2\r\n"
    "[1]\r\nname=抽奖\r\nmode=范围模式\r\nquery=[1;100;1]%[5]%[允许重复]\r\n"
    "[2]\r\nname=点名\r\nmode=列举模式\r\nquery=[张三 李四]%[1]%[]\r\n");

}  // namespace

// zorvane-cli upgrade-config and upgrade-rand through the real binary.
class TestCliUpgrade : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The converted document is one the config command reads and runs.
    void configDocumentIsUsable() {
        QTemporaryDir dir;
        writeBytes(dir.filePath("config.ini"), gbk(kOldConfig));
        // This first run is only checked for success and non-empty output, and runs without
        // --version.
        const CliRun run = runCli({"upgrade-config", "--file", dir.filePath("config.ini")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.isEmpty() == false);
        const QString converted = dir.filePath("config.xml");
        // stdout holds gb2312 bytes; CliRun decoded it as UTF-8, so run it again through a file.
        QProcess process;
        // The child's stdout goes straight into config.xml, so its bytes reach the file without
        // being decoded.
        process.setStandardOutputFile(converted);
        process.start(QStringLiteral(ZORVANE_BIN_DIR "/zorvane-cli"),
                      {"upgrade-config", "--file", dir.filePath("config.ini"), "--version", "V1.5"});
        // A run that takes longer than 60 seconds fails here instead of hanging the test.
        QVERIFY(process.waitForFinished(60000));
        // The converted file must start with an XML declaration naming gb2312.
        QVERIFY(fileBytes(converted).startsWith(R"(<?xml version="1.0" encoding="gb2312"?>)"));
        const CliRun list = runCli({"config", "--file", converted, "--list"});
        QCOMPARE(list.exitCode, 0);
        QVERIFY2(list.out.contains("抽奖") && list.out.contains("数值范围模式") && list.out.contains("点名"),
                 qPrintable(list.out));
        // Entry 2 is the list mode holding 张三 and 李四; the fixed seed s makes the draw repeatable,
        // and either name counts as a pass.
        const CliRun generated = runCli({"config", "--file", converted, "--number", "2", "--seed", "s"});
        QCOMPARE(generated.exitCode, 0);
        QVERIFY2(generated.out.contains("张三") || generated.out.contains("李四"), qPrintable(generated.out));
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        // Missing or bad options exit 2 with the usage hint; problems with the file itself exit 1
        // with a Chinese message and no hint.
        QTest::newRow("no file") << QStringList{"upgrade-config"} << 2
                                 << "upgrade-config needs --file (see zorvane-cli --help)\n";
        QTest::newRow("other version")
            << QStringList{"upgrade-config", "--file", "x", "--version", "V1.4"} << 2
            << "upgrade-config converts the version V1.5 only (see zorvane-cli --help)\n";
        // empty.ini is written by refusals with a main section and configcount 0, so the file
        // exists but holds no entries.
        QTest::newRow("empty old file") << QStringList{"upgrade-config", "--file", "@empty.ini"} << 1
                                        << "配置文件内没有任何内容，升级失败！\n";
        // The reason in Chinese, and one end mark after it.
        QTest::newRow("missing old file") << QStringList{"upgrade-config", "--file", "@none.ini"} << 1
                                          << "无法读取“@none.ini”：文件或文件夹不存在！\n";
        // A bare @ turns into the folder path with a trailing slash, which the tool refuses
        // because it is not a file.
        QTest::newRow("old file is a folder")
            << QStringList{"upgrade-config", "--file", "@"} << 1 << "无法读取“@”：这是文件夹，不是文件！\n";
        QTest::newRow("rand without version")
            << QStringList{"upgrade-rand", "--out", "@", "a.rand"} << 2
            << "upgrade-rand needs --version V1.4 or V1.5 (see zorvane-cli --help)\n";
        QTest::newRow("rand without files")
            << QStringList{"upgrade-rand", "--version", "V1.4", "--out", "@"} << 2
            << "upgrade-rand needs at least one file (see zorvane-cli --help)\n";
        QTest::newRow("rand unknown option") << QStringList{"upgrade-rand", "--version", "V1.4", "--bad"} << 2
                                             << "unknown option \"--bad\" (see zorvane-cli --help)\n";
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        QTemporaryDir dir;
        // Each row runs in its own new temporary folder, so empty.ini is written again every time.
        writeBytes(dir.filePath("empty.ini"), "[main]\r\nconfigcount=0\r\n");
        // A @ in an argument or in the expected message stands for the folder path plus a slash;
        // both are replaced the same way so they match.
        for (QString& argument : arguments)
            argument.replace('@', dir.path() + '/');
        err.replace('@', dir.path() + '/');
        const CliRun run = runCli(arguments);
        QCOMPARE(run.err, err);
        // No refusal writes anything to stdout.
        QCOMPARE(run.out, QString());
        QCOMPARE(run.exitCode, exitCode);
    }

    // Written and missing files in the given order; a missing one makes exit 1 with the list.
    void randFiles() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("out")));
        // A GB18030 rand file whose two lines become items each ended by two spaces, joined with
        // CRLF and stored as UTF-8, as checked below.
        writeBytes(dir.filePath("a.rand"), gbk("[recordline]\r\nlinecount=2\r\n1=红 1\r\n2=2\r\n"));
        const QString out = dir.filePath("out");
        // gone.rand is never created; a.rand is still converted even though the second file is
        // missing.
        const CliRun run = runCli({"upgrade-rand", "--version", "V1.5", "--out", out, dir.filePath("a.rand"),
                                   dir.filePath("gone.rand")});
        // stdout lists the written target path first and then the missing input path.
        QCOMPARE(run.out, QStringLiteral("written: %1\nmissing: %2\n")
                              .arg(dir.filePath("out/a.rand"), dir.filePath("gone.rand")));
        QCOMPARE(run.err, QStringLiteral("以下文件不存在，未能升级：\n%1\n").arg(dir.filePath("gone.rand")));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(fileBytes(dir.filePath("out/a.rand")), QStringLiteral("红 1  \r\n2  ").toUtf8());

        // Now a.rand exists in out: refused without --force, replaced with it.
        writeBytes(dir.filePath("a.rand"), "7 8");
        const CliRun refused =
            runCli({"upgrade-rand", "--version", "V1.4", "--out", out, dir.filePath("a.rand")});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.out, QString());
        QVERIFY(refused.err.contains(dir.filePath("out/a.rand")));
        // After the refusal the output file still holds the bytes from the first run.
        QCOMPARE(fileBytes(dir.filePath("out/a.rand")), QStringLiteral("红 1  \r\n2  ").toUtf8());
        const CliRun forced =
            runCli({"upgrade-rand", "--version", "V1.4", "--force", "--out", out, dir.filePath("a.rand")});
        QCOMPARE(forced.err, QString());
        QCOMPARE(forced.exitCode, 0);
        // Under V1.4 the single space in "7 8" becomes two spaces, and no separator is added after
        // the last item.
        QCOMPARE(fileBytes(dir.filePath("out/a.rand")), "7  8");
    }
};

QTEST_GUILESS_MAIN(TestCliUpgrade)
#include "test_cli_upgrade.moc"
