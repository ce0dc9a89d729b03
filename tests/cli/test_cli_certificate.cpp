// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "support/CliRunner.h"
#include "support/TestFiles.h"

namespace {

// Markers verify writes to stderr: one when the commitment disagrees, one when drawing again gives
// a different result.
const QString kCommitmentMismatch = "commitment mismatch: ";
const QString kResultMismatch = "result mismatch: ";

// Parses a file as JSON. If the bytes are not a JSON document, fromJson gives a null document and
// object() returns an empty object.
QJsonObject readDocument(const QString& path) {
    return QJsonDocument::fromJson(fileBytes(path)).object();
}

void writeDocument(const QString& path, const QJsonObject& document) {
    writeBytes(path, QJsonDocument(document).toJson());
}

}  // namespace

class TestCliCertificate : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

    // Places name in the per-test temporary folder, which is removed with the test object.
    QString path(const QString& name) const { return folder.filePath(name); }

    // Generates with a certificate and checks what it printed against what it wrote.
    QJsonObject certify(const QStringList& arguments, const QString& file) {
        // Adds --certificate so the run writes the certificate to file.
        const CliRun run = runCli(arguments + QStringList{"--certificate", file});
        // The checks run inside a void lambda because QCOMPARE and QVERIFY return from the
        // function they are in, and certify returns a QJsonObject. A failure still marks the test
        // failed, but certify goes on and returns the reread file.
        [&] {
            QCOMPARE(run.exitCode, 0);
            const QRegularExpressionMatch printed =
                QRegularExpression("^承诺：([0-9a-f]{64})\n$").match(run.err);
            QVERIFY2(printed.hasMatch(), qPrintable(run.err));
            const QJsonObject document = readDocument(file);
            QCOMPARE(document["commitment"].toString(), printed.captured(1));
            // The stored result plus a newline must equal stdout, and the request's mode must
            // equal the first argument.
            QCOMPARE(document["result"].toString() + "\n", run.out);
            QCOMPARE(document["request"]["mode"].toString(), arguments.first());
        }();
        return readDocument(file);
    }

private Q_SLOTS:
    // Every path below depends on the temporary folder.
    void initTestCase() { QVERIFY(folder.isValid()); }

    // Every generating command: generate, then verify the file it wrote.
    void roundTrip_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("range") << QStringList{"range",   "--min", "1",           "--max",       "100",
                                              "--count", "5",     "--no-repeat", "--zero-fill", "3:1"};
        QTest::newRow("chars") << QStringList{"chars", "--from",    "a",        "--to",
                                              "z",     "--count",   "8",        "--exclude-form",
                                              "3",     "--exclude", "a e i o u"};
        QTest::newRow("list") << QStringList{"list", "--items", "红 黄 蓝", "--count", "2"};
        QTest::newRow("password") << QStringList{"password",           "--length", "12", "--classes",
                                                 "lower,upper,digits", "--count",  "3",  "--no-repeat"};
        QTest::newRow("multi") << QStringList{
            "multi",    "--dim", "范围类型|1;6;1|允许", "--dim", "列举类型|0;红 黄 蓝|允许",
            "--format", "3",     "--separator",         " · "};
        QTest::newRow("combo") << QStringList{
            "combo",   "--group", "密码类型|2;Upper|允许", "--group", "范围类型|1000;9999;1|允许",
            "--count", "3"};
        QTest::newRow("arithmetic") << QStringList{"arithmetic", "--type",  "加法",      "--layout",
                                                   "a+b=()",     "--row",   "a;1;100;1", "--row",
                                                   "b;1;100;1",  "--count", "10"};
        QTest::newRow("equations") << QStringList{"equations", "--unknown", "x;-9;9;1", "--coef", "-5;5;1",
                                                  "--unknown", "y;-9;9;1",  "--coef",   "-5;5;1"};
        // 200000 values at precision 0.001 give a large result that must still survive writing and
        // verifying.
        QTest::newRow("many values") << QStringList{"range",       "--min", "0",       "--max", "1",
                                                    "--precision", "0.001", "--count", "200000"};
    }
    void roundTrip() {
        QFETCH(QStringList, arguments);
        // Each row writes its own file, named after its data tag.
        const QString file = path(QString(QTest::currentDataTag()) + ".json");
        certify(arguments, file);
        const CliRun verified = runCli({"verify", file});
        QCOMPARE(verified.err, QString());
        QCOMPARE(verified.out, QString("verified\n"));
        QCOMPARE(verified.exitCode, 0);
    }

    // The lines of a file are written into the request: the file is not needed to verify.
    void linesFileIsEmbedded() {
        const QString lines = path("names.txt");
        // Mixed CRLF and LF line ends; the embedded items must come out as three names with no
        // trailing "\r".
        writeBytes(lines, "张三\r\n李四\n王五\n");
        const QString file = path("lines.json");
        const QJsonObject document =
            certify({"list", "--lines-file", lines, "--count", "2", "--no-repeat"}, file);
        QCOMPARE(document["request"]["items"].toArray(), QJsonArray({"张三", "李四", "王五"}));
        // Deleting the lines file before verify shows that verify relies only on the items
        // embedded in the request.
        QVERIFY(QFile::remove(lines));
        QCOMPARE(runCli({"verify", file}).out, QString("verified\n"));
    }

    // Each part edited: exit 1 and the part that disagrees named (seed and request are covered by the
    // commitment; the result by drawing again).
    void tampering_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("commitmentNamed");
        QTest::addColumn<bool>("resultNamed");
        // Editing the result is caught only by drawing again. Editing the request or the seed
        // breaks the commitment and also changes the new draw. Editing the commitment breaks only
        // the commitment check.
        QTest::newRow("result") << "result" << false << true;
        QTest::newRow("request") << "request" << true << true;
        QTest::newRow("seed") << "seed" << true << true;
        QTest::newRow("commitment") << "commitment" << true << false;
    }
    void tampering() {
        QFETCH(QString, part);
        QFETCH(bool, commitmentNamed);
        QFETCH(bool, resultNamed);
        const QString file = path("tampered-" + part + ".json");
        QJsonObject document =
            certify({"range", "--min", "1", "--max", "1000000", "--count", "20", "--no-repeat"}, file);
        // Changes the last character to '1' if it is '0', and to '0' otherwise, so the string
        // always differs; e.g. a seed ending in "a" now ends in "0".
        const auto flipLast = [](QString text) {
            text.back() = text.back() == u'0' ? u'1' : u'0';
            return text;
        };
        if (part == "result") {
            QString result = document["result"].toString();
            // Adds one more value in front, so the stored result no longer matches a new draw.
            result.prepend("7  ");
            document["result"] = result;
        } else if (part == "request") {
            QJsonObject request = document["request"].toObject();
            // Raises the count from 20 to 21 in the stored request.
            request["count"] = "21";
            document["request"] = request;
        } else {
            document[part] = flipLast(document[part].toString());
        }
        writeDocument(file, document);
        const CliRun run = runCli({"verify", file});
        QCOMPARE(run.out, QString());
        QCOMPARE(run.exitCode, 1);
        // Each marker must appear exactly when the row says so.
        QCOMPARE(run.err.contains(kCommitmentMismatch), commitmentNamed);
        QCOMPARE(run.err.contains(kResultMismatch), resultNamed);
    }

    // A request edited into one that never completes is stopped by --timeout (exit 3).
    void verifyTimeout() {
        const QString file = path("endless.json");
        // Every five-digit password excluded as a number: not counted before drawing, so it draws on.
        QJsonObject document =
            certify({"password", "--length", "5", "--classes", "digits", "--count", "5"}, file);
        QJsonObject request = document["request"].toObject();
        // Excludes 0..99999 as numbers (form 2), which covers every five-digit digit password.
        request["exclusion"] = QJsonObject{{"form", 2}, {"content", "0 99999"}};
        document["request"] = request;
        writeDocument(file, document);
        const CliRun run = runCli({"verify", file, "--timeout", "300"});
        // The edited request is named as a commitment mismatch first, then drawing again times
        // out. The exit code is 3, not the 1 of a plain mismatch.
        QCOMPARE(run.err, kCommitmentMismatch +
                              "承诺不是种子与请求的 SHA-256，种子、请求或承诺被改动过！\n"
                              "随机数生成超时！\n");
        QCOMPARE(run.exitCode, 3);
    }

    void unreadableFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // The whole message: the reason in Chinese and one end mark.
        QTest::newRow("missing") << path("none.json")
                                 << "无法读取证书“" + path("none.json") + "”：文件或文件夹不存在！\n";
        QTest::newRow("folder") << folder.path()
                                << "无法读取证书“" + folder.path() + "”：这是文件夹，不是文件！\n";
        // /dev/zero exists but is a device, not a regular file.
        QTest::newRow("device") << "/dev/zero"
                                << "无法读取证书“/dev/zero”：不是普通文件（文件夹、设备或管道）！\n";
        // One byte over 64 MiB, set up in unreadableFiles.
        QTest::newRow("too big") << path("big.json")
                                 << "无法读取证书“" + path("big.json") + "”：文件大于64 MB！\n";
        // "verified\n" is not JSON, and the parse error is placed at byte 2.
        QTest::newRow("not JSON") << path("text.json")
                                  << "“" + path("text.json") +
                                         "”不是有效的抽取证书：第 2 字节处的 JSON 有误！\n";
        // Valid JSON of another format; only the prefix of the message is compared.
        QTest::newRow("other JSON") << path("other.json")
                                    << "“" + path("other.json") + "”不是有效的抽取证书：";
    }
    // The fixture files are made on each run, because the data rows only compute their paths;
    // big.json is removed at the end so it takes space only during a row.
    void unreadableFiles() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFile big(path("big.json"));
        // resize makes the file 64 × 1024 × 1024 + 1 bytes, one byte past the limit.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64{64} * 1024 * 1024 + 1));
        big.close();
        writeBytes(path("text.json"), "verified\n");
        writeBytes(path("other.json"), R"({"format": "zorvane-config"})");
        const CliRun run = runCli({"verify", file});
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        QCOMPARE(run.exitCode, 1);
        QFile::remove(path("big.json"));
    }

    // Nothing is drawn when the certificate cannot be written or made, and nothing is written when
    // nothing was drawn.
    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        const QString usageTail = " (see zorvane-cli --help)\n";
        // --certificate draws its own seed, so a user seed is refused as a usage error.
        QTest::newRow("with a seed")
            << QStringList{"range", "--min",         "1",           "--max", "6", "--seed",
                           "x",     "--certificate", path("s.json")}
            << 2 << "--certificate draws a fresh seed of its own; it does not go with --seed" + usageTail;
        // The parent folder is missing: exit 1, and the message names both the file and the
        // folder.
        QTest::newRow("no folder") << QStringList{"range",         "--min",          "1", "--max", "6",
                                                  "--certificate", path("no/c.json")}
                                   << 1
                                   << "无法写入证书“" + path("no/c.json") + "”：文件夹“" + path("no") +
                                          "”不存在或不可写！\n";
        // The target is the temporary folder itself.
        QTest::newRow("a folder") << QStringList{"range", "--min",         "1",          "--max",
                                                 "6",     "--certificate", folder.path()}
                                  << 1 << "无法写入证书“" + folder.path() + "”：这是一个文件夹！\n";
        // verify takes exactly one positional file; none and two are both usage errors.
        QTest::newRow("verify without file")
            << QStringList{"verify"} << 2 << "verify needs the certificate file" + usageTail;
        QTest::newRow("verify two files") << QStringList{"verify", "a.json", "b.json"} << 2
                                          << "verify takes one certificate file and --timeout MS" + usageTail;
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.exitCode, exitCode);
    }

    // Precision 0 is refused (exit 1), and the certificate file must not exist afterwards.
    void refusedRequestWritesNoCertificate() {
        const QString file = path("refused.json");
        const CliRun run =
            runCli({"range", "--min", "1", "--max", "2", "--precision", "0", "--certificate", file});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.endsWith("精确度不能为0！\n"));
        QVERIFY(!QFile::exists(file));
    }

    // Certificates written by earlier versions verify with this one: the stream, the request form and
    // the generators they rest on stay as they were.
    void frozenCertificates_data() {
        QTest::addColumn<QString>("file");
        const QDir data(ZORVANE_TEST_DATA "/certificates");
        // Every .json file in the data folder, sorted by name, becomes one row named after its
        // file.
        const QStringList files = data.entryList({"*.json"}, QDir::Files, QDir::Name);
        // Requiring at least five files stops an empty or moved data folder from passing with no
        // rows.
        QVERIFY(files.size() >= 5);
        for (const QString& name : files)
            QTest::newRow(qPrintable(name)) << data.filePath(name);
    }
    // Each stored certificate must verify cleanly: "verified", empty stderr, exit 0.
    void frozenCertificates() {
        QFETCH(QString, file);
        const CliRun run = runCli({"verify", file});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QString("verified\n"));
        QCOMPARE(run.exitCode, 0);
    }
};

QTEST_GUILESS_MAIN(TestCliCertificate)
#include "test_cli_certificate.moc"
