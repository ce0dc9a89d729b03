// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>
#include <QTest>

#include "common/RandomSource.h"
#include "common/ValueList.h"
#include "engine/BasicGenerators.h"
#include "engine/DrawingLoop.h"
#include "engine/Exclusion.h"
#include "support/ValueSets.h"

namespace {
// Switches the exclusion on with the given form and content. In the rows below, form 1 excludes
// one value, 2 a range, 3 a list, and 0 nothing.
AdvancedEntry exclusionEntry(int form, const QString& content) {
    AdvancedEntry entry;
    entry.RemoveUse = true;
    entry.RemoveForm = form;
    entry.RemoveContent = content;
    return entry;
}

}  // namespace

// One stream, made from a text seed, is shared by every slot, so each run draws continue where the
// previous slot left off.
class TestDrawingLoop : public QObject {
    Q_OBJECT
    std::unique_ptr<RandomSource> rng = ChaChaRandom::fromSeedText("loop");

    // The candidates are dereferenced unchecked, so the bounds must be valid numbers. Both
    // trailing arguments are 0, which keeps the generator indexed, unlike the one built with 2
    // below.
    RangeGenerator range(const char16_t* min, const char16_t* max) {
        return RangeGenerator(
            *makeCandidateRange(QString::fromUtf16(min), QString::fromUtf16(max), QStringLiteral("1"))
                 .candidates,
            0, 0);
    }

private Q_SLOTS:
    void exclusionForms_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("excluded");
        QTest::newRow("single equal") << 1 << "3"
                                      << "3" << true;
        // The whole value must be equal; "33" containing "3" is not enough.
        QTest::newRow("single differs") << 1 << "3"
                                        << "33" << false;
        QTest::newRow("range inside") << 2 << "5 9"
                                      << "7" << true;
        // Range bounds are inclusive.
        QTest::newRow("range bound") << 2 << "5 9"
                                     << "9" << true;
        QTest::newRow("range outside") << 2 << "5 9"
                                       << "10" << false;
        // The value is compared as a number, so the zero-filled "005.00" counts as 5, the lower
        // bound.
        QTest::newRow("range zero filled") << 2 << "5 9"
                                           << "005.00" << true;
        QTest::newRow("range not a number") << 2 << "5 9"
                                            << "a7" << false;
        QTest::newRow("list member") << 3 << "2 4 6"
                                     << "4" << true;
        QTest::newRow("list non member") << 3 << "2 4 6"
                                         << "5" << false;
        // The list splits on spaces into "24" and "6", so "4" is not a member.
        QTest::newRow("list partial") << 3 << "24 6"
                                      << "4" << false;
        QTest::newRow("list value with space") << 3 << "a b c"
                                               << "a b" << true;
        // Form 0 excludes nothing, even with content present.
        QTest::newRow("no form chosen") << 0 << "3"
                                        << "3" << false;
    }
    void exclusionForms() {
        QFETCH(int, form);
        QFETCH(QString, content);
        QFETCH(QString, value);
        QFETCH(bool, excluded);
        const Checked<Exclusion> built = Exclusion::fromEntry(exclusionEntry(form, content));
        // Every row's content is accepted; only excludes() varies.
        QVERIFY(built.error.isEmpty());
        QCOMPARE(built.value.excludes(value), excluded);
    }

    void rangeFormNeedsBothBounds() {
        // Each text lacks at least one of the two bounds.
        for (const QString content : {"5", "", "5 ", " 9"})
            QCOMPARE(Exclusion::fromEntry(exclusionEntry(2, content)).error,
                     QStringLiteral("排除随机数的最小值和最大值均不能为空！"));
        // Non-numeric bounds are refused with some other error.
        QVERIFY(!Exclusion::fromEntry(exclusionEntry(2, "a b")).error.isEmpty());
        // Characters: the bounds are still checked, but the form excludes nothing.
        const auto forCharacters = Exclusion::fromEntry(exclusionEntry(2, "1 5"), false);
        // With the second argument false, the bounds are still checked, but nothing is excluded.
        QVERIFY(forCharacters.error.isEmpty());
        QVERIFY(!forCharacters.value.excludes(QStringLiteral("3")));
    }

    void repeatsWithExclusionSkipExcludedValues() {
        RangeGenerator generator = range(u"1", u"6");
        const auto built = Exclusion::fromEntry(exclusionEntry(3, "2 4 6"));
        // Sixty draws from 1 to 6 with 2, 4 and 6 excluded must keep all sixty values, drawn only
        // from 1, 3 and 5.
        const DrawOutcome outcome = runDrawingLoop(generator, {*rng, {}}, 60, true, built.value);
        QCOMPARE(ValueList::values(outcome.text).size(), 60);
        QCOMPARE(valueSet(outcome.text), (QSet<QString>{"1", "3", "5"}));
    }

    void noRepeatWithExclusion() {
        RangeGenerator generator = range(u"1", u"5");
        const auto built = Exclusion::fromEntry(exclusionEntry(1, "3"));
        // Five candidates minus the excluded 3 leave exactly four, so four draws without repeats
        // use every one.
        const DrawOutcome outcome = runDrawingLoop(generator, {*rng, {}}, 4, false, built.value);
        QCOMPARE(outcome.kind, DrawOutcome::Kind::Done);
        QCOMPARE(valueSet(outcome.text), (QSet<QString>{"1", "2", "4", "5"}));
        QCOMPARE(ValueList::values(outcome.text).size(), 4);

        // The availability check looks at the candidates alone, before the exclusion.
        const DrawOutcome unavailable = runDrawingLoop(generator, {*rng, {}}, 6, false, built.value);
        // Six requested against five candidates fails before any draw.
        QCOMPARE(unavailable.kind, DrawOutcome::Kind::Unavailable);
        QCOMPARE(unavailable.available, 5u);
    }

    // Text-keyed uniqueness (the digit rule can map two candidates to one text) gives distinct texts.
    void noRepeatOnTextsWhenDigitRuleApplies() {
        RangeGenerator generator(*makeCandidateRange("100", "200", "1").candidates, 2, 0);
        QVERIFY(!generator.isIndexed());
        const DrawOutcome outcome = runDrawingLoop(generator, {*rng, {}}, 11, false, Exclusion());
        // Eleven values without repeats must give eleven distinct texts.
        QCOMPARE(valueSet(outcome.text).size(), 11);
    }

    void stopEndsEveryLoop() {
        std::stop_source stop;
        // Stop is requested before any loop starts, so both repeat settings must return Stopped
        // with nothing drawn.
        stop.request_stop();
        RangeGenerator generator = range(u"1", u"5");
        for (bool repeat : {true, false}) {
            const DrawOutcome outcome =
                runDrawingLoop(generator, {*rng, stop.get_token()}, 3, repeat, Exclusion());
            QCOMPARE(outcome.kind, DrawOutcome::Kind::Stopped);
            QVERIFY(outcome.text.isEmpty());
        }
    }
};

QTEST_APPLESS_MAIN(TestDrawingLoop)
#include "test_drawing_loop.moc"
