// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "documents/ConfigDetails.h"
#include "documents/ConfigDocument.h"
#include "documents/StyleDocument.h"
#include "documents/StyleText.h"
#include "engine/Feasibility.h"
#include "engine/InputMessages.h"
#include "engine/RandomMake.h"
#include "forms/ConfigMenu.h"
#include "forms/ConfigModes.h"
#include "platform/InterfaceLanguage.h"
#include "platform/XmlFile.h"
#include "processing/DataCondition.h"
#include "processing/RecordStat.h"
#include "support/ConfigSamples.h"

// The messages and texts of the engine, the record operations and the documents with the English
// translation installed: whole sentences in English, while every value that is stored or parsed keeps
// its Chinese form.
class TestEnglishMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Installs English once, before any slot runs; the whole class fails if the install is
    // refused.
    void initTestCase() { QVERIFY(InterfaceLanguage::install(InterfaceLanguage::Language::English)); }

    void messages_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // The stored Chinese row name goes in and is rendered as the English noun inside the
        // sentence.
        QTest::newRow("row count of the dimensions") << InputMessages::rowCountEmpty(QStringLiteral("维数"))
                                                     << "The number of dimensions cannot be empty!";
        QTest::newRow("row limit of the groups") << InputMessages::rowCountTooLarge(QStringLiteral("组数"))
                                                 << "The number of groups cannot exceed 10000!";
        // Two lines joined by "\r"; the codes are the decimal code points, 122 for 'z' and 97 for
        // 'a'.
        QTest::newRow("character order, two lines")
            << InputMessages::characterOrder(U'z', U'a')
            << "The code of the smallest character cannot be greater than that of the largest!\r"
               "The code of \"z\" is 122, the code of \"a\" is 97";
        QTest::newRow("a repeated unknown names the row")
            << InputMessages::unknownRepeated(QStringLiteral("k[2]"))
            << "The unknown cannot be the same as the unknown of [k[2]]!";
        // The available count comes first and the requested count second, each on its own "\r"
        // line.
        QTest::newRow("shortage with both counts")
            << RandomMake::availabilityMessage(3, 5)
            << "Without repeats, fewer values are available than requested; generation failed!\r"
               "Values available: 3\rValues requested: 5";
        // "9 1" puts the minimum above the maximum.
        QTest::newRow("replace range names its subject")
            << DataCondition::replaceCondition(DataCondition::ReplaceForm::Range, QStringLiteral("9 1")).alert
            << "The minimum of the text to replace cannot be greater than its maximum!";
        QTest::newRow("filter needs a number")
            << DataCondition::filterCondition(DataCondition::FilterKind::Greater, QStringLiteral("x")).alert
            << "The filter condition must be a number!";
        QTest::newRow("a condition of one space") << DataCondition::filterInputAlert(QStringLiteral(" "))
                                                  << "The filter condition cannot be spaces!";
        // An unnamed entry becomes "Unnamed 1" and a named one is kept as written. Each caption
        // then gets "_" and its 1-based position.
        QTest::newRow("menu entry of an unnamed configuration")
            << ConfigMenu::captions({QString(), QStringLiteral("早")}).join(u'|') << "Unnamed 1_1|早_2";
        // Only the two invalid fields are named, joined into one English sentence with the rule
        // for each.
        QTest::newRow("style problems joined in English")
            << StyleText::look(StyleEntry{QStringLiteral("夜"), QStringLiteral("DEFAULT_CHARSET"),
                                          QStringLiteral("Sans"), QStringLiteral("red"), QStringLiteral("0"),
                                          QString(), QStringLiteral("1,2,3")})
                   .error
            << "The color “red”, size “0” of style “夜” is not a valid value (a color is three whole numbers "
               "from 0 to 255 separated by “,”; a size is a whole number from 1 to 999); this style cannot "
               "be applied!";
    }
    void messages() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Statistics and feasibility lines keep the values after the translated labels.
    void lines() {
        StatInfo info;
        info.RecordCount = info.MinValue = info.Sum = true;
        // "x" counts in Count, giving 4, but not in the sums: Minimum 1 and Sum 3 + 1 + 2 = 6. It
        // is reported as one item left out.
        QCOMPARE(RecordData::statistics(QStringLiteral("3 1 x 2"), info),
                 (QStringList{"Count: 4", "Minimum: 1", "Sum: 6", "Items left out (not numbers): 1"}));
        Feasibility f;
        // A 20-digit count is shown as 1.234×10^19 along with its digit count, in both lines.
        f.count = QStringLiteral("12345678901234567890");
        f.exact = true;
        f.available = f.count;
        f.requested = 30;
        f.noRepeat = Feasibility::Verdict::Yes;
        QCOMPARE(FeasibilityCheck::lines(f, 6),
                 (QStringList{"Possible results: about 1.234×10^19 (20 digits)",
                              "Drawing without repeats: possible (30 needed, about 1.234×10^19 (20 digits) "
                              "available)"}));
    }

    // The details of a configuration: labels in English, the user's values and stored words as written.
    void configDetails() {
        const XmlFile::Loaded loaded = XmlFile::parse(
            "<Config Name=\"晨读\" Mode=\"密码模式\"><BaseInfo Length=\"8\" Lower=\"1\" Upper=\"0\" "
            "Number=\"1\" "
            "Sign=\"1\"/><RanCount Count=\"2\"/><RecordInfo AllowRepeat=\"1\" AllowNewLine=\"1\"/></Config>");
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        // Upper="0" leaves uppercase out of the options line, and 4 is shown as the configuration
        // number.
        QCOMPARE(ConfigDetails::lines(loaded.document.documentElement(), 4),
                 (QStringList{"Configuration number: 4", "Configuration name: 晨读", "Mode: Password Mode",
                              "Parameters:", "  Password length: 8",
                              "  Password options: lowercase letters, digits, symbols",
                              "  Number of values: 2", "  Repeats allowed, new line per result"}));
    }

    // What documents store and zorvane-cli parses does not follow the interface's language.
    void storedValues() {
        ConfigDocument configs;
        QCOMPARE(configs.add(ConfigSamples::range()), 1);
        // The default name is stored in Chinese even with English installed.
        QCOMPARE(configs.name(1), QStringLiteral("配置1"));
        QCOMPARE(configs.mode(1), QStringLiteral("数值范围模式"));
        QVERIFY(ConfigModes::byName(configs.mode(1)));
        QCOMPARE(ConfigModes::shownName(configs.mode(1)), QStringLiteral("Number Range Mode"));
        // An unknown mode name is shown as written.
        QCOMPARE(ConfigModes::shownName(QStringLiteral("旧模式")), QStringLiteral("旧模式"));

        StyleDocument styles;
        const int n = styles.add(StyleFrame::Generation, StyleEntry{});
        // A new style's default name is "样式" followed by its number.
        QCOMPARE(styles.entry(StyleFrame::Generation, n).name, QStringLiteral("样式%1").arg(n));
        QCOMPARE(StyleText::frameCaption(StyleFrame::Record), QStringLiteral("记录框"));
        // The frame caption stays Chinese while the center caption is translated.
        QCOMPARE(StyleText::centerCaption(StyleFrame::Record), QStringLiteral("Record Box Style Center"));

        using DataCondition::FilterKind;
        const DataCondition::Choice between = DataCondition::filterChoice(FilterKind::Between);
        QCOMPARE(between.caption, QStringLiteral("介于"));
        QCOMPARE(DataCondition::shownCaption(between), QStringLiteral("Between"));
        QCOMPARE(DataCondition::filterKindFromCaption(between.caption), std::optional(FilterKind::Between));
        // Parsing accepts only the stored Chinese caption; the English one gives no kind.
        QCOMPARE(DataCondition::filterKindFromCaption(u"Between"), std::nullopt);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TestEnglishMessages)
#include "test_english_messages.moc"
