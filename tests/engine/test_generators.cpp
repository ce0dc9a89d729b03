// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMap>
#include <QSet>
#include <QTest>

#include "common/RandomSource.h"
#include "common/ValueList.h"
#include "engine/RandomMake.h"

namespace {
CandidateRange candidates(const char16_t* min, const char16_t* max, const char16_t* precision) {
    return *makeCandidateRange(QString::fromUtf16(min), QString::fromUtf16(max),
                               QString::fromUtf16(precision))
                .candidates;
}
}  // namespace

class TestGenerators : public QObject {
    Q_OBJECT
    std::unique_ptr<RandomSource> rng = ChaChaRandom::fromSeedText("generators");

private Q_SLOTS:
    void singleCandidate() {
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(RandomMake::Fw(*rng, candidates(u"1", u"1", u"1"), 0, 0), QStringLiteral("1"));
            QCOMPARE(RandomMake::FwChar(*rng, u'q', u'q'), QStringLiteral("q"));
        }
    }

    // Every multiple of the precision is a candidate with equal chance, the maximum included.
    void wholePrecisionIsUniform() {
        QMap<QString, int> counts;
        const CandidateRange range = candidates(u"0", u"100", u"10");
        QCOMPARE(range.count, 11u);
        for (int i = 0; i < 22000; ++i)
            ++counts[RandomMake::Fw(*rng, range, 0, 0)];
        QCOMPARE(counts.size(), 11);
        for (int value = 0; value <= 100; value += 10)
            QVERIFY2(counts.value(QString::number(value)) > 1500, qPrintable(QString::number(value)));
    }

    void decimalPrecisionGivesExactTexts() {
        QSet<QString> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(RandomMake::Fw(*rng, candidates(u"0", u"1", u"0.1"), 0, 0));
        const QSet<QString> expected = {"0",   "0.1", "0.2", "0.3", "0.4", "0.5",
                                        "0.6", "0.7", "0.8", "0.9", "1"};
        QCOMPARE(seen, expected);
    }

    void noRepeatTakesEveryCandidateOnce() {
        const DrawOutcome all = RandomMake::FwNotRepeat({*rng, {}}, 11, candidates(u"0", u"1", u"0.1"), 0, 0);
        QCOMPARE(all.kind, DrawOutcome::Kind::Done);
        const QStringList values = ValueList::values(all.text);
        QCOMPARE(values.size(), 11);
        QCOMPARE(QSet<QString>(values.begin(), values.end()).size(), 11);
        QVERIFY(all.text.endsWith(u"  "));

        const DrawOutcome tooMany =
            RandomMake::FwNotRepeat({*rng, {}}, 12, candidates(u"0", u"1", u"0.1"), 0, 0);
        QCOMPARE(tooMany.kind, DrawOutcome::Kind::Unavailable);
        QCOMPARE(tooMany.available, 11u);
        QCOMPARE(tooMany.requested, 12u);
        QCOMPARE(RandomMake::availabilityMessage(11, 12),
                 QStringLiteral("不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！\r"
                                "可生成随机数数量：11\r生成的随机数总数：12"));
    }

    void charactersAndLists() {
        const DrawOutcome letters = RandomMake::FwCharNotRepeat({*rng, {}}, 3, u'a', u'c');
        QStringList values = ValueList::values(letters.text);
        values.sort();
        QCOMPARE(values, (QStringList{"a", "b", "c"}));
        QCOMPARE(letters.text.size(), 9);

        const QStringList items = {"x", "y", "x"};
        const DrawOutcome duplicates = RandomMake::LjNotRepeat({*rng, {}}, items, 3, 3);
        QCOMPARE(duplicates.kind, DrawOutcome::Kind::Unavailable);
        QCOMPARE(duplicates.available, 2u);

        const DrawOutcome two = RandomMake::LjNotRepeat({*rng, {}}, items, 3, 2);
        values = ValueList::values(two.text);
        values.sort();
        QCOMPARE(values, (QStringList{"x", "y"}));
        QCOMPARE(RandomMake::Lj(*rng, {"only", "", "never"}, 1), QStringLiteral("only"));
    }

    void zeroFillAppliesToEveryValue() {
        const DrawOutcome filled = RandomMake::FwNotRepeat({*rng, {}}, 3, candidates(u"1", u"3", u"1"), 3, 1);
        QStringList values = ValueList::values(filled.text);
        values.sort();
        QCOMPARE(values, (QStringList{"001.0", "002.0", "003.0"}));
    }

    // Texts cut to the same value by the digit rule make fewer distinct values than candidates: the
    // request cannot complete and runs until it is stopped.
    void collapsedTextsRunUntilStopped() {
        std::stop_source stop;
        struct StopAfter final : RandomSource {
            RandomSource& inner;
            std::stop_source& stop;
            int left;
            StopAfter(RandomSource& i, std::stop_source& s, int n) : inner(i), stop(s), left(n) {}
            std::uint32_t nextWord() override {
                if (--left == 0)
                    stop.request_stop();
                return inner.nextWord();
            }
        } counting(*rng, stop, 100000);
        const DrawOutcome outcome =
            RandomMake::FwNotRepeat({counting, stop.get_token()}, 50, candidates(u"100", u"200", u"1"), 2, 0);
        QCOMPARE(outcome.kind, DrawOutcome::Kind::Stopped);
        QVERIFY(outcome.text.isEmpty());
    }

    void rangeSpecProblems_data() {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("precision");
        QTest::addColumn<QString>("message");
        QTest::newRow("not multiple") << "0.05"
                                      << "1"
                                      << "0.1"
                                      << "最小值和最大值必须能被精确度整除！";
        QTest::newRow("max not multiple") << "0"
                                          << "0.55"
                                          << "0.1"
                                          << "最小值和最大值必须能被精确度整除！";
        QTest::newRow("zero precision") << "1"
                                        << "2"
                                        << "0.0"
                                        << "精确度不能为0！";
        QTest::newRow("negative precision") << "1"
                                            << "2"
                                            << "-1"
                                            << "精确度不能为负数！";
        QTest::newRow("min above max") << "5.5"
                                       << "5"
                                       << "0.1"
                                       << "最小值不可大于最大值！";
        QTest::newRow("lone minus") << "-"
                                    << "5"
                                    << "1"
                                    << "最小值不是有效的数字（最多36位有效数字）！";
        QTest::newRow("too many digits") << "1" << QString(40, u'9') << "1"
                                         << "最大值不是有效的数字（最多36位有效数字）！";
        QTest::newRow("too many candidates") << "0" << QString(30, u'9') << "1"
                                             << "最小值与最大值之间的随机数个数过多，无法精确生成！";
    }
    void rangeSpecProblems() {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, precision);
        QFETCH(QString, message);
        const CandidateRangeResult result = makeCandidateRange(min, max, precision);
        QVERIFY(!result.candidates);
        QCOMPARE(rangeProblemMessage(result.problem), message);
    }

    void largeRangesStayExact() {
        const CandidateRange range = candidates(u"1000000000000", u"1000000000010", u"1");
        QCOMPARE(range.count, 11u);
        const QString value = RandomMake::Fw(*rng, range, 0, 0);
        QVERIFY(value.startsWith(u"10000000000"));
        QCOMPARE(value.size(), 13);
        const CandidateRange tiny = candidates(u"0.00001", u"0.00003", u"0.00001");
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(RandomMake::Fw(*rng, tiny, 0, 0));
        QCOMPARE(seen, (QSet<QString>{"1E-5", "2E-5", "3E-5"}));
    }
};

QTEST_APPLESS_MAIN(TestGenerators)
#include "test_generators.moc"
