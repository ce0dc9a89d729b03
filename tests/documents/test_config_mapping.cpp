// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStringDecoder>
#include <QTest>

#include "../support/ConfigSamples.h"
#include "common/Tags.h"
#include "documents/ConfigMapping.h"
#include "engine/multidimension/MultiDimensionTypes.h"
#include "platform/XmlFile.h"

// Tests ConfigMapping, which turns a ConfigSnapshot into a Config element and back. It covers
// round trips through serialization for every mode, the attributes and child order written, the
// text form of the multi-dimension format and how it is split again, the lenient reading of
// damaged or foreign documents, and how ConfigSnapshot::fromRequest trims a window's request
// before storing it. The two local helpers parse a fragment to its root element and flatten chosen
// attributes into one string that can be compared. The metatype declarations let ConfigSnapshot
// and ConfigMode serve as data columns.
Q_DECLARE_METATYPE(ConfigSnapshot)
Q_DECLARE_METATYPE(ConfigMode)

namespace {

// Parses UTF-8 text and returns its root element; a failed parse marks the test failed and returns
// the null root of the empty document.
QDomElement element(const QString& xml) {
    XmlFile::Loaded loaded = XmlFile::parse(xml.toUtf8());
    // QVERIFY returns from its enclosing function on failure, which cannot compile in a function
    // returning QDomElement, so it runs inside a lambda that returns void.
    [&] { QVERIFY2(loaded.ok, qPrintable(loaded.error)); }();
    return loaded.document.documentElement();
}

// What the element says, written as "Name=value" pairs in a fixed order, to compare with expectations.
QString attributes(const QDomElement& e, const QStringList& names) {
    // An absent attribute shows as <missing>, so it compares differently from a present but empty
    // one, which shows as Name=.
    QStringList pairs;
    for (const QString& name : names)
        pairs.append(name + u'=' + (e.hasAttribute(name) ? e.attribute(name) : QStringLiteral("<missing>")));
    return pairs.join(u' ');
}

}  // namespace

class TestConfigMapping : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every mode's values come back unchanged through the document, also after a save and a reload.
    void roundTrip_data() {
        QTest::addColumn<ConfigSnapshot>("snapshot");
        QTest::newRow("range") << ConfigSamples::range();
        QTest::newRow("characters") << ConfigSamples::characters();
        QTest::newRow("list") << ConfigSamples::list();
        QTest::newRow("list rows") << ConfigSamples::listRows();
        QTest::newRow("multi-dimension") << ConfigSamples::multi();
        ConfigSnapshot dashes = ConfigSamples::multi();
        // PartType::forChoice(2) chooses the dashed format, which the formats test shows is the
        // text a-b-c read as XType 2.
        dashes.request.dimensions.format = PartType::forChoice(2);
        QTest::newRow("multi-dimension a-b-c") << dashes;
        QTest::newRow("password") << ConfigSamples::password();
        QTest::newRow("combination") << ConfigSamples::combination();
        QTest::newRow("arithmetic") << ConfigSamples::arithmetic();
        QTest::newRow("equation") << ConfigSamples::equation();
        ConfigSnapshot prompts = ConfigSamples::base(ConfigMode::Range);
        // A cleared count stands for a field left showing its prompt, which must also survive the
        // round trip.
        prompts.request.count.clear();
        QTest::newRow("prompts only") << prompts;
    }
    void roundTrip() {
        QFETCH(ConfigSnapshot, snapshot);
        QDomDocument document = XmlFile::create(QStringLiteral("XMLPackage"));
        document.documentElement().appendChild(
            ConfigMapping::toElement(document, QStringLiteral("名"), snapshot));
        // Serialized and parsed again, so values are checked after passing through text, not only
        // in the live tree.
        const XmlFile::Loaded reloaded = XmlFile::parse(XmlFile::serialize(document));
        QVERIFY(reloaded.ok);
        const QDomElement config = reloaded.document.documentElement().firstChildElement();
        QCOMPARE(config.attribute(QStringLiteral("Name")), QStringLiteral("名"));
        const std::optional<ConfigSnapshot> back = ConfigMapping::fromElement(config);
        QVERIFY(back.has_value());
        // Compared apart before the whole snapshot, so a mismatch in these parts is reported by
        // QCOMPARE on its own.
        QCOMPARE(back->request.dimensions, snapshot.request.dimensions);
        QCOMPARE(back->request.advanced, snapshot.request.advanced);
        QVERIFY(*back == snapshot);
    }

    // The attributes each mode writes, prompts as present-but-empty attributes.
    void writesTheLayout() {
        QDomDocument document;
        ConfigSnapshot range = ConfigSamples::range();
        range.request.smallValue.clear();  // still showing its prompt
        const QDomElement config = ConfigMapping::toElement(document, QStringLiteral("配置1"), range);
        QCOMPARE(attributes(config, {"Name", "Mode"}), QStringLiteral("Name=配置1 Mode=数值范围模式"));
        // The cleared smallValue is written as Smallest with an empty value, not left out.
        QCOMPARE(attributes(config.firstChildElement("BaseInfo"), {"Smallest", "Biggest", "Precision"}),
                 QStringLiteral("Smallest= Biggest=100 Precision=0.5"));
        QCOMPARE(attributes(config.firstChildElement("RanCount"), {"Count"}), QStringLiteral("Count=5"));
        QCOMPARE(attributes(config.firstChildElement("RecordInfo"), {"AllowRepeat", "AllowNewLine"}),
                 QStringLiteral("AllowRepeat=0 AllowNewLine=1"));
        const QDomElement high = config.firstChildElement("HighInfo");
        QCOMPARE(attributes(high, {"Remove", "AddZero"}), QStringLiteral("Remove=1 AddZero=1"));
        QCOMPARE(attributes(high.firstChildElement("Remove"), {"Form", "Content"}),
                 QStringLiteral("Form=2 Content=1 5"));
        QCOMPARE(attributes(high.firstChildElement("AddZero"), {"Front", "Behind"}),
                 QStringLiteral("Front=3 Behind=2"));
        // The child elements must come in this order: BaseInfo, RanCount, RecordInfo, HighInfo.
        QStringList order;
        for (QDomElement e = config.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            order.append(e.tagName());
        QCOMPARE(order, QStringList({"BaseInfo", "RanCount", "RecordInfo", "HighInfo"}));

        const QDomElement rows = ConfigMapping::toElement(document, "n", ConfigSamples::listRows());
        // Rows are joined into one Item attribute with //newline// between them, and UseRows is
        // written as 1.
        QCOMPARE(attributes(rows.firstChildElement("BaseInfo"), {"Item", "UseRows"}),
                 QStringLiteral("Item=第一行 A//newline//第二行//newline//€ UseRows=1"));

        const QDomElement arithmetic = ConfigMapping::toElement(document, "n", ConfigSamples::arithmetic());
        // Arithmetic writes no AllowRepeat and no HighInfo element.
        QCOMPARE(attributes(arithmetic.firstChildElement("RecordInfo"), {"AllowRepeat", "AllowNewLine"}),
                 QStringLiteral("AllowRepeat=<missing> AllowNewLine=1"));
        QVERIFY(arithmetic.firstChildElement("HighInfo").isNull());
        const QDomElement item =
            arithmetic.firstChildElement("BaseInfo").firstChildElement("ValueItem").lastChildElement();
        // The last ValueItem child is the second value, b, from 2 to 50 in steps of 0.5.
        QCOMPARE(attributes(item, {"Id", "Name", "Smallest", "Biggest", "Precision"}),
                 QStringLiteral("Id=2 Name=b Smallest=2 Biggest=50 Precision=0.5"));

        const QDomElement equation = ConfigMapping::toElement(document, "n", ConfigSamples::equation());
        const QDomElement eqBase = equation.firstChildElement("BaseInfo");
        // The last item of Element1 carries both the indexed name k[2] and NName b; the first item
        // of Element2 is the unknown x[1], from -5 to 5.
        QCOMPARE(attributes(eqBase.firstChildElement("Element1").lastChildElement(),
                            {"Id", "Name", "NName", "Smallest", "Biggest", "Precision"}),
                 QStringLiteral("Id=2 Name=k[2] NName=b Smallest=1 Biggest=5 Precision=1"));
        QCOMPARE(attributes(eqBase.firstChildElement("Element2").firstChildElement(),
                            {"Id", "Name", "Smallest", "Biggest", "Precision"}),
                 QStringLiteral("Id=1 Name=x[1] Smallest=-5 Biggest=5 Precision=1"));
    }

    // Saved text lists attributes in their documented order, the same on every run.
    void writesAttributesInOrder() {
        QDomDocument document = XmlFile::create("XMLPackage");
        document.documentElement().appendChild(
            ConfigMapping::toElement(document, "配置1", ConfigSamples::range()));
        document.documentElement().appendChild(
            ConfigMapping::toElement(document, "配置2", ConfigSamples::equation()));
        // Written, read back and written again: the order does not depend on how the tree was built.
        const QByteArray once = XmlFile::serialize(document);
        // Serialized, parsed and serialized again; the GB18030 decoder also reads what gb2312
        // declares, so the Chinese texts can be matched as strings.
        const QString text =
            QStringDecoder("GB18030").decode(XmlFile::serialize(XmlFile::parse(once).document));
        // Each expected string fixes the order of attributes inside its element, such as Smallest,
        // Biggest, then Precision, on every run.
        for (const char* expected :
             {"<Config Name=\"配置1\" Mode=\"数值范围模式\">",
              "<BaseInfo Smallest=\"-1.5\" Biggest=\"100\" Precision=\"0.5\"/>",
              "<RecordInfo AllowRepeat=\"0\" AllowNewLine=\"1\"/>", "<HighInfo Remove=\"1\" AddZero=\"1\">",
              "<Remove Form=\"2\" Content=\"1 5\"/>", "<AddZero Front=\"3\" Behind=\"2\"/>",
              "<Item Id=\"2\" Name=\"k[2]\" NName=\"b\" Smallest=\"1\" Biggest=\"5\" Precision=\"1\"/>"})
            QVERIFY2(text.contains(expected), qPrintable(text));
    }

    // Dimension and group rows: one child per row, its attributes by type.
    void writesDimensionRows() {
        QDomDocument document;
        const QDomElement multi = ConfigMapping::toElement(document, "n", ConfigSamples::multi());
        const QDomElement base = multi.firstChildElement("BaseInfo");
        // The multi sample writes six rows and its chosen format as text.
        QCOMPARE(attributes(base, {"WsCount", "Type"}), QStringLiteral("WsCount=6 Type=[a | b | c]"));
        QStringList seen;
        // One Ws element per row; the WsInfo names are sorted because here only their set and
        // values are checked, not their order.
        for (QDomElement ws = base.firstChildElement("Ws"); !ws.isNull(); ws = ws.nextSiblingElement("Ws")) {
            const QDomElement info = ws.firstChildElement("WsInfo");
            QStringList names;
            for (int i = 0; i < info.attributes().size(); ++i)
                names.append(info.attributes().item(i).nodeName());
            names.sort();
            seen.append(attributes(ws, {"Id", "Type", "AllowRepeat"}) + " | " + attributes(info, names));
        }
        // Per row type: range writes Smallest, Biggest and Precision; list writes Item; password
        // writes Length and 0 or 1 flags; numbering writes UseId; fixed writes Value. Numbering
        // and fixed rows have no AllowRepeat, and an empty range row still writes its three
        // attributes empty.
        QCOMPARE(seen, QStringList({
                           "Id=1 Type=范围类型 AllowRepeat=允许 | Biggest=6 Precision=1 Smallest=1",
                           "Id=2 Type=列举类型 AllowRepeat=不允许 | Item=1;甲//newline//乙",
                           "Id=3 Type=密码类型 AllowRepeat=允许 | Length=8 Lower=1 Number=1 Sign=0 Upper=0",
                           "Id=4 Type=编号 AllowRepeat=<missing> | UseId=自定义;A B C",
                           "Id=5 Type=固定值 AllowRepeat=<missing> | Value=号",
                           "Id=6 Type=范围类型 AllowRepeat=允许 | Biggest= Precision= Smallest=",
                       }));
        const QDomElement combo = ConfigMapping::toElement(document, "n", ConfigSamples::combination());
        const QDomElement comboBase = combo.firstChildElement("BaseInfo");
        // Combination writes ItemCount and no Type, with its rows as Item elements holding
        // ItemInfo.
        QCOMPARE(attributes(comboBase, {"ItemCount", "Type"}), QStringLiteral("ItemCount=6 Type=<missing>"));
        QVERIFY(!comboBase.firstChildElement("Item").firstChildElement("ItemInfo").isNull());

        ConfigSnapshot noFormat = ConfigSamples::multi();
        // With formatChosen off, Type is left out, and a document without Type reads back with
        // formatChosen off.
        noFormat.formatChosen = false;
        QVERIFY(!ConfigMapping::toElement(document, "n", noFormat)
                     .firstChildElement("BaseInfo")
                     .hasAttribute("Type"));
    }

    void formats_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("xType");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("suffix");
        // Types 1 and 2 are the fixed (a,b,c) and a-b-c; type 3 splits the text around the letters
        // a, b and c into prefix, separator and suffix.
        QTest::newRow("brackets") << "(a,b,c)" << 1 << "("
                                  << ","
                                  << ")";
        QTest::newRow("dashes") << "a-b-c" << 2 << ""
                                << "-"
                                << "";
        QTest::newRow("custom") << "[a|b|c]" << 3 << "["
                                << "|"
                                << "]";
        // A space inside a custom text is stored as #32, so " : " becomes #32:#32.
        QTest::newRow("custom with spaces") << "<a : b : c>" << 3 << "<"
                                            << "#32:#32"
                                            << ">";
        // With no letters at all, the whole text is the prefix.
        QTest::newRow("without letters") << "xyz" << 3 << "xyz"
                                         << ""
                                         << "";
        // Letters inside the custom texts: the split that spells the text again.
        QTest::newRow("separator holding c") << "acbcc" << 3 << ""
                                             << "c"
                                             << "";
        QTest::newRow("prefix holding a") << "aa-b-c" << 3 << "a"
                                          << "-"
                                          << "";
        // "<" + a + ".b." + b + ".b." + c + ">" spells <a.b.b.b.c>, so the separator holds b.
        QTest::newRow("separator holding b") << "<a.b.b.b.c>" << 3 << "<"
                                             << ".b."
                                             << ">";
        // No split spells it (a damaged file): the plain reading, kept through later saves.
        QTest::newRow("no b") << "x1ay2c" << 3 << "x1"
                              << "y2c"
                              << "";
        // No split spells it, and its plain reading is a fixed format: that format, as after a save.
        QTest::newRow("no b, second format") << "a-" << 2 << ""
                                             << "-"
                                             << "";
        // The same over 256 characters, where no other split is searched: written again as
        // "x1a" + separator + "b" + separator + "c", it must read back as the same three parts although
        // the separator holds "c".
        QTest::newRow("no b, long") << QStringLiteral("x1ay2c") + QString(300, u'a') << 3 << "x1"
                                    << QStringLiteral("y2c") + QString(300, u'a') << "";
    }
    void formats() {
        QFETCH(QString, text);
        QFETCH(int, xType);
        QFETCH(QString, prefix);
        QFETCH(QString, separator);
        QFETCH(QString, suffix);
        const PartType format = ConfigMapping::formatFromText(text);
        QCOMPARE(format.XType, xType);
        QCOMPARE(format.Type3Query.Prefix, prefix);
        QCOMPARE(format.Type3Query.Separator, separator);
        QCOMPARE(format.Type3Query.Suffix, suffix);
        // Written again and read back, the format stays the same.
        const PartType again = ConfigMapping::formatFromText(ConfigMapping::formatText(format));
        QCOMPARE(again.XType, format.XType);
        QCOMPARE(again.Type3Query.Prefix, format.Type3Query.Prefix);
        QCOMPARE(again.Type3Query.Separator, format.Type3Query.Separator);
        QCOMPARE(again.Type3Query.Suffix, format.Type3Query.Suffix);
        // The custom edits left at "(", "," and ")" are the first format.
        QCOMPARE(ConfigMapping::formatText(PartType::forChoice(3, "(", ",", ")")), QStringLiteral("(a,b,c)"));
    }

    // A range row whose value holds ";" (a damaged file) has no detail: joined at ";" it would read
    // back as other values at the next save.
    void rangeValueHoldingSemicolonCountsAsMissing() {
        QDomDocument document;
        // The detail joins Smallest, Biggest and Precision with ";", so 0, 9 and 1 give 0;9;1, and
        // a value holding ";" gives an empty detail.
        QDomElement info = document.createElement("WsInfo");
        info.setAttribute("Smallest", "0;");
        info.setAttribute("Biggest", "9");
        info.setAttribute("Precision", "1");
        QCOMPARE(ConfigMapping::rowDetail(PartTypeTexts::range(), info), QString());
        info.setAttribute("Smallest", "0");
        QCOMPARE(ConfigMapping::rowDetail(PartTypeTexts::range(), info), QStringLiteral("0;9;1"));
    }

    // A password row whose length holds ";" (a damaged file) has no length: the detail text puts the
    // length before the first ";", so the row was written back with another length and read as other
    // values at every save. Its options stay, and the row comes back the same through a save.
    void passwordLengthHoldingSemicolonCountsAsMissing_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("detail");
        // Columns: the Length text, the Lower flag and the detail expected; the detail is the
        // length followed by ";" and each option set to 1, so 6 with Lower=1 gives 6;Lower.
        QTest::newRow("length holding ;") << "6;x"
                                          << "0" << QString();
        // A length holding ";" is dropped while the options stay, so Lower=1 gives ;Lower; with no
        // option set, the whole detail is empty.
        QTest::newRow("length holding ; and an option's name") << "6;Upper"
                                                               << "1"
                                                               << ";Lower";
        QTest::newRow("plain length") << "6"
                                      << "1"
                                      << "6;Lower";
    }

    void passwordLengthHoldingSemicolonCountsAsMissing() {
        QFETCH(QString, length);
        QFETCH(QString, lower);
        QFETCH(QString, detail);
        // A single password row whose WsInfo starts empty and receives each row's Length and
        // Lower.
        QDomElement config = element(
            "<Config Mode=\"多维模式\"><BaseInfo WsCount=\"1\" Type=\"a-b-c\"><Ws Id=\"1\" Type=\"密码类型\" "
            "AllowRepeat=\"允许\"><WsInfo/></Ws></BaseInfo><RanCount Count=\"3\"/></Config>");
        QDomElement info =
            config.firstChildElement("BaseInfo").firstChildElement("Ws").firstChildElement("WsInfo");
        info.setAttribute("Length", length);
        info.setAttribute("Lower", lower);
        const std::optional<ConfigSnapshot> snapshot = ConfigMapping::fromElement(config);
        QVERIFY(snapshot);
        QCOMPARE(snapshot->request.dimensions.rows.size(), 1);
        QCOMPARE(snapshot->request.dimensions.rows.at(0).Detail, detail);
        QDomDocument scratch;
        // Written and read back, the snapshot is unchanged, so the cleaned detail holds steady
        // through a save.
        QCOMPARE(ConfigMapping::fromElement(ConfigMapping::toElement(scratch, "a", *snapshot)), snapshot);
    }

    // Documents written by others: missing attributes are empty, flags other than "1" are off.
    void readsLooseDocuments() {
        // UseRows="yes" and AllowRepeat="true" read as off, Remove="0" gives no removal,
        // AddZero="1" is on, Front="x" gives 0, and with no RanCount the count is empty.
        const QDomElement list = element(
            "<Config Mode=\"列举模式\"><BaseInfo Item=\"x y\" UseRows=\"yes\"/><RecordInfo "
            "AllowRepeat=\"true\"/>"
            "<HighInfo Remove=\"0\" AddZero=\"1\"><AddZero Front=\"x\"/></HighInfo></Config>");
        const std::optional<ConfigSnapshot> s = ConfigMapping::fromElement(list);
        QVERIFY(s.has_value());
        QVERIFY(!s->request.useRows);
        QCOMPARE(s->request.randomItem, QStringLiteral("x y"));
        QVERIFY(!s->request.allowRepeat);
        QCOMPARE(s->request.count, QString());
        QCOMPARE(s->request.advanced.RemoveForm, RemoveFormKind::None);
        QVERIFY(s->request.advanced.AddZeroUse);
        QCOMPARE(s->request.advanced.Front, 0);

        // A mode that is not known gives no snapshot at all.
        QVERIFY(!ConfigMapping::fromElement(element("<Config Mode=\"文件模式\"/>")).has_value());

        // No format stored (older documents): the window keeps its own choice.
        const std::optional<ConfigSnapshot> multi =
            ConfigMapping::fromElement(element("<Config Mode=\"多维模式\"><BaseInfo WsCount=\"2\"><Ws "
                                               "Id=\"1\" Type=\"密码类型\" AllowRepeat=\"允许\">"
                                               "<WsInfo Length=\"\" Lower=\"0\"/></Ws></BaseInfo></Config>"));
        QVERIFY(multi.has_value());
        QVERIFY(!multi->formatChosen);
        // The stored count decides the rows; the missing second one is empty.
        QCOMPARE(multi->request.dimensions.rows, PartList({{"密码类型", "", "允许"}, {"", "", ""}}));

        // An absurd count builds no absurd grid.
        const std::optional<ConfigSnapshot> huge = ConfigMapping::fromElement(element(
            "<Config Mode=\"组合模式\"><BaseInfo ItemCount=\"99999999\"><Item Type=\"固定值\"><ItemInfo "
            "Value=\"v\"/></Item></BaseInfo></Config>"));
        // ItemCount 99999999 with one Item gives just that one row.
        QCOMPARE(huge->request.dimensions.rows, PartList({{"固定值", "v", ""}}));
        const std::optional<ConfigSnapshot> equations =
            ConfigMapping::fromElement(element("<Config Mode=\"一次方程模式\"><BaseInfo "
                                               "ElementCount=\"3\"><Element1><Item NName=\"x\"/></Element1>"
                                               "</BaseInfo></Config>"));
        // ElementCount 3 sizes both the unknowns and the coefficients to 3, although only one Item
        // is given; its NName becomes the first unknown's name.
        QCOMPARE(equations->request.equations.unknowns.size(), 3);
        QCOMPARE(equations->request.equations.coefficients.size(), 3);
        QCOMPARE(equations->request.equations.unknowns.first().name, QStringLiteral("x"));
    }

    // A window's request as a configuration keeps it: the mode from the tag and page, only the range
    // window's active page, the count as typed, and neither the animation nor the add-after flag.
    void requestAsStored_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("characterPage");
        QTest::addColumn<ConfigMode>("mode");
        QTest::addColumn<bool>("numbersKept");
        QTest::addColumn<bool>("charactersKept");
        // Columns: the window's tag, whether its character page is active, the mode expected, and
        // whether the number and character fields survive.
        QTest::newRow("number page") << ModeTag::range() << false << ConfigMode::Range << true << false;
        QTest::newRow("character page")
            << ModeTag::range() << true << ConfigMode::Characters << false << true;
        QTest::newRow("another mode keeps both")
            << ModeTag::list() << false << ConfigMode::List << true << true;
        QTest::newRow("equations") << ModeTag::equations() << false << ConfigMode::Equation << true << true;
    }
    void requestAsStored() {
        QFETCH(QString, tag);
        QFETCH(bool, characterPage);
        QFETCH(ConfigMode, mode);
        QFETCH(bool, numbersKept);
        QFETCH(bool, charactersKept);
        GenerationRequest request;
        request.modeTag = tag;
        request.characterSubMode = characterPage;
        request.smallValue = "1";
        request.bigValue = "9";
        request.precision = "0.5";
        request.smallChar = "a";
        request.bigChar = "z";
        request.count = "1";  // the count rule's value for an empty count
        request.generationAnimation = true;
        request.advanced.AddAfterRandom = true;
        request.advanced.RemoveUse = true;
        // The request fills both the number and the character fields, so each row shows which
        // group fromRequest keeps.
        const ConfigSnapshot s = ConfigSnapshot::fromRequest(request, "");
        QCOMPARE(s.mode, mode);
        // The typed count "1" is stored as empty, animation and AddAfterRandom are turned off, and
        // RemoveUse is kept.
        QCOMPARE(s.request.count, QString());
        QVERIFY(!s.request.generationAnimation);
        QVERIFY(!s.request.advanced.AddAfterRandom);
        QVERIFY(s.request.advanced.RemoveUse);
        // The kept fields concatenate to "1" + "9" + "0.5" = "190.5" and "a" + "z" = "az"; dropped
        // fields concatenate to empty.
        QCOMPARE(s.request.smallValue + s.request.bigValue + s.request.precision,
                 numbersKept ? QString("190.5") : QString());
        QCOMPARE(s.request.smallChar + s.request.bigChar, charactersKept ? QString("az") : QString());
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestConfigMapping)
#include "test_config_mapping.moc"
