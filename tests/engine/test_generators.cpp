// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMap>
#include <QSet>
#include <QTest>

#include "common/RandomSource.h"
#include "common/ValueList.h"
#include "engine/Branches.h"
#include "engine/CandidateRange.h"
#include "engine/RandomMake.h"
#include "support/RecordingSteps.h"

namespace {

// Builds a character sub-mode request from the smallest and biggest character texts; repeats are
// allowed unless the caller says otherwise.
GenerationRequest characterRequest(const QString& smallest, const QString& biggest, const QString& count,
                                   bool allowRepeat = true) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("fwmode");
    request.characterSubMode = true;
    request.smallChar = smallest;
    request.bigChar = biggest;
    request.count = count;
    request.allowRepeat = allowRepeat;
    return request;
}

// Builds a row-mode list request: rowsItem is split into one item per line.
GenerationRequest listRequest(const QString& rows, const QString& count, bool allowRepeat = true) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("ljmode");
    request.useRows = true;
    request.rowsItem = rows;
    request.count = count;
    request.allowRepeat = allowRepeat;
    return request;
}

// Takes the request by value and switches zero filling on with the given digit counts before and
// after the point, then returns the changed copy.
GenerationRequest zeroFilled(GenerationRequest request, int front, int behind) {
    request.advanced.AddZeroUse = true;
    request.advanced.Front = front;
    request.advanced.Behind = behind;
    return request;
}

// Builds the expected availability text, filling in both counts with QString::arg. Tests compare
// it against a branch's noticeText.
QString availabilityError(std::uint64_t available, std::uint64_t requested) {
    return QStringLiteral(
               "不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！\r"
               "可生成随机数数量：%1\r生成的随机数总数：%2")
        .arg(available)
        .arg(requested);
}

}  // namespace

// The range and list branches as the generation job runs them, with a seeded source.
class TestGenerators : public QObject {
    Q_OBJECT
    std::unique_ptr<RandomSource> rng = ChaChaRandom::fromSeedText("generators");

    // Looks up the branch for the request's mode tag and calls it with the shared seeded source
    // and an empty stop token, so the branch can never be stopped.
    BranchResult run(const GenerationRequest& request) {
        return branchFor(request.modeTag)(request, {*rng, {}});
    }
    // The values a request places; it must place them without a notice.
    QStringList placed(const GenerationRequest& request) {
        // The checks sit in an immediately invoked lambda because QCOMPARE returns from its
        // enclosing function on failure, which needs a void function, and placed returns a value.
        // A failure still marks the test as failed.
        const BranchResult result = run(request);
        [&] {
            QCOMPARE(result.kind, BranchResult::Kind::Place);
            QCOMPARE(result.noticeText, QString());
        }();
        return ValueList::values(result.text);
    }

private Q_SLOTS:
    void singleCandidate() {
        // When min equals max there is one candidate, so all twenty draws give it, for numbers and
        // for characters alike.
        QCOMPARE(placed(rangeRequest("1", "1", "1", "20")), QStringList(20, QStringLiteral("1")));
        QCOMPARE(placed(characterRequest("q", "q", "20")), QStringList(20, QStringLiteral("q")));
    }

    // Every multiple of the precision is a candidate with equal chance, the maximum included.
    void wholePrecisionIsUniform() {
        // From 0 to 100 in steps of 10 there are 11 candidates, both ends included. Over 22000
        // draws each is expected about 2000 times; the bar of 1500 leaves room for chance.
        // counts.size() of 11 shows that no other text appears.
        QCOMPARE(makeCandidateRange("0", "100", "10").candidates->count, 11u);
        QMap<QString, int> counts;
        const QStringList values = placed(rangeRequest("0", "100", "10", "22000"));
        QCOMPARE(values.size(), 22000);
        for (const QString& value : values)
            ++counts[value];
        QCOMPARE(counts.size(), 11);
        for (int value = 0; value <= 100; value += 10)
            QVERIFY2(counts.value(QString::number(value)) > 1500, qPrintable(QString::number(value)));
    }

    void decimalPrecisionGivesExactTexts() {
        // The expected set shows that values come out as exact decimal texts, with whole numbers
        // printed as "0" and "1", not "1.0".
        const QStringList values = placed(rangeRequest("0", "1", "0.1", "2000"));
        QCOMPARE(values.size(), 2000);
        const QSet<QString> seen(values.begin(), values.end());
        const QSet<QString> expected = {"0",   "0.1", "0.2", "0.3", "0.4", "0.5",
                                        "0.6", "0.7", "0.8", "0.9", "1"};
        QCOMPARE(seen, expected);
    }

    void noRepeatTakesEveryCandidateOnce() {
        // Asking for all 11 candidates without repeats yields 11 distinct texts.
        const BranchResult all = run(rangeRequest("0", "1", "0.1", "11", false));
        QCOMPARE(all.kind, BranchResult::Kind::Place);
        QCOMPARE(all.noticeText, QString());
        const QStringList values = ValueList::values(all.text);
        QCOMPARE(values.size(), 11);
        QCOMPARE(QSet<QString>(values.begin(), values.end()).size(), 11);
        QVERIFY(all.text.endsWith(u"  "));

        // The availability error, then the empty result is placed.
        const BranchResult tooMany = run(rangeRequest("0", "1", "0.1", "12", false));
        // Even on the availability error the branch returns Kind::Place, with empty text and the
        // notice title and text set. The caller then places the empty string.
        QCOMPARE(tooMany.kind, BranchResult::Kind::Place);
        QCOMPARE(tooMany.text, QString());
        QCOMPARE(tooMany.noticeTitle, RandomMake::availabilityTitle());
        QCOMPARE(tooMany.noticeText, availabilityError(11, 12));
        QCOMPARE(RandomMake::availabilityMessage(11, 12),
                 QStringLiteral("不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！\r"
                                "可生成随机数数量：11\r生成的随机数总数：12"));
    }

    void charactersAndLists() {
        // Three one-character values, each followed by two spaces, give a text length of 3 × 3 =
        // 9.
        const BranchResult letters = run(characterRequest("a", "c", "3", false));
        QStringList values = ValueList::values(letters.text);
        values.sort();
        QCOMPARE(values, (QStringList{"a", "b", "c"}));
        QCOMPARE(letters.text.size(), 9);

        // Duplicate rows are kept as items but give one value.
        const BranchResult duplicates = run(listRequest("x\ny\nx", "3", false));
        QCOMPARE(duplicates.text, QString());
        QCOMPARE(duplicates.noticeText, availabilityError(2, 3));

        values = placed(listRequest("x\ny\nx", "2", false));
        values.sort();
        QCOMPARE(values, (QStringList{"x", "y"}));
        // The items end at the first empty one.
        QCOMPARE(placed(listRequest("only\n\nnever", "20")), QStringList(20, QStringLiteral("only")));
    }

    void zeroFillAppliesToEveryValue() {
        // Values 1 to 3 with three digits before the point and one after become "001.0" to
        // "003.0".
        QStringList values = placed(zeroFilled(rangeRequest("1", "3", "1", "3", false), 3, 1));
        values.sort();
        QCOMPARE(values, (QStringList{"001.0", "002.0", "003.0"}));
    }

    // Texts cut to the same value by the digit rule make fewer distinct values than candidates: the
    // request cannot complete and runs until it is stopped.
    void collapsedTextsRunUntilStopped() {
        std::stop_source stop;
        // Wraps the seeded source and counts the words it hands out. The word that brings the
        // count to zero requests the stop on the same stop_source whose token the branch receives,
        // so an endless draw still ends after 100000 words.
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
        const BranchResult outcome = runRangeBranch(
            zeroFilled(rangeRequest("100", "200", "1", "50", false), 2, 0), {counting, stop.get_token()});
        // The branch reports Stopped with empty text instead of placing a partial result.
        QCOMPARE(outcome.kind, BranchResult::Kind::Stopped);
        QVERIFY(outcome.text.isEmpty());
    }

    void rangeSpecProblems_data() {
        // Each row gives min, max and precision texts and the message that rangeProblemMessage
        // must produce for the problem found.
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
        // A lone minus sign is not a number.
        QTest::newRow("lone minus") << "-"
                                    << "5"
                                    << "1"
                                    << "最小值不是有效的数字（最多36位有效数字）！";
        // Forty nines exceed the 36 significant digits that the message allows.
        QTest::newRow("too many digits") << "1" << QString(40, u'9') << "1"
                                         << "最大值不是有效的数字（最多36位有效数字）！";
        // Thirty nines make a readable maximum, but the candidate count from 0 to it is refused as
        // too large to generate exactly.
        QTest::newRow("too many candidates") << "0" << QString(30, u'9') << "1"
                                             << "最小值与最大值之间的随机数个数过多，无法精确生成！";
    }
    void rangeSpecProblems() {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, precision);
        QFETCH(QString, message);
        // On any problem the result carries no candidates, and its problem code is turned into
        // text by rangeProblemMessage.
        const CandidateRangeResult result = makeCandidateRange(min, max, precision);
        QVERIFY(!result.candidates);
        QCOMPARE(rangeProblemMessage(result.problem), message);
    }

    void largeRangesStayExact() {
        // Near 10^12 the count stays exact at 11. A drawn value keeps all 13 digits and starts
        // with the first 11 shared by every candidate.
        QCOMPARE(makeCandidateRange("1000000000000", "1000000000010", "1").candidates->count, 11u);
        const QStringList large = placed(rangeRequest("1000000000000", "1000000000010", "1", "1"));
        QCOMPARE(large.size(), 1);
        const QString value = large.value(0);
        QVERIFY(value.startsWith(u"10000000000"));
        QCOMPARE(value.size(), 13);
        const QStringList tiny = placed(rangeRequest("0.00001", "0.00003", "0.00001", "200"));
        QCOMPARE(tiny.size(), 200);
        // The expected set shows that very small decimals come out in exponent form, such as
        // "1E-5", not as "0.00001".
        QCOMPARE(QSet<QString>(tiny.begin(), tiny.end()), (QSet<QString>{"1E-5", "2E-5", "3E-5"}));
    }
};

QTEST_APPLESS_MAIN(TestGenerators)
#include "test_generators.moc"
