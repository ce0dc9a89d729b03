// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cmath>
#include <functional>

#include "common/RandomSource.h"
#include "common/ValueList.h"
#include "engine/Branches.h"
#include "engine/GenerationKernel.h"
#include "engine/arithmetic/ArithmeticForms.h"
#include "support/RecordingSteps.h"

namespace {

// "a;1;9;1" → a row of the operand grid.
QList<ArithmeticRow> rowsOf(const QStringList& texts) {
    QList<ArithmeticRow> rows;
    for (const QString& text : texts) {
        const QStringList f = text.split(u';');
        rows.append(ArithmeticRow{f[0], f[1], f[2], f.value(3, QStringLiteral("1"))});
    }
    return rows;
}

GenerationRequest exerciseRequest(const QString& type, const QString& layout, const QStringList& rows,
                                  const QString& count = QStringLiteral("1")) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("fcmode");
    request.arithmetic = ArithmeticRequest{type, layout, rowsOf(rows)};
    request.count = count;
    return request;
}

// Passes words through and requests a stop once `limit` words were used, so a request that can never
// complete ends the test instead of hanging it.
class StopAfterWords final : public RandomSource {
public:
    StopAfterWords(std::stop_source stop, int limit)
        : m_inner(ChaChaRandom::fromSeedText("arithmetic")), m_stop(std::move(stop)), m_limit(limit) {}
    std::uint32_t nextWord() override {
        if (++used == m_limit)
            m_stop.request_stop();
        return m_inner->nextWord();
    }
    int used = 0;

private:
    std::unique_ptr<RandomSource> m_inner;
    std::stop_source m_stop;
    int m_limit;
};

BranchResult runBranch(const GenerationRequest& request, int wordLimit = 5'000'000) {
    std::stop_source stop;
    StopAfterWords rng(stop, wordLimit);
    return runArithmeticBranch(request, DrawContext{rng, stop.get_token()});
}

QString blank() {
    return QStringLiteral("(\u3000)");
}

// The values a row can take, for the small ranges of these tests (whole numbers and halves, which
// doubles hold exactly).
QList<double> candidates(const ArithmeticRow& row) {
    QList<double> values;
    for (double v = row.minimum.toDouble(); v <= row.maximum.toDouble(); v += row.precision.toDouble())
        values.append(v);
    return values;
}

bool whole(double v) {
    return v == std::floor(v);
}

// The rules of each layout, written independently of the engine: x, y, z are the operands in row order.
bool allowed(const QString& type, const QString& layout, double x, double y, double z) {
    if (type == u"减法（非负）")
        return layout.startsWith(u'a') ? x - y >= 0 : x + y >= 0;
    if (type == u"加减法混合")
        return layout.startsWith(u"a+b") ? x + y - z >= 0 : x - y >= 0 && x - y + z >= 0;
    if (type == u"除法（整除）")
        return x != 0 && y != 0 && (layout.startsWith(u'a') ? whole(x / y) : whole(x * y));
    if (type == u"除法（余数）")
        return x != 0 && y != 0 && y < x && !whole(x / y);
    if (type == u"除法（小数）")
        return x != 0 && y != 0;
    return true;
}

// Every exercise the rows and rules admit, written as the layout says.
QSet<QString> admitted(const QString& type, const QString& layout, const QList<ArithmeticRow>& rows) {
    QSet<QString> all;
    const QList<double> none = {0};
    const QList<double> xs = candidates(rows[0]);
    const QList<double> ys = candidates(rows[1]);
    const QList<double> zs = rows.size() > 2 ? candidates(rows[2]) : none;
    for (double x : xs) {
        for (double y : ys) {
            for (double z : zs) {
                if (!allowed(type, layout, x, y, z))
                    continue;
                const double values[] = {x, y, z};
                QString text;
                int next = 0;
                for (const QChar c : layout)
                    text +=
                        (c == u'a' || c == u'b' || c == u'c') ? QString::number(values[next++]) : QString(c);
                all.insert(text);
            }
        }
    }
    return all;
}

}  // namespace

class TestArithmetic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typesInListOrder() {
        QCOMPARE(Arithmetic::types(), (QStringList{"加法", "减法（非负）", "减法（正负）", "加减法混合",
                                                   "乘法", "除法（整除）", "除法（余数）", "除法（小数）"}));
        QCOMPARE(Arithmetic::layoutsOf("除法（余数）"), QStringList{"a÷b=(\u3000)...(\u3000)"});
        QCOMPARE(Arithmetic::operandLetters("(\u3000)÷b=c"), (QStringList{"b", "c"}));
    }

    // Every layout of every type, with one candidate per row: the exercise text is fixed.
    void writesEachLayout_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("exercise");
        const auto add = [](const char* name, const QString& type, const QString& layout,
                            const QStringList& rows, const QString& exercise) {
            QTest::newRow(name) << type << layout << rows << exercise;
        };
        const QString b = blank();
        add("add a+b", "加法", "a+b=" + b, {"a;3;3", "b;8;8"}, "3+8=" + b);
        add("add a+_=c, negative blank", "加法", "a+" + b + "=c", {"a;5;5", "c;2;2"}, "5+" + b + "=2");
        add("add _+b=c", "加法", b + "+b=c", {"b;4;4", "c;9;9"}, b + "+4=9");
        add("add a+b+c", "加法", "a+b+c=" + b, {"a;1;1", "b;2;2", "c;3;3"}, "1+2+3=" + b);
        add("sub a-b", "减法（非负）", "a-b=" + b, {"a;9;9", "b;4;4"}, "9-4=" + b);
        add("sub a-_=c", "减法（非负）", "a-" + b + "=c", {"a;9;9", "c;4;4"}, "9-" + b + "=4");
        add("sub _-b=c", "减法（非负）", b + "-b=c", {"b;4;4", "c;5;5"}, b + "-4=5");
        add("signed a-b", "减法（正负）", "a-b=" + b, {"a;4;4", "b;9;9"}, "4-9=" + b);
        add("signed a-_=c", "减法（正负）", "a-" + b + "=c", {"a;4;4", "c;9;9"}, "4-" + b + "=9");
        add("signed _-b=c", "减法（正负）", b + "-b=c", {"b;6;6", "c;-9;-9"}, b + "-6=-9");
        add("mixed a+b-c", "加减法混合", "a+b-c=" + b, {"a;2;2", "b;3;3", "c;5;5"}, "2+3-5=" + b);
        add("mixed a-b+c", "加减法混合", "a-b+c=" + b, {"a;5;5", "b;2;2", "c;1;1"}, "5-2+1=" + b);
        add("times a×b", "乘法", "a×b=" + b, {"a;6;6", "b;7;7"}, "6×7=" + b);
        add("times a×b×c", "乘法", "a×b×c=" + b, {"a;2;2", "b;3;3", "c;4;4"}, "2×3×4=" + b);
        add("whole a÷b", "除法（整除）", "a÷b=" + b, {"a;12;12", "b;4;4"}, "12÷4=" + b);
        add("whole a÷_=c", "除法（整除）", "a÷" + b + "=c", {"a;12;12", "c;3;3"}, "12÷" + b + "=3");
        add("whole _÷b=c", "除法（整除）", b + "÷b=c", {"b;4;4", "c;6;6"}, b + "÷4=6");
        add("remainder", "除法（余数）", "a÷b=" + b + "..." + b, {"a;17;17", "b;3;3"},
            "17÷3=" + b + "..." + b);
        add("decimal a÷b", "除法（小数）", "a÷b=" + b, {"a;7;7", "b;2;2"}, "7÷2=" + b);
        add("decimal a÷_=c", "除法（小数）", "a÷" + b + "=c", {"a;7;7", "c;2;2"}, "7÷" + b + "=2");
        add("decimal _÷b=c", "除法（小数）", b + "÷b=c", {"b;7;7", "c;2;2"}, b + "÷7=2");
        // Exact decimals, written by the number-to-text rule.
        add("tenths", "加法", "a+b=" + b, {"a;0.1;0.1;0.1", "b;0.20;0.2;0.1"}, "0.1+0.2=" + b);
        add("tenths meeting zero exactly", "加减法混合", "a-b+c=" + b,
            {"a;0.3;0.3;0.1", "b;0.1;0.1;0.1", "c;-0.2;-0.2;0.1"}, "0.3-0.1+-0.2=" + b);
        add("large exponent", "加法", "a+b=" + b, {"a;1E20;1E20", "b;0.00001;0.00001;0.00001"},
            "1E20+1E-5=" + b);
        // The condition is judged on the numbers the texts denote: −1E16 + 1E16 is 0, although the
        // drawn −10000000000000001 + 10000000000000000 is −1.
        add("rounded operands", "减法（非负）", b + "-b=c",
            {"b;-10000000000000001;-10000000000000001", "c;1E16;1E16"}, b + "--1E16=1E16");
    }
    void writesEachLayout() {
        QFETCH(QString, type);
        QFETCH(QString, layout);
        QFETCH(QStringList, rows);
        QFETCH(QString, exercise);
        const BranchResult result = runBranch(exerciseRequest(type, layout, rows), 100'000);
        QCOMPARE(result.kind, BranchResult::Kind::Place);
        QCOMPARE(result.text, exercise + "  ");
    }

    // With the count set to the number of exercises the rules admit, the job must find exactly those:
    // an exercise breaking a rule, or a rule rejecting too much (the job would then be stopped), fails.
    void meetsTheConditions_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("expected");
        const QString b = blank();
        QTest::newRow("non-negative a-b") << "减法（非负）"
                                          << "a-b=" + b << QStringList{"a;0;3", "b;0;3"} << 10;
        QTest::newRow("non-negative a-_=c") << "减法（非负）"
                                            << "a-" + b + "=c" << QStringList{"a;-1;2", "c;0;3"} << 6;
        QTest::newRow("non-negative _-b=c")
            << "减法（非负）" << b + "-b=c" << QStringList{"b;-2;2", "c;-2;2"} << 15;
        QTest::newRow("signed subtraction") << "减法（正负）"
                                            << "a-b=" + b << QStringList{"a;0;2", "b;0;2"} << 9;
        QTest::newRow("mixed a+b-c") << "加减法混合"
                                     << "a+b-c=" + b << QStringList{"a;0;2", "b;0;2", "c;0;4"} << 27;
        QTest::newRow("mixed a-b+c, halves")
            << "加减法混合"
            << "a-b+c=" + b << QStringList{"a;0;1;0.5", "b;0;1;0.5", "c;-1;1;0.5"} << 0;
        QTest::newRow("whole a÷b") << "除法（整除）"
                                   << "a÷b=" + b << QStringList{"a;0;6", "b;0;3"} << 11;
        QTest::newRow("whole a÷_=c, negatives") << "除法（整除）"
                                                << "a÷" + b + "=c" << QStringList{"a;-4;4", "c;-2;2"} << 0;
        QTest::newRow("whole _÷b=c, halves")
            << "除法（整除）" << b + "÷b=c" << QStringList{"b;0;1.5;0.5", "c;0;3"} << 5;
        QTest::newRow("remainder") << "除法（余数）"
                                   << "a÷b=" + b + "..." + b << QStringList{"a;0;6", "b;0;6"} << 7;
        QTest::newRow("decimal division, zeros drawn again")
            << "除法（小数）" << b + "÷b=c" << QStringList{"b;-1;1", "c;0;2"} << 4;
        QTest::newRow("three factors") << "乘法"
                                       << "a×b×c=" + b << QStringList{"a;1;2", "b;1;2", "c;1;3"} << 12;
    }
    void meetsTheConditions() {
        QFETCH(QString, type);
        QFETCH(QString, layout);
        QFETCH(QStringList, rows);
        QFETCH(int, expected);
        const QSet<QString> all = admitted(type, layout, rowsOf(rows));
        if (expected != 0)  // hand-counted where easy, as a check on the oracle itself
            QCOMPARE(all.size(), expected);
        const BranchResult result =
            runBranch(exerciseRequest(type, layout, rows, QString::number(all.size())));
        QCOMPARE(result.kind, BranchResult::Kind::Place);
        const QStringList exercises = ValueList::values(result.text);
        QCOMPARE(exercises.size(), all.size());
        QCOMPARE(QSet<QString>(exercises.begin(), exercises.end()), all);
    }

    void collectsDistinctExercises() {
        const BranchResult result =
            runBranch(exerciseRequest("加法", "a+b=" + blank(), {"a;1;1000", "b;1;1000"}, "20000"));
        QCOMPARE(result.kind, BranchResult::Kind::Place);
        const QStringList exercises = ValueList::values(result.text);
        QCOMPARE(exercises.size(), 20000);
        QCOMPARE(QSet<QString>(exercises.begin(), exercises.end()).size(), 20000);
    }

    void zeroCountPlacesNothing() {
        const BranchResult result =
            runBranch(exerciseRequest("乘法", "a×b=" + blank(), {"a;1;3", "b;1;3"}, "0"));
        QCOMPARE(result.kind, BranchResult::Kind::Place);
        QCOMPARE(result.text, QString());
    }

    // Requests that can never complete draw until the stop request, then end at once.
    void endsOnStop_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("count");
        const QString b = blank();
        // Too many combinations to count before drawing: these draw until stopped.
        QTest::newRow("fewer distinct than asked")
            << "减法（非负）"
            << "a-b=" + b << QStringList{"a;1;2000", "b;1;2000"} << "3000000";
        QTest::newRow("no divisor below the dividend")
            << "除法（余数）"
            << "a÷b=" + b + "..." + b << QStringList{"a;1;3;0.000001", "b;5;9"} << "1";
        QTest::newRow("mixed never non-negative")
            << "加减法混合"
            << "a+b-c=" + b << QStringList{"a;0;1;0.000001", "b;0;1;0.000001", "c;5;9"} << "1";
    }
    void endsOnStop() {
        QFETCH(QString, type);
        QFETCH(QString, layout);
        QFETCH(QStringList, rows);
        QFETCH(QString, count);
        std::stop_source stop;
        StopAfterWords rng(stop, 20'000);
        const BranchResult result = runArithmeticBranch(exerciseRequest(type, layout, rows, count),
                                                        DrawContext{rng, stop.get_token()});
        QCOMPARE(result.kind, BranchResult::Kind::Stopped);
        QVERIFY2(rng.used < 20'000 + 4, qPrintable(QString::number(rng.used)));
    }

    // Where the exercises can be counted, asking for more than exist is refused with their number.
    void refusesMoreThanExist_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        const QString b = blank();
        QTest::newRow("products") << "乘法"
                                  << "a×b=" + b << QStringList{"a;1;3", "b;1;3"} << "10"
                                  << "按当前设置只能出9道不同的题目，少于题目数量10，无法生成！";
        QTest::newRow("no divisor below the dividend")
            << "除法（余数）"
            << "a÷b=" + b + "..." + b << QStringList{"a;1;3", "b;5;9"} << "1"
            << "按当前设置只能出0道不同的题目，少于题目数量1，无法生成！";
        QTest::newRow("mixed never non-negative")
            << "加减法混合"
            << "a+b-c=" + b << QStringList{"a;0;1", "b;0;1", "c;5;9"} << "1"
            << "按当前设置只能出0道不同的题目，少于题目数量1，无法生成！";
    }
    void refusesMoreThanExist() {
        QFETCH(QString, type);
        QFETCH(QString, layout);
        QFETCH(QStringList, rows);
        QFETCH(QString, count);
        QFETCH(QString, message);
        const BranchResult result = runBranch(exerciseRequest(type, layout, rows, count), 1);
        QCOMPARE(result.kind, BranchResult::Kind::GiveUp);
        QCOMPARE(result.noticeText, message);
    }

    // A division row of nothing but zeros (every zero is drawn again) is refused at once.
    void onlyZeroDivisionRowsAreRefused_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("dividends") << "除法（整除）" << QStringList{"a;0;0", "b;1;3"}
                                   << "【a】除法题目的取值范围不能只有0！";
        QTest::newRow("divisors") << "除法（小数）" << QStringList{"a;1;3", "b;0;0"}
                                  << "【b】除法题目的取值范围不能只有0！";
    }
    void onlyZeroDivisionRowsAreRefused() {
        QFETCH(QString, type);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        std::stop_source stop;
        StopAfterWords rng(stop, 20'000);
        const BranchResult result = runArithmeticBranch(exerciseRequest(type, "a÷b=" + blank(), rows, "1"),
                                                        DrawContext{rng, stop.get_token()});
        QCOMPARE(result.kind, BranchResult::Kind::GiveUp);
        QCOMPARE(result.noticeText, message);
        QCOMPARE(rng.used, 0);
    }

    // The subtraction pre-check, through the whole job: the alert, nothing placed.
    void subtractionPreCheck_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("steps");
        const QString b = blank();
        const QStringList placed = {"begin", "takeRequest", "place", "enable", "finish"};
        const auto alerted = [](const QString& text) {
            return QStringList{"begin", "takeRequest", "alert:" + text, "finish"};
        };
        QTest::newRow("a below b") << "减法（非负）"
                                   << "a-b=" + b << QStringList{"a;1;5", "b;6;9"}
                                   << alerted("a的最大值不可小于b最小值！");
        QTest::newRow("a below c") << "减法（非负）"
                                   << "a-" + b + "=c" << QStringList{"a;1;5", "c;6;9"}
                                   << alerted("a的最大值不可小于c最小值！");
        QTest::newRow("decimals compared as numbers")
            << "减法（非负）"
            << "a-b=" + b << QStringList{"a;1;4.9;0.1", "b;5.0;9;0.1"}
            << alerted("a的最大值不可小于b最小值！");
        QTest::newRow("equal bounds pass") << "减法（非负）"
                                           << "a-b=" + b << QStringList{"a;1;5", "b;5.00;9"} << placed;
        QTest::newRow("not for _-b=c")
            << "减法（非负）" << b + "-b=c" << QStringList{"b;1;5", "c;6;9"} << placed;
        QTest::newRow("not for signed subtraction") << "减法（正负）"
                                                    << "a-b=" + b << QStringList{"a;1;5", "b;6;9"} << placed;
    }
    void subtractionPreCheck() {
        QFETCH(QString, type);
        QFETCH(QString, layout);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, steps);
        RecordingSteps recording(exerciseRequest(type, layout, rows));
        std::stop_source stop;
        StopAfterWords rng(stop, 1'000'000);
        runGenerationJob(recording, rng, stop.get_token());
        QCOMPARE(recording.lines(), steps);
    }

    void refusesUnusableRequests_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("alert");
        const QString b = blank();
        const QStringList ab = {"a;1;9", "b;1;9"};
        QTest::newRow("unknown type") << "开方"
                                      << "a+b=" + b << ab << "1"
                                      << "题目类型与填空选项不匹配！";
        QTest::newRow("layout of another type") << "乘法"
                                                << "a+b=" + b << ab << "1"
                                                << "题目类型与填空选项不匹配！";
        QTest::newRow("blank without U+3000") << "加法"
                                              << "a+b=( )" << ab << "1"
                                              << "题目类型与填空选项不匹配！";
        QTest::newRow("missing row") << "加法"
                                     << "a+b+c=" + b << ab << "1"
                                     << "取值设置的行数与填空选项不符！";
        QTest::newRow("unreadable minimum") << "加法"
                                            << "a+b=" + b << QStringList{"a;1;9", "b;x;9"} << "1"
                                            << "【b】最小值不是有效的数字（最多36位有效数字）！";
        QTest::newRow("minimum above maximum") << "加法"
                                               << "a+b=" + b << QStringList{"a;9;1", "b;1;9"} << "1"
                                               << "【a】最小值不可大于最大值！";
        QTest::newRow("not a multiple")
            << "加法"
            << "a+b+c=" + b << QStringList{"a;1;9", "b;1;9", "c;0.05;1;0.1"} << "1"
            << "【c】最小值和最大值必须能被精确度整除！";
        QTest::newRow("too many digits on one scale")
            << "加法"
            << "a+b=" + b << QStringList{"a;1E30;1E30", "b;0.000001;0.000001;0.000001"} << "1"
            << "【a】数值的位数过多，无法精确计算！";
        QTest::newRow("unreadable count") << "加法"
                                          << "a+b=" + b << ab << "x"
                                          << "随机数数量必须是正整数！";
    }
    void refusesUnusableRequests() {
        QFETCH(QString, type);
        QFETCH(QString, layout);
        QFETCH(QStringList, rows);
        QFETCH(QString, count);
        QFETCH(QString, alert);
        const BranchResult result = runBranch(exerciseRequest(type, layout, rows, count), 100'000);
        QCOMPARE(result.kind, BranchResult::Kind::GiveUp);
        QCOMPARE(result.noticeTitle, QString());
        QCOMPARE(result.noticeText, alert);
    }
};

QTEST_GUILESS_MAIN(TestArithmetic)
#include "test_arithmetic.moc"
