// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStringEncoder>
#include <QTest>

#include "platform/XmlFile.h"
#include "tools/OldConfigConverter.h"
#include "tools/UpgradeProgress.h"

namespace {

using Status = OldConfigConverter::Outcome::Status;

// GB18030 is a superset of GBK, so encoding with it gives the GBK bytes the old files hold for
// these characters.
QByteArray gbk(const QString& text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// An old config.ini holding the given (name, mode, query) sections, as GBK bytes.
QByteArray oldIni(const QList<QStringList>& configs) {
    // Sections are numbered from 1 and configcount is set to the number of rows so each one is
    // read; every row is name, mode and query in that order.
    QString text = QStringLiteral("[main]\r\nconfigcount=%1\r\n").arg(configs.size());
    for (qsizetype i = 0; i < configs.size(); ++i)
        text += QStringLiteral("[%1]\r\nname=%2\r\nmode=%3\r\nquery=%4\r\n")
                    .arg(i + 1)
                    .arg(configs[i][0], configs[i][1], configs[i][2]);
    return gbk(text);
}

// The attributes of an element as "name=value" in document order of the names given.
QString attributes(const QDomElement& element, const QStringList& names) {
    QStringList pairs;
    for (const QString& name : names)
        pairs << name + u'=' +
                     (element.hasAttribute(name) ? element.attribute(name) : QStringLiteral("<none>"));
    // Pairs are joined with one space, e.g. "Name=旧配置 Mode=数值范围模式".
    return pairs.join(u' ');
}

// Returns a null element when the document does not parse; attribute reads on it then give empty
// strings, so the comparisons fail instead of crashing.
QDomElement firstConfig(const QByteArray& bytes) {
    const XmlFile::Loaded loaded = XmlFile::parse(bytes);
    if (!loaded.ok)
        return {};
    // Configurations sit under the root's Configs element; only the first is returned.
    return loaded.document.documentElement().firstChildElement("Configs").firstChildElement("Config");
}

}  // namespace

class TestOldConfigConverter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void figures_data() {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("figure");
        // Percentages show one decimal with halves rounded up and a trailing ".0" dropped: 2/3 is
        // 66.666… and shows 66.7, 1/2 shows 50.
        QTest::newRow("one third") << qint64(1) << qint64(3) << "33.3";
        QTest::newRow("two thirds round up") << qint64(2) << qint64(3) << "66.7";
        QTest::newRow("half, no trailing zero") << qint64(1) << qint64(2) << "50";
        QTest::newRow("all") << qint64(3) << qint64(3) << "100";
        QTest::newRow("none") << qint64(0) << qint64(7) << "0";
        // 1/16 is exactly 6.25%, so this row checks that the half rounds up to 6.3.
        QTest::newRow("per-mille half goes up") << qint64(1) << qint64(16) << "6.3";
        // 1/1001 is 0.0999…%, which rounds to 0.1 rather than showing 0.
        QTest::newRow("just below a tenth") << qint64(1) << qint64(1001) << "0.1";
    }
    void figures() {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(QString, figure);
        QCOMPARE(UpgradeProgress::figure(done, total), figure);
    }

    void progressTexts_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("texts");
        // Two stages are reported: the first counts converted configurations as i/count (33.3,
        // 66.7, 100), the second runs from 0 over count-1 steps (0/2, 1/2, 2/2).
        QTest::newRow("three") << 3
                               << QStringList{"正在转换数据，已完成33.3%……", "正在转换数据，已完成66.7%……",
                                              "正在转换数据，已完成100%……",  "正在获取数据，已完成0%……",
                                              "正在获取数据，已完成50%……",   "正在获取数据，已完成100%……"};
        // With a single configuration the second stage has no steps to divide by and reports only
        // 100.
        QTest::newRow("one: the second figure is 100")
            << 1 << QStringList{"正在转换数据，已完成100%……", "正在获取数据，已完成100%……"};
    }
    void progressTexts() {
        QFETCH(int, count);
        QFETCH(QStringList, texts);
        QList<QStringList> configs;
        for (int i = 0; i < count; ++i)
            configs << QStringList{QStringLiteral("配置%1").arg(i + 1), "列举模式", "[a b]%[1]%[]"};
        QStringList seen;
        const auto outcome =
            OldConfigConverter::convert(oldIni(configs), {}, [&seen](const QString& text) { seen << text; });
        QCOMPARE(outcome.status, Status::Converted);
        QCOMPARE(outcome.count, count);
        QCOMPARE(seen, texts);
    }

    // One configuration of each old mode, with enclosing characters of several kinds, read from GBK.
    void oneConfiguration_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("record");
        // Queries here are '%'-separated parts for base values, count and flags; the enclosing
        // characters around a part may be any pair such as [], <>, {}, () or quotes. Range mode is
        // renamed and its three numbers fill Smallest, Biggest and Precision.
        QTest::newRow("range, brackets") << "范围模式"
                                         << "[1;100;1]%[5]%[允许重复 换行记录]"
                                         << "Name=旧配置 Mode=数值范围模式"
                                         << "Smallest=1 Biggest=100 Precision=1 Item=<none> WsCount=<none>"
                                         << "5|1|1";
        QTest::newRow("range, other enclosures, repeat only")
            << "范围模式"
            << "<-2.5;3;0.5>%{12}%(允许重复)"
            << "Name=旧配置 Mode=数值范围模式"
            << "Smallest=-2.5 Biggest=3 Precision=0.5 Item=<none> WsCount=<none>"
            << "12|1|0";
        // The flag part carries only the new-line flag, giving AllowNewLine 1 and AllowRepeat 0;
        // list mode keeps its name and the base part's inner text becomes Item.
        QTest::newRow("list, new line only")
            << "列举模式"
            << "\"甲 乙 丙\"%'2'%换行记录"
            << "Name=旧配置 Mode=列举模式"
            << "Smallest=<none> Biggest=<none> Precision=<none> Item=甲 乙 丙 WsCount=<none>"
            << "2|0|1";
        QTest::newRow("list, no flags")
            << "列举模式"
            << "[x]%[1]%[]"
            << "Name=旧配置 Mode=列举模式"
            << "Smallest=<none> Biggest=<none> Precision=<none> Item=x WsCount=<none>"
            << "1|0|0";
    }
    void oneConfiguration() {
        QFETCH(QString, mode);
        QFETCH(QString, query);
        QFETCH(QString, config);
        QFETCH(QString, base);
        QFETCH(QString, record);
        const auto outcome = OldConfigConverter::convert(oldIni({{"旧配置", mode, query}}));
        QCOMPARE(outcome.status, Status::Converted);
        // The converted document must declare gb2312 as its encoding in its very first bytes.
        QVERIFY(outcome.document.startsWith(R"(<?xml version="1.0" encoding="gb2312"?>)"));
        const QDomElement element = firstConfig(outcome.document);
        QCOMPARE(attributes(element, {"Name", "Mode"}), config);
        QCOMPARE(attributes(element.firstChildElement("BaseInfo"),
                            {"Smallest", "Biggest", "Precision", "Item", "WsCount"}),
                 base);
        const QDomElement recordInfo = element.firstChildElement("RecordInfo");
        // Count, AllowRepeat and AllowNewLine are packed into one "count|repeat|newline" string so
        // each row's expectation stays a single value.
        QCOMPARE(element.firstChildElement("RanCount").attribute("Count") + u'|' +
                     recordInfo.attribute("AllowRepeat") + u'|' + recordInfo.attribute("AllowNewLine"),
                 record);
        // For every row HighInfo is expected at Remove=0 AddZero=0, and BaseInfo must carry no
        // UseRows.
        QCOMPARE(attributes(element.firstChildElement("HighInfo"), {"Remove", "AddZero"}),
                 "Remove=0 AddZero=0");
        QVERIFY(!element.firstChildElement("BaseInfo").hasAttribute("UseRows"));
    }

    void multiDimension() {
        // Multi-dimension queries have four parts: a dimension count, the dimensions separated by
        // '!', the draw count and the flags. Each dimension is <id*type*values*repeat>; range
        // values fill Smallest, Biggest and Precision, list values fill Item.
        const QString query = "[2]%[<1*范围类型*[0;9;1]*允许>!<2*列举类型*{红 绿}*不允许>]%[3]%[换行记录]";
        const auto outcome = OldConfigConverter::convert(oldIni({{"多维", "多维模式", query}}));
        QCOMPARE(outcome.status, Status::Converted);
        const QDomElement config = firstConfig(outcome.document);
        QCOMPARE(attributes(config, {"Mode"}), "Mode=多维模式");
        const QDomElement base = config.firstChildElement("BaseInfo");
        // The dimension count lands in WsCount, and BaseInfo has no Type; each dimension's type
        // text is kept on its own Ws.
        QCOMPARE(attributes(base, {"WsCount", "Type"}), "WsCount=2 Type=<none>");
        const QDomElement first = base.firstChildElement("Ws");
        const QDomElement second = first.nextSiblingElement("Ws");
        QCOMPARE(attributes(first, {"Id", "Type", "AllowRepeat"}), "Id=1 Type=范围类型 AllowRepeat=允许");
        QCOMPARE(attributes(first.firstChildElement("WsInfo"), {"Smallest", "Biggest", "Precision", "Item"}),
                 "Smallest=0 Biggest=9 Precision=1 Item=<none>");
        QCOMPARE(attributes(second, {"Id", "Type", "AllowRepeat"}), "Id=2 Type=列举类型 AllowRepeat=不允许");
        QCOMPARE(attributes(second.firstChildElement("WsInfo"), {"Smallest", "Item"}),
                 "Smallest=<none> Item=红 绿");
        // Exactly two Ws elements exist, one per '!'-separated dimension.
        QVERIFY(second.nextSiblingElement("Ws").isNull());
        QCOMPARE(config.firstChildElement("RanCount").attribute("Count"), "3");
        // The config-level AllowRepeat comes from the last part, which has no repeat flag, so it
        // is 0 whatever the dimensions say.
        QCOMPARE(attributes(config.firstChildElement("RecordInfo"), {"AllowRepeat", "AllowNewLine"}),
                 "AllowRepeat=0 AllowNewLine=1");
    }

    // Configurations come out in the order of their numbered sections, and Configs carries their
    // count.
    void orderAndCount() {
        const auto outcome = OldConfigConverter::convert(oldIni({{"一", "列举模式", "[a]%[1]%[]"},
                                                                 {"二", "范围模式", "[1;2;1]%[1]%[]"},
                                                                 {"三", "列举模式", "[b]%[1]%[]"}}));
        const XmlFile::Loaded loaded = XmlFile::parse(outcome.document);
        QVERIFY(loaded.ok);
        const QDomElement configs = loaded.document.documentElement().firstChildElement("Configs");
        QCOMPARE(loaded.document.documentElement().tagName(), "XMLPackage");
        QCOMPARE(configs.attribute("Count"), "3");
        QStringList names;
        for (QDomElement c = configs.firstChildElement("Config"); !c.isNull();
             c = c.nextSiblingElement("Config"))
            names << c.attribute("Name");
        QCOMPARE(names, (QStringList{"一", "二", "三"}));
    }

    void nothingToConvert_data() {
        QTest::addColumn<QByteArray>("ini");
        // configcount 0 gives Empty even though section [1] is present, so sections are read only
        // up to the count.
        QTest::newRow("count 0") << QByteArray("[main]\r\nconfigcount=0\r\n[1]\r\nname=a\r\n");
        // Without [main] there is no count, and a numbered section alone is not enough.
        QTest::newRow("count missing") << QByteArray("[1]\r\nname=a\r\nmode=列举模式\r\n");
        QTest::newRow("count not a number") << QByteArray("[main]\r\nconfigcount=x\r\n");
        QTest::newRow("empty file") << QByteArray();
    }
    void nothingToConvert() {
        QFETCH(QByteArray, ini);
        const auto outcome = OldConfigConverter::convert(ini);
        QCOMPARE(outcome.status, Status::Empty);
        // An Empty outcome carries no document at all, not an empty XML package.
        QVERIFY(outcome.document.isEmpty());
    }

    // Control characters in an old file (a damaged one) cannot stand in XML: the upgraded config.xml must
    // still read back.
    void controlCharactersAreLeftOut() {
        // The \x01 in the name and the NUL in the type are removed while the rest of each string
        // stays; this row also uses () enclosures.
        const auto outcome = OldConfigConverter::convert(
            oldIni({{QString("甲\x01乙"), "多维模式",
                     QString("(1)%(<x*范围") + QChar(0) + QString("类型*[1;9;1]*允许>)%(3)%()")}}));
        QCOMPARE(outcome.status, Status::Converted);
        const QDomElement config = firstConfig(outcome.document);
        QCOMPARE(config.attribute("Name"), "甲乙");
        QCOMPARE(config.firstChildElement("BaseInfo").firstChildElement("Ws").attribute("Type"), "范围类型");
    }

    // The enclosing characters are whole characters: one outside the Basic Multilingual Plane (two
    // UTF-16 units) is dropped whole, not cut into a lone half that no XML document can hold.
    void enclosuresOutsideTheBasicPlaneAreDroppedWhole() {
        // U+20000 is stored in QString as a surrogate pair, so it is two UTF-16 code units.
        const QString wide = QString::fromUcs4(U"\U00020000");
        const auto outcome =
            OldConfigConverter::convert(oldIni({{"宽", "列举模式", wide + "甲 乙" + wide + "%[1]%[]"}}));
        QCOMPARE(outcome.status, Status::Converted);
        const QDomElement config = firstConfig(outcome.document);
        QCOMPARE(config.firstChildElement("BaseInfo").attribute("Item"), "甲 乙");
        // Inside ordinary enclosures a wide character is content and must come through intact.
        const QString kept = "a" + wide + "b";
        QCOMPARE(
            firstConfig(
                OldConfigConverter::convert(oldIni({{"宽", "列举模式", "<" + kept + ">%[1]%[]"}})).document)
                .firstChildElement("BaseInfo")
                .attribute("Item"),
            kept);
    }

    // A count far beyond what the file holds is bounded by its lines, not turned into millions of entries.
    void damagedCountIsBounded() {
        // The input has four lines with bare LF breaks; the result may hold at most five
        // configurations.
        const auto outcome = OldConfigConverter::convert("[main]\nconfigcount=999999999\n[1]\nname=a\n");
        QCOMPARE(outcome.status, Status::Converted);
        QVERIFY(outcome.count <= 5);
    }

    // The callback requests a stop on the first progress text, so conversion must halt before the
    // second configuration reports.
    void stopBetweenConfigurations() {
        std::stop_source source;
        int seen = 0;
        const auto outcome = OldConfigConverter::convert(
            oldIni({{"一", "列举模式", "[a]%[1]%[]"}, {"二", "列举模式", "[b]%[1]%[]"}}), source.get_token(),
            [&](const QString&) {
                ++seen;
                source.request_stop();
            });
        // A stopped run yields an empty document rather than the configurations converted so far.
        QCOMPARE(outcome.status, Status::Stopped);
        QCOMPARE(seen, 1);
        QVERIFY(outcome.document.isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(TestOldConfigConverter)
#include "test_old_config_converter.moc"
