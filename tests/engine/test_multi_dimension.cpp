// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "common/ValueList.h"
#include "engine/GenerationKernel.h"
#include "engine/multidimension/MultiDimensionGenerator.h"
#include "stop_after_draws.h"
#include "support/DimensionRows.h"
#include "support/RecordingSteps.h"
#include "support/ValueSets.h"

namespace {

// Builds a multi-dimension request from row texts. The default format is choice 1, the bracket
// form "(1,a b)" shown in the formats rows.
GenerationRequest dwRequest(const QStringList& texts, const QString& count, bool allowRepeat = true,
                            const PartType& format = PartType::forChoice(1)) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("dwmode");
    request.dimensions.rows = dimensionRows(texts);
    request.dimensions.format = format;
    request.count = count;
    request.allowRepeat = allowRepeat;
    return request;
}

}  // namespace

// Tests the multi-dimension parts, first directly through MultiPartPlan and then through
// runGenerationJob with recorded steps, all drawing from one source seeded from fixed text.
class TestMultiDimension : public QObject {
    Q_OBJECT
    std::unique_ptr<RandomSource> rng = ChaChaRandom::fromSeedText("multi-dimension");

    // One batch of the dimension plan, as the job draws its trial batch.
    MultiPartOutcome dw(const QStringList& texts, std::uint64_t count,
                        const PartType& format = PartType::forChoice(2)) {
        // The plan takes only the format's Type3Query. The default here is choice 2, so results
        // are joined with dashes, such as "1-X".
        MultiPartPlan plan(dimensionRows(texts), format.Type3Query);
        return plan.generate({*rng, {}}, count);
    }

    // Returns the steps so a call can go straight on to placed or lines.
    RecordingSteps& run(RecordingSteps& steps) {
        runGenerationJob(steps, *rng, {});
        return steps;
    }

private Q_SLOTS:
    void rowText() {
        // A row splits at "|": the first field is the type and the last is the third field, and
        // everything between is joined back as the detail. So "固定值|a|b|" gives detail "a|b". A row
        // with only two fields gives no entry.
        QCOMPARE(*PartEntry::fromRowText("固定值|a|b|"), (PartEntry{"固定值", "a|b", ""}));
        QCOMPARE(*PartEntry::fromRowText("范围类型|1;2;1|允许"), (PartEntry{"范围类型", "1;2;1", "允许"}));
        QVERIFY(!PartEntry::fromRowText("固定值|x"));
    }

    // Every result of each type's detail matches; values holding spaces stay whole.
    void eachTypeReadsItsDetail_data() {
        QTest::addColumn<QStringList>("dimensions");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>(
            "exactly");  // the results in order, or their set when empty is not asked
        QTest::newRow("range and fixed")
            << QStringList{"范围类型|1;3;1|允许", "固定值|X|"} << 2 << "^[1-3]-X$" << QStringList{};
        QTest::newRow("decimal range")
            << QStringList{"范围类型|0;1;0.1|不允许"} << 11 << "^(0|1|0\\.[1-9])$" << QStringList{};
        // The numbering type counts 1, 2, 3 in the order the results are made.
        QTest::newRow("numbers in order") << QStringList{"编号|数字;|", "固定值|X|"} << 3 << "^[1-3]-X$"
                                          << QStringList{"1-X", "2-X", "3-X"};
        QTest::newRow("custom labels in order")
            << QStringList{"编号|自定义;Ⅰ Ⅱ Ⅲ|"} << 2 << "^(Ⅰ|Ⅱ)$" << QStringList{"Ⅰ", "Ⅱ"};
        QTest::newRow("single-row list")
            << QStringList{"列举类型|0;red green red|不允许"} << 2 << "^(red|green)$" << QStringList{};
        // The double space inside the list detail ends the items, so only "a" can be drawn.
        QTest::newRow("list ends at an empty item")
            << QStringList{"列举类型|0;a  b|允许"} << 5 << "^a$" << QStringList{};
        // "//newline//" separates the lines of a multi-row list, and each line keeps its inner
        // space.
        QTest::newRow("multi-row lines stay whole")
            << QStringList{"列举类型|1;x y//newline//z w//newline//|不允许", "编号|数字;|"} << 2
            << "^(x y|z w)-[12]$" << QStringList{};
        QTest::newRow("fixed text with spaces") << QStringList{"编号|数字;|", "固定值|a b c|"} << 2
                                                << "^[12]-a b c$" << QStringList{"1-a b c", "2-a b c"};
        // Eight characters from the lowercase and digit classes. The Sign class gives three
        // characters in the range that the pattern allows.
        QTest::newRow("password") << QStringList{"密码类型|8;Lower,Number|不允许"} << 20 << "^[a-z0-9]{8}$"
                                  << QStringList{};
        QTest::newRow("password signs")
            << QStringList{"密码类型|3;Sign|允许"} << 20 << "^[!-.]{3}$" << QStringList{};
    }
    void eachTypeReadsItsDetail() {
        QFETCH(QStringList, dimensions);
        QFETCH(int, count);
        QFETCH(QString, pattern);
        QFETCH(QStringList, exactly);
        // Every result must match the pattern; when an exact list is given, order matters too. For
        // a single no-repeat column the set size must equal the count, which proves the values are
        // distinct.
        const MultiPartOutcome outcome = dw(dimensions, static_cast<std::uint64_t>(count));
        QCOMPARE(outcome.kind, MultiPartOutcome::Kind::Done);
        QCOMPARE(outcome.results.size(), count);
        const QRegularExpression expected(pattern);
        for (const QString& result : outcome.results)
            QVERIFY2(expected.match(result).hasMatch(), qPrintable(result));
        if (!exactly.isEmpty())
            QCOMPARE(outcome.results, exactly);
        // A column without repeats holds distinct values.
        if (dimensions.size() == 1 && dimensions[0].endsWith(u"|不允许"))
            QCOMPARE(asSet(outcome.results).size(), count);
    }

    void errorTexts_data() {
        QTest::addColumn<QStringList>("dimensions");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        // The availability errors here share this head text and then name the dimension, the type,
        // both counts and the detail.
        const QString head = "不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！\r出错位置：";
        // Range 1 to 3 gives 3 values, one fewer than the 4 asked for.
        QTest::newRow("range") << QStringList{"范围类型|1;3;1|不允许"} << 4
                               << head +
                                      "第1维\r生成类型：范围类型\r可生成随机数数量：3\r生成的随机数总数：4\r"
                                      "随机数详细参数：最小值：1　最大值：3　精确度：1";
        // The list "a b a" gives 2 distinct values for 3 asked, and the error points at the second
        // dimension.
        QTest::newRow("list in dimension 2")
            << QStringList{"固定值|X|", "列举类型|0;a b a|不允许"} << 3
            << head +
                   "第2维\r生成类型：列举类型\r可生成随机数数量：2\r生成的随机数总数：3\r随机数集合：0;a b a";
        QTest::newRow("numbering")
            << QStringList{"编号|自定义;A B|"} << 3
            << "自定义编号数量小于生成的随机数数量，生成出错！\r出错位置：第1维\r生成类型："
               "编号\r自定义编号数量：2\r生成的随机数总数：3\r随机数集合：自定义;A B";
        // One digit character can give only 10 distinct passwords, so 11 fail.
        QTest::newRow("password") << QStringList{"密码类型|1;Number|不允许"} << 11
                                  << head +
                                         "第1维\r生成类型：密码类型\r可生成随机数数量：10\r生成的随机数总数："
                                         "11\r随机数详细参数：1;Number";
        // A detail that cannot be read gives a different head: the dimension, the type and the
        // detail, followed by the range problem text.
        QTest::newRow("unreadable range") << QStringList{"固定值|X|", "范围类型|1;x;1|允许"} << 1
                                          << "详细参数有误，生成出错！\r出错位置：第2维\r生成类型：范围类型\r"
                                             "随机数详细参数：1;x;1\r最大值不是有效"
                                             "的数字（最多36位有效数字）！";
        QTest::newRow("range not a multiple") << QStringList{"范围类型|1;10;3|允许"} << 1
                                              << "详细参数有误，生成出错！\r出错位置：第1维\r生成类型：范围类"
                                                 "型\r随机数详细参数：1;10;3\r最小值和最大"
                                                 "值必须能被精确度整除！";
        QTest::newRow("password without class") << QStringList{"密码类型|8;|允许"} << 1
                                                << "详细参数有误，生成出错！\r出错位置：第1维\r生成类型：密码"
                                                   "类型\r随机数详细参数：8;\r至少要选中一个密"
                                                   "码选项！";
        QTest::newRow("list without its form") << QStringList{"列举类型|a b|允许"} << 1
                                               << "详细参数有误，生成出错！\r出错位置：第1维\r生成类型：列举"
                                                  "类型\r随机数详细参数：a b\r列举类型的详细"
                                                  "参数应以“0;”或“1;”开头！";
    }
    void errorTexts() {
        QFETCH(QStringList, dimensions);
        QFETCH(int, count);
        QFETCH(QString, message);
        const MultiPartOutcome outcome = dw(dimensions, static_cast<std::uint64_t>(count));
        QCOMPARE(outcome.kind, MultiPartOutcome::Kind::Error);
        QCOMPARE(outcome.errorText, message);
    }

    void formats_data() {
        // separatorHandedOver is the separator as stored in Type3Query. The custom " | " is stored
        // as "#32|#32", and the placed result shows the spaces again.
        QTest::addColumn<PartType>("format");
        QTest::addColumn<QString>("separatorHandedOver");
        QTest::addColumn<QString>("result");
        QTest::newRow("brackets") << PartType::forChoice(1) << ","
                                  << "(1,a b)";
        QTest::newRow("dashes") << PartType::forChoice(2) << "-"
                                << "1-a b";
        QTest::newRow("custom spaced") << PartType::forChoice(3, "[", " | ", "]") << "#32|#32"
                                       << "[1 | a b]";
        // Only the separator carries "#32" for spaces: typed elsewhere it stays as typed.
        QTest::newRow("custom literal #32") << PartType::forChoice(3, "#32", "", "") << ""
                                            << "#321a b";
    }
    void formats() {
        QFETCH(PartType, format);
        QFETCH(QString, separatorHandedOver);
        QFETCH(QString, result);
        // Each format is placed through the whole job, and the result gets the two trailing spaces
        // like any placed text.
        QCOMPARE(format.Type3Query.Separator, separatorHandedOver);
        RecordingSteps steps(dwRequest({"编号|数字;|", "固定值|a b|"}, "1", true, format));
        QCOMPARE(run(steps).placed, QStringList{result + "  "});
    }

    void branchGivesUpAfterTheTrial() {
        // When the trial batch fails, the error step comes straight before finish, with no place
        // or enable. Its text equals what dw reports for the same rows.
        RecordingSteps steps(dwRequest({"范围类型|1;3;1|不允许"}, "4"));
        QCOMPARE(
            run(steps).lines(),
            (QStringList{"begin", "takeRequest",
                         "error:随机数生成出错|" + dw({"范围类型|1;3;1|不允许"}, 4).errorText, "finish"}));
    }

    void requestAlerts_data() {
        // Each row gives the dimensions, the count text and the alert shown before any drawing;
        // every request ends with only begin, takeRequest, the alert and finish.
        QTest::addColumn<QStringList>("dimensions");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("alert");
        QTest::newRow("no dimension") << QStringList{} << "1"
                                      << "随机数维数不能为0！";
        QTest::newRow("no type") << QStringList{"固定值|X|", "|1;2;1|允许"} << "1"
                                 << "请选择生成类型！";
        QTest::newRow("no detail") << QStringList{"范围类型||允许"} << "1"
                                   << "请输入详细参数！";
        QTest::newRow("zero count") << QStringList{"固定值|X|"} << "0"
                                    << "随机数数量不能为0！";
    }
    void requestAlerts() {
        QFETCH(QStringList, dimensions);
        QFETCH(QString, count);
        QFETCH(QString, alert);
        RecordingSteps steps(dwRequest(dimensions, count));
        QCOMPARE(run(steps).lines(), (QStringList{"begin", "takeRequest", "alert:" + alert, "finish"}));
    }

    // The four drawing cases on whole results.
    void drawingCases() {
        // Without repeats, whole results must be distinct. Range 1 to 3 with a fixed part gives
        // exactly three results, in bracket form because dwRequest defaults to choice 1.
        RecordingSteps distinct(dwRequest({"范围类型|1;3;1|允许", "固定值|X|"}, "3", false));
        QCOMPARE(asSet(ValueList::values(run(distinct).placed.value(0))),
                 (QSet<QString>{"(1,X)", "(2,X)", "(3,X)"}));

        RecordingSteps tooMany(dwRequest({"范围类型|1;3;1|允许", "固定值|X|"}, "4", false));
        // Asking for four of the three possible results records the error as the third step.
        QCOMPARE(run(tooMany).lines().value(2),
                 QString("error:随机数生成出错|不允许重复情况下，可生成随机数数量小于"
                         "生成的随机数总数，生成出错！\r可生成随机数数量：3\r生成的随"
                         "机数总数：4"));

        // The exclusion list uses the same bracket texts, so it removes (1,X) and (2,X). All 30
        // draws with repeats are then (3,X).
        RecordingSteps excluded(
            withExclusion(dwRequest({"范围类型|1;3;1|允许", "固定值|X|"}, "30"), 3, "(1,X) (2,X)"));
        QCOMPARE(asSet(ValueList::values(run(excluded).placed.value(0))), (QSet<QString>{"(3,X)"}));

        // Excluding (2) from 1 to 4 leaves exactly three results for three asked without repeats.
        RecordingSteps both(withExclusion(dwRequest({"范围类型|1;4;1|允许"}, "3", false), 1, "(2)"));
        const QStringList values = ValueList::values(run(both).placed.value(0));
        QCOMPARE(asSet(values), (QSet<QString>{"(1)", "(3)", "(4)"}));
        QCOMPARE(values.size(), 3);
    }

    // Results excluded down to fewer than asked for: drawing goes on until the stop request ends it.
    void impossibleRequestEndsOnStop() {
        RecordingSteps steps(withExclusion(dwRequest({"范围类型|1;2;1|允许"}, "2", false), 3, "(1) (2)"));
        // Both results are excluded, so no draw can succeed. The source also supplies the stop
        // token, and the recorded lines show the job ended without place, enable or finish.
        StopAfterDraws source(50000);
        runGenerationJob(steps, source, source.token());
        QCOMPARE(steps.lines(), (QStringList{"begin", "takeRequest"}));
    }
};

QTEST_APPLESS_MAIN(TestMultiDimension)
#include "test_multi_dimension.moc"
