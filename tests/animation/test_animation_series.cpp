// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "animation/AnimationSeries.h"
#include "animation/ColourCycle.h"
#include "support/ScriptedRandom.h"

using Step = AnimationSeries::Step;

class TestAnimationSeries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixedSeriesEndsAtItsLimit_data() {
        QTest::addColumn<int>("limit");
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("five") << 5;
    }
    void fixedSeriesEndsAtItsLimit() {
        // The click makes the first generation; each tick after it presses again until the n-th tick.
        QFETCH(int, limit);
        // Form 2 runs a fixed count: with limit 3 the loop sees two Generate ticks, then the
        // series stops, so presses + 1 equals the limit.
        AnimationSeries series(2, limit);
        QCOMPARE(series.remaining(), limit);
        int presses = 0;
        while (series.tick() == Step::Generate) {
            ++presses;
            // Stops the test rather than looping forever if the series never ends.
            QVERIFY(presses < 100);
        }
        QCOMPARE(presses + 1, limit);
        QCOMPARE(series.remaining(), 0);
        // reset puts form, limit and counter back to 1, 0 and 0.
        series.reset();
        QCOMPARE(series.form(), 1);
        QCOMPARE(series.limit(), 0);
        QCOMPARE(series.counter(), 0);
    }

    void openSeriesRunsUntilStopped() {
        // Form 1 is open-ended: the limit reads -1, the given 7 is not kept, and ticks generate
        // until finishAtNextTick.
        AnimationSeries series(1, 7);
        QCOMPARE(series.limit(), -1);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(series.tick(), Step::Generate);
        series.finishAtNextTick();
        QCOMPARE(series.tick(), Step::Finish);
    }

    // Form 1 walks the list in order from the first colour and wraps after the last, drawing no
    // random words; position is -1 before the first call.
    void sequentialColoursCycleFromTheFirst() {
        ColourAnimationSettings settings;
        settings.Form = 1;
        settings.ColorList = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
        ColourCycle cycle(settings);
        ScriptedRandom rng;
        QCOMPARE(cycle.position(), -1);
        QList<int> reds;
        for (int i = 0; i < 5; ++i)
            reds.append(cycle.next(rng)->red);
        QCOMPARE(reds, (QList<int>{1, 2, 3, 1, 2}));
        QCOMPARE(rng.consumed, 0);
    }

    void randomColoursComeFromTheList() {
        ColourAnimationSettings settings;
        settings.Form = 2;
        settings.ColorList = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
        ColourCycle cycle(settings);
        // Words at the top and bottom of the range reach the last and the first colour.
        ScriptedRandom rng({0xFFFFFFFFu, 0u});
        QCOMPARE(cycle.next(rng)->red, 30);
        // position is the index of the colour just returned, 2 for the third.
        QCOMPARE(cycle.position(), 2);
        QCOMPARE(cycle.next(rng)->red, 10);
    }

    void nothingChangesWithoutColoursOrAWay_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("colours");
        QTest::newRow("empty list") << 1 << false;
        QTest::newRow("way 0") << 0 << true;
        QTest::newRow("way 3") << 3 << true;
    }
    // With an empty list, or with form 0 or 3, next returns no colour and position stays at -1.
    void nothingChangesWithoutColoursOrAWay() {
        QFETCH(int, form);
        QFETCH(bool, colours);
        ColourAnimationSettings settings;
        settings.Form = form;
        if (colours)
            settings.ColorList = {{1, 2, 3}};
        ColourCycle cycle(settings);
        ScriptedRandom rng;
        QVERIFY(!cycle.next(rng).has_value());
        QCOMPARE(cycle.position(), -1);
    }
};

QTEST_GUILESS_MAIN(TestAnimationSeries)
#include "test_animation_series.moc"
