// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>
#include <QTest>
#include <thread>

#include "common/RandomSource.h"
#include "common/ValueList.h"
#include "engine/GenerationKernel.h"
#include "support/RecordingSteps.h"
#include "support/ValueSets.h"

namespace {

// Builds a list-mode request whose items come from the single-text field randomItem; useRows is
// not set here, so listItems sets it itself before it uses rowsItem.
GenerationRequest listRequest(const QString& items, const QString& count, bool allowRepeat) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("ljmode");
    request.randomItem = items;
    request.count = count;
    request.allowRepeat = allowRepeat;
    return request;
}
}  // namespace

// Calls runGenerationJob directly on the test thread with a RecordingSteps double, then compares
// the step names it recorded. One source, seeded from fixed text, is shared by every test
// function, so the values drawn depend on the order the functions run in.
class TestGenerationKernel : public QObject {
    Q_OBJECT
    std::unique_ptr<RandomSource> rng = ChaChaRandom::fromSeedText("kernel");

    // Runs the whole job synchronously. The default-constructed stop token has no stop state, so
    // it can never be stopped. The recorded step names are returned for comparison.
    QStringList run(RecordingSteps& steps) {
        runGenerationJob(steps, *rng, {});
        return steps.lines();
    }

private Q_SLOTS:
    // A three-value range request goes through the full path: begin, takeRequest, place, enable,
    // finish. The placed text holds exactly three values and ends with two spaces, the trailing
    // separator that placed texts carry throughout these tests.
    void rangeJobRunsItsStepsInOrder() {
        RecordingSteps steps(rangeRequest("1", "10", "1", "3"));
        QCOMPARE(run(steps), (QStringList{"begin", "takeRequest", "place", "enable", "finish"}));
        QCOMPARE(ValueList::values(steps.placed.value(0)).size(), 3);
        QVERIFY(steps.placed[0].endsWith(u"  "));
    }

    // An alert gives up: nothing is placed, the exclusion is left alone, the end steps follow.
    void alertsGiveUp_data() {
        // Each row gives an index into the request list built in alertsGiveUp and the exact alert
        // text expected for that request.
        QTest::addColumn<int>("requestIndex");
        QTest::addColumn<QString>("alert");
        QTest::newRow("not multiple") << 0 << "最小值和最大值必须能被精确度整除！";
        QTest::newRow("range exclusion bound") << 1 << "排除随机数的最小值和最大值均不能为空！";
        // 4294967296 is 2^32, one past the unsigned 32-bit range, so this count is above the
        // 2147483647 limit that the alert names.
        QTest::newRow("count beyond 32 bits") << 2 << "随机数数量不能大于2147483647！";
        QTest::newRow("count zero") << 3 << "随机数数量不能为0！";
        QTest::newRow("empty list") << 4 << "随机数集合不能为空！";
        // The leading double space makes the first item empty, and an empty item ends the items,
        // so "a" is never reached and the list counts as empty.
        QTest::newRow("list starting with a double space") << 5 << "随机数集合不能为空！";
        QTest::newRow("characters in wrong order")
            << 6
            << "最小字符的ASCII码不可大于最大字符！\r\"b\"的ASCII码为98，\"a\"的"
               "ASCII码为97";
    }
    void alertsGiveUp() {
        QFETCH(int, requestIndex);
        QFETCH(QString, alert);
        // A character request whose smallest character "b" lies above its biggest "a"; the alert
        // quotes both characters with their codes, 98 and 97.
        GenerationRequest characters;
        characters.modeTag = QStringLiteral("fwmode");
        characters.characterSubMode = true;
        characters.smallChar = QStringLiteral("b");
        characters.bigChar = QStringLiteral("a");
        characters.count = QStringLiteral("1");
        const QList<GenerationRequest> requests = {
            rangeRequest("0.05", "1", "0.1", "1"),
            withExclusion(rangeRequest("1", "10", "1", "1"), 2, "5"),
            rangeRequest("1", "10", "1", "4294967296"),
            rangeRequest("1", "10", "1", "00"),
            listRequest("", "1", true),
            listRequest("  a", "1", true),
            characters,
        };
        // The request is copied out of the const list, so switching AddAfterRandom on here changes
        // only this copy. With it on, the test also shows that an alert skips the exclusion
        // append: only begin, takeRequest, the alert and finish are recorded.
        GenerationRequest request = requests[requestIndex];
        request.advanced.AddAfterRandom = true;
        RecordingSteps steps(request);
        QCOMPARE(run(steps), (QStringList{"begin", "takeRequest", "alert:" + alert, "finish"}));
    }

    // From 0 to 1 in steps of 0.1 there are 11 candidates (0, 0.1 … 1), so 12 values without
    // repeats cannot be drawn. Unlike an alert, this error is followed by placing an empty string,
    // then by enable and finish.
    void availabilityErrorPlacesAnEmptyResult() {
        RecordingSteps steps(rangeRequest("0", "1", "0.1", "12", false));
        QCOMPARE(run(steps),
                 (QStringList{"begin", "takeRequest",
                              "error:随机数生成出错|不允许重复情况下，可生成随机数数量小于生成的随机数总"
                              "数，生成出错！\r可生成随机数数量：11\r生成的随机数总数：12",
                              "place", "enable", "finish"}));
        QCOMPARE(steps.placed, QStringList{QString()});
    }

    void addAfterAppendsDistinctValues() {
        // The only candidate is 3, so all three draws give "3". After the place step the kernel
        // records a single addToExclusion step, carrying the value 3.
        GenerationRequest request = withExclusion(rangeRequest("3", "3", "1", "3"), 3, "7");
        request.advanced.AddAfterRandom = true;
        RecordingSteps steps(request);
        QCOMPARE(run(steps),
                 (QStringList{"begin", "takeRequest", "place", "addToExclusion:1:3", "enable", "finish"}));
        // appendToRemoveContent joins the existing content and the new values with one space. When
        // the existing content is empty, the new values come back alone, with no leading space.
        QCOMPARE(appendToRemoveContent(QStringLiteral("7"), QStringLiteral("3 9")), QStringLiteral("7 3 9"));
        QCOMPARE(appendToRemoveContent(QString(), QStringLiteral("3")), QStringLiteral("3"));

        // With the animation on, the kernel's recorded lines contain no addToExclusion step at
        // all.
        request.generationAnimation = true;  // the animation's last round does it instead
        RecordingSteps animated(request);
        QVERIFY(!run(animated).join(u',').contains(u"addToExclusion"));
    }

    void listItems() {
        // "a b a c" with three values and no repeats gives exactly a, b and c, so the repeated
        // item a counts once for availability.
        RecordingSteps single(listRequest("a b a c", "3", false));
        run(single);
        QCOMPARE(valueSet(single.placed.value(0)), (QSet<QString>{"a", "b", "c"}));

        // The double space ends the items after "a", so five draws with repeats allowed can only
        // give "a".
        RecordingSteps cut(listRequest("a  b", "5", true));
        run(cut);
        QCOMPARE(valueSet(cut.placed.value(0)), QSet<QString>{"a"});

        // In row mode, items are whole lines and keep their inner spaces. The blank line between
        // the CR LF pairs ends the items, so "z" is never used.
        GenerationRequest rows = listRequest(QString(), "5", true);
        rows.useRows = true;
        rows.rowsItem = QStringLiteral("x y\r\n\r\nz");
        RecordingSteps multiRow(rows);
        run(multiRow);
        QCOMPARE(valueSet(multiRow.placed.value(0)), QSet<QString>{"x y"});

        // Duplicate lines stay, and count for availability only once.
        rows.rowsItem = QStringLiteral("x\ry\nx");
        // Three lines hold two distinct values, so asking for three without repeats fails and the
        // error names 2 as the available count.
        rows.allowRepeat = false;
        rows.count = QStringLiteral("3");
        RecordingSteps duplicates(rows);
        run(duplicates);
        QVERIFY(duplicates.lines().join(u',').contains(u"可生成随机数数量：2"));
    }

    // Only the first character of smallChar counts, so the range is a to c. Three values without
    // repeats must then use each character once.
    void characterRange() {
        GenerationRequest request;
        request.modeTag = QStringLiteral("fwmode");
        request.characterSubMode = true;
        request.smallChar = QStringLiteral("abc");  // the first character counts
        request.bigChar = QStringLiteral("c");
        request.count = QStringLiteral("3");
        request.allowRepeat = false;
        RecordingSteps steps(request);
        run(steps);
        QCOMPARE(valueSet(steps.placed.value(0)), (QSet<QString>{"a", "b", "c"}));
    }

    // With Front 3 and Behind 2, "5" stays "5" while AddZeroUse is off. Once it is on, the value
    // is padded to three digits before the point and two after: "005.00".
    void zeroFillOnlyWhenSwitchedOn() {
        GenerationRequest request = rangeRequest("5", "5", "1", "1");
        request.advanced.Front = 3;
        request.advanced.Behind = 2;
        RecordingSteps off(request);
        run(off);
        QCOMPARE(off.placed.value(0), QStringLiteral("5  "));
        request.advanced.AddZeroUse = true;
        RecordingSteps on(request);
        run(on);
        QCOMPARE(on.placed.value(0), QStringLiteral("005.00  "));

        // A zero-fill width over 255 is refused with an alert before anything is drawn, so no
        // place step appears.
        request.advanced.Front = 100000000;  // would make every value a hundred million characters long
        RecordingSteps huge(request);
        QCOMPARE(run(huge),
                 (QStringList{"begin", "takeRequest", "alert:小数点前后保留位数不能大于255！", "finish"}));
    }

    // An unknown mode tag has no branch, so only the start and end steps run: no place and no
    // enable.
    void unknownModeRunsOnlyStartAndEnd() {
        GenerationRequest request;
        request.modeTag = QStringLiteral("imgmode");
        RecordingSteps steps(request);
        QCOMPARE(run(steps), (QStringList{"begin", "takeRequest", "finish"}));
    }

    // The kernel on a plain worker thread, stopped from another: the threading the sanitizer checks.
    void stopFromAnotherThread() {
        RecordingSteps steps(endlessRequest());
        // std::jthread passes its own stop_token to the lambda. The worker makes its own
        // system-seeded source rather than using the shared member source.
        std::jthread worker([&steps](std::stop_token stop) {
            auto source = ChaChaRandom::fromSystem();
            runGenerationJob(steps, *source, stop);
        });
        QTRY_VERIFY_WITH_TIMEOUT(steps.lines().contains(u"takeRequest"), 30000);
        // request_stop comes from the test thread. The join that follows returns only after
        // runGenerationJob has given up, and the recorded lines show it added no steps after
        // takeRequest.
        worker.request_stop();
        worker.join();
        QCOMPARE(steps.lines(), (QStringList{"begin", "takeRequest"}));
        QVERIFY(steps.placed.isEmpty());
    }

    // When the token is stopped before the call, the kernel records nothing, not even begin.
    void stoppedBeforeStartDoesNothing() {
        std::stop_source stop;
        stop.request_stop();
        RecordingSteps steps(rangeRequest("1", "2", "1", "1"));
        runGenerationJob(steps, *rng, stop.get_token());
        QVERIFY(steps.lines().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGenerationKernel)
#include "test_generation_kernel.moc"
