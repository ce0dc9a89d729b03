// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "../support/CliRunner.h"
#include "../support/TestFiles.h"

namespace {

const QString kCli = QStringLiteral(ZORVANE_BIN_DIR "/zorvane-cli");

// Runs a shell script with $CLI naming zorvane-cli and $DIR the given folder: for what QProcess cannot
// set up itself (a file-size limit, arguments that are no UTF-8).
CliRun runShell(const QString& script, const QString& folder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CLI"), kCli);
    environment.insert(QStringLiteral("DIR"), folder);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Runs zorvane-cli with stdin and stdout connected to files.
CliRun runWithFiles(const QStringList& arguments, const QString& in, const QString& out) {
    QProcess process;
    if (!in.isEmpty())
        process.setStandardInputFile(in);
    if (!out.isEmpty())
        process.setStandardOutputFile(out);
    process.start(kCli, arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// An old configuration file of `count` configurations.
QByteArray oldConfig(int count) {
    QByteArray text = "[main]\r\nconfigcount=" + QByteArray::number(count) + "\r\n";
    for (int k = 1; k <= count; ++k)
        text += "[" + QByteArray::number(k) + "]\r\nname=n" + QByteArray::number(k) +
                "\r\nmode=范围模式\r\nquery=[1;100;1]%[5]%[允许重复]\r\n";
    return text;
}

}  // namespace

// zorvane-cli facing hostile input and a hostile environment, through the real binary.
class TestCliHostileInput : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

    QString path(const QString& name) const { return folder.filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder.isValid());
        writeBytes(path("old.ini"), oldConfig(2));
        QProcess upgrade;
        upgrade.setStandardOutputFile(path("config.xml"));
        upgrade.start(kCli, {"upgrade-config", "--file", path("old.ini")});
        QVERIFY(upgrade.waitForFinished(60000));
        QCOMPARE(upgrade.exitCode(), 0);
        QCOMPARE(runCli({"range", "--min", "1", "--max", "9", "--certificate", path("draw.json")}).exitCode,
                 0);
        writeBytes(path("record.txt"), "3  1  2  ");
    }

    // Output that cannot be written is a failure: exit 1 and the reason, never exit 0.
    void fullStdoutIsAnError_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");
        QTest::newRow("range") << QStringList{"range", "--min", "1", "--max", "9", "--count", "3"} << "";
        QTest::newRow("password") << QStringList{"password",     "--length", "8", "--classes",
                                                 "lower,digits", "--count",  "2"}
                                  << "";
        QTest::newRow("feasibility") << QStringList{"range", "--min", "1", "--max", "9", "--feasibility"}
                                     << "";
        QTest::newRow("config --list") << QStringList{"config", "--file", "@config.xml", "--list"} << "";
        QTest::newRow("config --number")
            << QStringList{"config", "--file", "@config.xml", "--number", "1"} << "";
        QTest::newRow("upgrade-config") << QStringList{"upgrade-config", "--file", "@old.ini"} << "";
        QTest::newRow("upgrade-rand")
            << QStringList{"upgrade-rand", "--version", "V1.4", "--out", "@out", "--force", "@record.txt"}
            << "";
        QTest::newRow("verify") << QStringList{"verify", "@draw.json"} << "";
        QTest::newRow("record sort") << QStringList{"record", "sort", "--order", "asc", "--key", "number"}
                                     << "@record.txt";
        QTest::newRow("newline") << QStringList{"newline"} << "@record.txt";
        QTest::newRow("--version") << QStringList{"--version"} << "";
    }
    void fullStdoutIsAnError() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QVERIFY(QDir().mkpath(path("out")));
        for (QString& argument : arguments) {
            if (argument.startsWith(u'@'))
                argument = path(argument.mid(1));
        }
        const QString in = input.isEmpty() ? QString() : path(input.mid(1));
        const CliRun run = runWithFiles(arguments, in, QStringLiteral("/dev/full"));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.endsWith("无法写入标准输出：磁盘已满！\n"), qPrintable(run.err));
    }

    // A file-size limit cuts the output short: reported, not exit 0 with a truncated document.
    void truncatedStdoutIsAnError() {
        writeBytes(path("many.ini"), oldConfig(400));
        const CliRun run =
            runShell(QStringLiteral(
                         "ulimit -f 20; \"$CLI\" upgrade-config --file \"$DIR/many.ini\" > \"$DIR/cut.xml\""),
                     folder.path());
        QCOMPARE(run.err, QString("无法写入标准输出：文件超过了系统允许的大小！\n"));
        QCOMPARE(run.exitCode, 1);
        // Cut at the limit (its unit is the shell's): the document is longer.
        QVERIFY(QFileInfo(path("cut.xml")).size() <= 20 * 1024);
    }

    // A file name that is no UTF-8 would name another file once read as text: refused before anything is
    // read or written, whichever option holds it.
    void nonUtf8FileNamesAreRefused_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("--certificate")
            << "\"$CLI\" range --min 1 --max 9 --certificate \"$DIR/bad/cert$B.json\"";
        QTest::newRow("--worksheet") << "\"$CLI\" arithmetic --type 加法 --layout 'a+b=(　)' --row 'a;1;9;1' "
                                        "--row 'b;1;9;1' --count 2 --worksheet \"$DIR/bad/sheet$B.pdf\"";
        QTest::newRow("--histogram")
            << "\"$CLI\" record stat --way value --histogram \"$DIR/bad/chart$B.png\" < \"$DIR/record.txt\"";
        QTest::newRow("--lines-file") << "\"$CLI\" list --lines-file \"$DIR/bad/names$B.txt\" --count 1";
        QTest::newRow("upgrade-rand") << "\"$CLI\" upgrade-rand --version V1.4 --out \"$DIR/bad/out\" "
                                         "\"$DIR/bad/names$B.txt\"";
    }
    void nonUtf8FileNamesAreRefused() {
        QFETCH(QString, command);
        QDir(path("bad")).removeRecursively();
        QVERIFY(QDir().mkpath(path("bad/out")));
        // The folder holds the one file of that name, so that "missing" would be wrong.
        const CliRun run = runShell(
            QStringLiteral("B=$(printf '\\376'); printf 'x\\n' > \"$DIR/bad/names$B.txt\"; ") + command +
                QStringLiteral(
                    "; echo \"exit $?\"; find \"$DIR/bad\" | wc -l | tr -d ' '; rm -r \"$DIR/bad\""),
            folder.path());
        QVERIFY2(run.err.startsWith("第 ") && run.err.contains("不是 UTF-8 文本"), qPrintable(run.err));
        // Exit 2, and the folder holds what it held: itself, the file and the output folder.
        QCOMPARE(run.out, QString("exit 2\n3\n"));
    }

    // A name given twice in one object is refused, wherever it is and however it is escaped: readers
    // disagree on which value counts.
    void verifyRefusesDuplicateNames_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("name");
        QTest::newRow("forged result first")
            << QByteArray("\"result\":") << QByteArray("\"result\": \"1  \",\n    \"result\":") << "result";
        QTest::newRow("escaped name")
            << QByteArray("\"result\":") << QByteArray("\"res\\u0075lt\": \"1  \",\n    \"result\":")
            << "result";
        QTest::newRow("inside the request")
            << QByteArray("\"mode\":") << QByteArray("\"mode\": \"list\", \"mode\":") << "mode";
    }
    void verifyRefusesDuplicateNames() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, name);
        QByteArray document = fileBytes(path("draw.json"));
        QVERIFY(document.contains(from));
        document.replace(from, to);
        writeBytes(path("twice.json"), document);
        const CliRun run = runCli({"verify", path("twice.json")});
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, "“" + path("twice.json") + "”不是有效的抽取证书：名称“" + name +
                              "”在同一对象中出现了两次！\n");
        QCOMPARE(run.exitCode, 1);
    }

    // A request that the counts show can never complete is refused before drawing.
    void verifyRefusesImpossibleRequest() {
        const QString file = path("impossible.json");
        QCOMPARE(runCli({"list", "--items", "a b c", "--count", "3", "--no-repeat", "--certificate", file})
                     .exitCode,
                 0);
        QJsonObject document = QJsonDocument::fromJson(fileBytes(file)).object();
        QJsonObject request = document["request"].toObject();
        request["count"] = "4";
        document["request"] = request;
        writeBytes(file, QJsonDocument(document).toJson());
        const CliRun run = runCli({"verify", file});
        QVERIFY2(
            run.err.endsWith(
                "request invalid: 按请求的设置至多只有3个不同的结果，少于需要的4个，抽取永远不会结束！\n"),
            qPrintable(run.err));
        QCOMPARE(run.exitCode, 1);
    }

    // Standard input has the bound of a record file: a stream without end and a file too big are refused
    // with the same reason.
    void recordInputIsBounded_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("endless stream") << "/dev/zero";
        QTest::newRow("big file") << "@big.txt";
    }
    void recordInputIsBounded() {
        QFETCH(QString, input);
        if (input.startsWith(u'@')) {
            input = path(input.mid(1));
            QFile big(input);
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(qint64{257} * 1024 * 1024));  // sparse: takes no room
        }
        const CliRun run = runWithFiles({"record", "dedupe"}, input, {});
        QCOMPARE(run.err, QString("无法读取标准输入：文件大于256 MB！\n"));
        QCOMPARE(run.out, QString());
        QCOMPARE(run.exitCode, 1);
        QFile::remove(path("big.txt"));
    }

    // A device is no missing file: the message says what it is.
    void upgradeRandNamesDevice() {
        QVERIFY(QDir().mkpath(path("dev-out")));
        const CliRun run =
            runCli({"upgrade-rand", "--version", "V1.4", "--out", path("dev-out"), "/dev/zero"});
        QCOMPARE(run.err, QString("无法读取“/dev/zero”：不是普通文件（文件夹、设备或管道）！\n"));
        QCOMPARE(run.exitCode, 1);
    }
};

QTEST_GUILESS_MAIN(TestCliHostileInput)
#include "test_cli_hostile_input.moc"
