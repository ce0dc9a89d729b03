// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QTest>

#include "../support/CliRunner.h"
#include "../support/ConfigSamples.h"
#include "../support/TestFiles.h"
#include "documents/ConfigDocument.h"
#include "platform/XmlFile.h"

// Registers ConfigSnapshot with Qt's meta-type system so that QTest::addColumn<ConfigSnapshot> and
// QFETCH can carry whole snapshots through the data rows of runsLikeTheModeCommand.
Q_DECLARE_METATYPE(ConfigSnapshot)

namespace {

// A configuration document in `encoding` with the given configurations, renamed as asked.
QString writeDocument(const QTemporaryDir& dir, const QList<ConfigSnapshot>& snapshots,
                      const QString& encoding, const QStringList& names = {}) {
    // Configurations are added in the order given, so the first snapshot is configuration 1 and
    // the second is configuration 2.
    ConfigDocument document;
    for (const ConfigSnapshot& snapshot : snapshots)
        document.add(snapshot);
    // Names apply by position, with names[0] renaming configuration 1. An empty entry is passed on
    // as it is, and listsConfigurations expects it back as an empty name column.
    for (qsizetype i = 0; i < names.size(); ++i)
        document.rename(int(i) + 1, names.at(i));
    // The first child of the DOM is taken to be the XML declaration. Rewriting its data makes the
    // file declare `encoding`, which callers vary between gbk, gb2312 and utf-16.
    QDomDocument dom = document.document();
    QDomProcessingInstruction declaration = dom.firstChild().toProcessingInstruction();
    declaration.setData(QStringLiteral("version=\"1.0\" encoding=\"%1\"").arg(encoding));
    // Each encoding gets its own file name, so one temporary folder could hold documents in
    // several encodings without overwriting them.
    const QString path = dir.filePath(QStringLiteral("config-%1.xml").arg(encoding));
    // QVERIFY returns from the function it sits in and needs a void return type. Wrapped in a
    // lambda that runs at once, a failed write is recorded as a test failure while writeDocument
    // still returns the path.
    [&] { QVERIFY(XmlFile::write(path, dom).ok); }();
    return path;
}

// Takes the snapshot by value and returns the altered copy, so the shared ConfigSamples values
// stay unchanged. It resets the advanced settings to ConfigSamples::advanced(false, false), so
// callers that want other advanced settings must set them afterwards, as the range row does.
ConfigSnapshot withCount(ConfigSnapshot snapshot, const QString& count, bool allowRepeat) {
    snapshot.request.count = count;
    snapshot.request.allowRepeat = allowRepeat;
    snapshot.request.advanced = ConfigSamples::advanced(false, false);
    return snapshot;
}

}  // namespace

// zorvane-cli config: a stored configuration runs through the same job as the mode's own command.
class TestCliConfig : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three configurations, the second left unnamed, are stored in gbk. One name holds a character
    // outside the Basic Multilingual Plane. --list must give back each name intact with its number
    // and mode name.
    void listsConfigurations() {
        QTemporaryDir dir;
        ConfigSnapshot unknown = ConfigSamples::password();
        const QString path = writeDocument(dir, {ConfigSamples::range(), ConfigSamples::list(), unknown},
                                           "gbk", {"掷骰子", "", "𠮷€"});
        const CliRun run = runCli({"config", "--file", path, "--list"});
        QCOMPARE(run.err, QString());
        // One line per configuration: number, tab, name, tab, mode name. The unnamed second
        // configuration therefore yields two tabs in a row.
        QCOMPARE(run.out, QStringLiteral("1\t掷骰子\t数值范围模式\n2\t\t列举模式\n3\t𠮷€\t密码模式\n"));
        QCOMPARE(run.exitCode, 0);
    }

    // The same seed gives the same values as the mode's own command with the same parameters.
    void runsLikeTheModeCommand_data() {
        QTest::addColumn<ConfigSnapshot>("snapshot");
        QTest::addColumn<QStringList>("equivalent");
        // Each stored field mirrors a flag of the equivalent command: count "6" is --count 6,
        // allowRepeat false is --no-repeat, and small and big values 1 and 20 are --min 1 and
        // --max 20.
        ConfigSnapshot range = withCount(ConfigSamples::range(), "6", false);
        range.request.advanced = ConfigSamples::advanced(true, false);  // form 2, "1 5"
        range.request.smallValue = "1";
        range.request.bigValue = "20";
        range.request.precision = "1";
        QTest::newRow("range with exclusion")
            << range << QStringList{"range",       "--min",          "1", "--max",     "20", "--count", "6",
                                    "--no-repeat", "--exclude-form", "2", "--exclude", "1 5"};
        // Rows stored with allowRepeat true pair with an equivalent command that has no
        // --no-repeat.
        QTest::newRow("characters") << withCount(ConfigSamples::characters(), "4", true)
                                    << QStringList{"chars", "--from", "a", "--to", "z", "--count", "4"};
        QTest::newRow("list") << withCount(ConfigSamples::list(), "3", false)
                              << QStringList{"list", "--items", "红 黄 蓝 𠮷", "--count", "3", "--no-repeat"};
        // A count stored empty (left at its prompt) draws one value, as the window does.
        QTest::newRow("list, count left empty")
            << withCount(ConfigSamples::list(), "", true)
            << QStringList{"list", "--items", "红 黄 蓝 𠮷", "--count", "1"};
        // The password sample's stored length and classes must match --length 12 and --classes
        // lower,digits,signs for the outputs to agree.
        QTest::newRow("password") << withCount(ConfigSamples::password(), "2", true)
                                  << QStringList{"password",           "--length", "12", "--classes",
                                                 "lower,digits,signs", "--count",  "2"};
        // Each dimension row's three fields are the --dim text split at '|', in the same order.
        ConfigSnapshot multi = withCount(ConfigSamples::multi(), "2", true);
        multi.request.dimensions.rows = {{"范围类型", "1;6;1", "允许"}, {"列举类型", "0;红 黄", "允许"}};
        QTest::newRow("multi-dimension") << multi
                                         << QStringList{"multi",
                                                        "--dim",
                                                        "范围类型|1;6;1|允许",
                                                        "--dim",
                                                        "列举类型|0;红 黄|允许",
                                                        "--format",
                                                        "3",
                                                        "--prefix",
                                                        "[",
                                                        "--separator",
                                                        " | ",
                                                        "--suffix",
                                                        "]",
                                                        "--count",
                                                        "2"};
        // The combination rows map to --group in the same way that multi rows map to --dim.
        ConfigSnapshot combo = withCount(ConfigSamples::combination(), "3", true);
        combo.request.dimensions.rows = {{"密码类型", "2;Upper", "允许"}, {"范围类型", "10;99;1", "允许"}};
        QTest::newRow("combination")
            << combo
            << QStringList{"combo",   "--group", "密码类型|2;Upper|允许", "--group", "范围类型|10;99;1|允许",
                           "--count", "3"};
        // Only the count is set here, so the sample's stored type, layout and rows must already
        // equal the listed --type, --layout and --row values.
        QTest::newRow("arithmetic") << withCount(ConfigSamples::arithmetic(), "4", true)
                                    << QStringList{"arithmetic", "--type",  "加法",      "--layout",
                                                   "a+b=(　)",   "--row",   "a;1;100;1", "--row",
                                                   "b;2;50;0.5", "--count", "4"};
        QTest::newRow("equation") << withCount(ConfigSamples::equation(), "2", true)
                                  << QStringList{"equations", "--unknown", "a;-9;9;1", "--coef",
                                                 "-5;5;1",    "--unknown", "b;1;5;1",  "--coef",
                                                 "1;3;1",     "--count",   "2"};
    }
    // The snapshot under test is stored second, behind a password sample, so --number 2 must pick
    // it and not its neighbour. Both runs use the seed "week 12", so stdout and stderr must match
    // byte for byte. The direct exit code is checked first, so a broken equivalent command shows
    // up as such.
    void runsLikeTheModeCommand() {
        QFETCH(ConfigSnapshot, snapshot);
        QFETCH(QStringList, equivalent);
        QTemporaryDir dir;
        const QString path = writeDocument(dir, {ConfigSamples::password(), snapshot}, "utf-16");
        const CliRun stored = runCli({"config", "--file", path, "--number", "2", "--seed", "week 12"});
        const CliRun direct = runCli(equivalent + QStringList{"--seed", "week 12"});
        QCOMPARE(direct.exitCode, 0);
        QCOMPARE(stored.err, direct.err);
        QCOMPARE(stored.out, direct.out);
        QCOMPARE(stored.exitCode, 0);
        // Rules out the case where both runs agree only because both printed nothing.
        QVERIFY(!stored.out.trimmed().isEmpty());
    }

    // --name picks the second configuration, which is stored with count 1. --count 7 on the
    // command line must override the stored count.
    void countAndName() {
        QTemporaryDir dir;
        const QString path =
            writeDocument(dir, {ConfigSamples::range(), withCount(ConfigSamples::list(), "1", true)},
                          "gb2312", {"a", "抽签"});
        const CliRun run =
            runCli({"config", "--file", path, "--name", "抽签", "--count", "7", "--seed", "s"});
        QCOMPARE(run.exitCode, 0);
        // Each drawn value is followed by two spaces, so seven occurrences of "  " mean seven
        // values were drawn, not the stored one.
        QCOMPARE(run.out.count(QStringLiteral("  ")), 7);
    }

    // In the arguments, "@" stands for the document that failures writes, and "@name" for a file
    // of that name in the same temporary folder. Usage errors exit 2 and end with usageTail;
    // failures met while reading or running the document exit 1.
    void failures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        const QString usageTail = " (see zorvane-cli --help)\n";
        QTest::newRow("no file") << QStringList{"config", "--list"} << 2 << "config needs --file" + usageTail;
        QTest::newRow("list and number")
            << QStringList{"config", "--file", "@", "--list", "--number", "1"} << 2
            << "config takes one of --list, --number and --name" + usageTail;
        // Configuration numbers start at 1, so 0 is a usage error, not a lookup miss.
        QTest::newRow("number zero") << QStringList{"config", "--file", "@", "--number", "0"} << 2
                                     << "--number takes a whole number from 1" + usageTail;
        QTest::newRow("count with list")
            << QStringList{"config", "--file", "@", "--list", "--count", "2"} << 2
            << "--count, --seed and --timeout go with --number or --name" + usageTail;
        QTest::newRow("unknown option") << QStringList{"config", "--file", "@", "--list", "--x"} << 2
                                        << "unknown option \"--x\" for config" + usageTail;
        // The written document holds two configurations, so asking for the third reaches the file
        // and fails with exit 1.
        QTest::newRow("beyond the list") << QStringList{"config", "--file", "@", "--number", "3"} << 1
                                         << "没有第3个配置：文档中有2个配置！\n";
        QTest::newRow("unknown name")
            << QStringList{"config", "--file", "@", "--name", "无"} << 1 << "没有名为“无”的配置！\n";
        // Configuration 2 carries the mode "旧模式", which the CLI cannot run.
        QTest::newRow("unknown mode") << QStringList{"config", "--file", "@", "--number", "2"} << 1
                                      << "第2个配置的生成模式“旧模式”不能生成随机数！\n";
        // An empty expected message means failures accepts any non-empty stderr; only exit 1 and
        // empty stdout are pinned for a refused --count 0.
        QTest::newRow("stored values refused")
            << QStringList{"config", "--file", "@", "--number", "1", "--count", "0"} << 1 << "";
        // "@missing" resolves to a file that is never written, and the same path is put into the
        // expected message before the comparison.
        QTest::newRow("unreadable file") << QStringList{"config", "--file", "@missing", "--list"} << 1
                                         << "无法读取配置文件“@missing”：文件或文件夹不存在！\n";
    }
    void failures() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        QTemporaryDir dir;
        const QString path = dir.filePath("config.xml");
        // The document is written as raw bytes with no XML declaration. It declares Count="2", and
        // its second configuration has no settings beyond its name and mode.
        writeBytes(path,
                   "<XMLPackage><Configs Count=\"2\"><Config Name=\"a\" Mode=\"数值范围模式\"><BaseInfo "
                   "Smallest=\"1\" "
                   "Biggest=\"5\" Precision=\"1\"/><RanCount Count=\"1\"/></Config><Config Name=\"b\" "
                   "Mode=\"旧模式\"/></Configs></XMLPackage>");
        // Replaces each placeholder argument: "@" becomes the written file, and "@x" becomes
        // dir/x.
        for (QString& argument : arguments) {
            if (argument.startsWith(u'@'))
                argument = argument == u"@" ? path : dir.filePath(argument.mid(1));
        }
        err.replace("@missing", dir.filePath("missing"));
        const CliRun run = runCli(arguments);
        QCOMPARE(run.exitCode, exitCode);
        if (!err.isEmpty())
            QCOMPARE(run.err, err);
        else
            QVERIFY(!run.err.isEmpty());
        // No failure row may write anything to stdout.
        QCOMPARE(run.out, QString());
    }
};

QTEST_GUILESS_MAIN(TestCliConfig)
#include "test_cli_config.moc"
