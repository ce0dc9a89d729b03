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

namespace {

GenerationRequest cpRequest(const QStringList& texts, const QString& count, bool allowRepeat = true) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("cpmode");
    request.dimensions.rows = dimensionRows(texts);
    request.dimensions.format = PartType::joined();
    request.count = count;
    request.allowRepeat = allowRepeat;
    return request;
}

}  // namespace

class TestCombination : public QObject {
    Q_OBJECT

    QStringList placedValues(const GenerationRequest& request, const QByteArray& seed = "combination") {
        RecordingSteps steps(request);
        runGenerationJob(steps, *ChaChaRandom::fromSeedText(seed), {});
        return ValueList::values(steps.placed.value(0));
    }

private Q_SLOTS:
    void groupsJoinWithoutSeparator_data() {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<bool>("allowRepeat");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("letters then digits")
            << QStringList{"密码类型|2;Upper|允许", "范围类型|1000;9999;1|允许"} << true
            << "^[A-Z]{2}[0-9]{4}$";
        QTest::newRow("fixed between ranges")
            << QStringList{"范围类型|1;9;1|允许", "固定值|-X-|", "范围类型|1;9;1|不允许"} << true
            << "^[1-9]-X-[1-9]$";
        QTest::newRow("line with spaces stays whole")
            << QStringList{"列举类型|1;x y//newline//z|允许", "固定值| !|"} << false << "^(x y|z) !$";
    }
    void groupsJoinWithoutSeparator() {
        QFETCH(QStringList, groups);
        QFETCH(bool, allowRepeat);
        QFETCH(QString, pattern);
        const QStringList values = placedValues(cpRequest(groups, "2", allowRepeat));
        QCOMPARE(values.size(), 2);
        const QRegularExpression expected(pattern);
        for (const QString& value : values)
            QVERIFY2(expected.match(value).hasMatch(), qPrintable(value));
    }

    // The groups are joined with nothing between them, whatever format the request carries.
    void numbersInOrderAndNoFormat() {
        GenerationRequest request = cpRequest({"编号|数字;|", "固定值|Z|"}, "3");
        request.dimensions.format = PartType::forChoice(1);
        QCOMPARE(placedValues(request), (QStringList{"1Z", "2Z", "3Z"}));
    }

    // Without repeats the first batch's distinct results lead, in their order. The same seed replays that
    // batch: it is the first thing the branch draws.
    void firstBatchLeadsWithoutRepeats() {
        const QStringList groups = {"列举类型|0;a b c d e f|允许"};
        for (const QByteArray seed : {"one", "two", "three", "four"}) {
            MultiPartPlan plan(dimensionRows(groups), PartType::joined().Type3Query);
            const MultiPartOutcome batch = plan.generate({*ChaChaRandom::fromSeedText(seed), {}}, 6);
            QStringList distinct;
            for (const QString& value : batch.results) {
                if (!distinct.contains(value))
                    distinct.append(value);
            }
            const QStringList values = placedValues(cpRequest(groups, "6", false), seed);
            QCOMPARE(values.mid(0, distinct.size()), distinct);
            QCOMPARE(QSet<QString>(values.begin(), values.end()),
                     (QSet<QString>{"a", "b", "c", "d", "e", "f"}));
        }
    }

    void shortageNamesTheGroup() {
        RecordingSteps steps(cpRequest({"固定值|X|", "编号|自定义;A B|"}, "3"));
        runGenerationJob(steps, *ChaChaRandom::fromSeedText("shortage"), {});
        QCOMPARE(
            steps.lines(),
            (QStringList{
                "begin", "takeRequest",
                "error:随机数生成出错|自定义编号数量小于生成的随机数数量，生成出错！\r出错位置：第2维\r生"
                "成类型：编号\r自定义编号数量：2\r生成的随机数总数：3\r随机数集合：自定义;A B",
                "finish"}));
        RecordingSteps none(cpRequest({}, "1"));
        runGenerationJob(none, *ChaChaRandom::fromSeedText("shortage"), {});
        QCOMPARE(none.lines().value(2), QString("alert:随机数组数不能为0！"));
    }

    // a+bb and ab+b give the same text: three distinct results, not four, so four never come.
    void impossibleRequestEndsOnStop() {
        RecordingSteps steps(cpRequest({"列举类型|0;a ab|允许", "列举类型|0;b bb|允许"}, "4", false));
        StopAfterDraws source(50000);
        runGenerationJob(steps, source, source.token());
        QCOMPARE(steps.lines(), (QStringList{"begin", "takeRequest"}));
    }
};

QTEST_APPLESS_MAIN(TestCombination)
#include "test_combination.moc"
