// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "common/Tags.h"
#include "engine/Feasibility.h"
#include "support/DimensionRows.h"

// Registers GenerationRequest as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(GenerationRequest)

namespace {

// Each builder sets only the fields its mode reads and leaves count empty, and counts() fills the
// count in when needed.
GenerationRequest range(const QString& minimum, const QString& maximum, const QString& precision = "1") {
    GenerationRequest r;
    r.modeTag = ModeTag::range();
    r.smallValue = minimum;
    r.bigValue = maximum;
    r.precision = precision;
    return r;
}

GenerationRequest characters(const QString& first, const QString& last) {
    GenerationRequest r;
    r.modeTag = ModeTag::range();
    r.characterSubMode = true;
    r.smallChar = first;
    r.bigChar = last;
    return r;
}

GenerationRequest password(int length, PwdOption options) {
    GenerationRequest r;
    r.modeTag = ModeTag::password();
    r.randomLength = QString::number(length);
    r.passwordOptions = options;
    return r;
}

GenerationRequest list(const QString& items, bool rows = false) {
    GenerationRequest r;
    r.modeTag = ModeTag::list();
    r.useRows = rows;
    (rows ? r.rowsItem : r.randomItem) = items;
    return r;
}

GenerationRequest parts(const QString& tag, const QStringList& rows, int format = 1) {
    GenerationRequest r;
    r.modeTag = tag;
    r.dimensions.rows = dimensionRows(rows);
    // Combination always uses the joined format. Other tags map the format number through
    // PartType::forChoice.
    r.dimensions.format = tag == ModeTag::combination() ? PartType::joined() : PartType::forChoice(format);
    return r;
}

GenerationRequest exercises(const QString& type, const QString& layout, const QList<ArithmeticRow>& rows) {
    GenerationRequest r;
    r.modeTag = ModeTag::arithmetic();
    r.arithmetic = {type, layout, rows};
    return r;
}

// RemoveForm picks the kind of exclusion as the rows use it: form 1 gives one text, form 2 gives
// two bounds of a range, and form 3 gives a space-separated list.
GenerationRequest excluding(GenerationRequest r, int form, const QString& content) {
    r.advanced.RemoveUse = true;
    r.advanced.RemoveForm = form;
    r.advanced.RemoveContent = content;
    return r;
}

GenerationRequest counting(GenerationRequest r, const QString& count) {
    r.count = count;
    return r;
}

// The third field selects digits and the fourth signs. The rows below count 62 characters for
// kLetterDigits, 10 for kDigits and 14 for kSigns.
const PwdOption kLetterDigits{true, true, true, false};
const PwdOption kDigits{false, false, true, false};
const PwdOption kSigns{false, false, false, true};

}  // namespace

class TestFeasibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The count of each mode, whether it is exact, and the no-repeat verdict for the request's count.
    void counts_data() {
        QTest::addColumn<GenerationRequest>("request");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("available");
        QTest::addColumn<int>("verdict");
        const int yes = int(Feasibility::Verdict::Yes);
        const int no = int(Feasibility::Verdict::No);
        const int unknown = int(Feasibility::Verdict::Unknown);

        QTest::newRow("range of whole numbers, too few for the count")
            << counting(range("1", "100"), "200") << "100" << true << "100" << no;
        // 0, 0.1, …, 1 gives 11 values because both ends count.
        QTest::newRow("decimal range counts both ends")
            << range("0", "1", "0.1") << "11" << true << "11" << yes;
        QTest::newRow("negative decimals") << range("-1", "1", "0.5") << "5" << true << "5" << yes;
        // 10,000,000 values less the 999,996 values from 5 to 1,000,000 leaves 9,000,004.
        QTest::newRow("excluded range inside a big range, counted without drawing")
            << excluding(range("1", "10000000"), 2, "5 1000000") << "9000004" << true << "9000004" << yes;
        QTest::newRow("excluded range reaching past both ends")
            << excluding(range("2", "10000000", "2"), 2, "-5 1e9") << "0" << true << "0" << no;
        // The even numbers 2 … 10,000,000 are 5,000,000 values, and excluding 3 … 9 removes 4, 6
        // and 8, which leaves 4,999,997.
        QTest::newRow("excluded range with bounds between candidates")
            << excluding(range("2", "10000000", "2"), 2, "3 9") << "4999997" << true << "4999997" << yes;
        // Only "5" is the text of a candidate. "0" and "10000001" fall outside the range, "07" and
        // "2.0" are not texts of 7 or 2, and the repeated 5 counts once, so one value is removed.
        QTest::newRow("listed exclusion matches texts, not values")
            << excluding(range("1", "10000000"), 3, "0 5 5 07 10000001 2.0 abc") << "9999999" << true
            << "9999999" << yes;
        // With zero-fill to 6 digits, 5 is written 000005, so that text removes it: 100,000 − 1.
        QTest::newRow("zero-filled texts are what an exclusion names") << [] {
            GenerationRequest r = excluding(range("1", "100000"), 1, "000005");
            r.advanced.AddZeroUse = true;
            r.advanced.Front = 6;
            return r;
        }() << "99999" << true << "99999" << yes;
        QTest::newRow("characters less a listed exclusion")
            << counting(excluding(characters("a", "z"), 3, "a b c"), "30") << "23" << true << "23" << no;
        QTest::newRow("big character span: the space is matched inside the list text")
            << excluding(characters(" ", QString::fromUcs4(U"\U0001FFFF")), 3, "  a") << "128990" << true
            << "128990" << yes;
        QTest::newRow("single-row list drops repeated items")
            << list("红 黄 蓝 红") << "3" << true << "3" << yes;
        QTest::newRow("multi-row list counts different lines")
            << list("a\nb\na", true) << "2" << true << "2" << yes;
        QTest::newRow("list less its exclusion")
            << excluding(list("a\nb\na", true), 1, "a") << "1" << true << "1" << yes;
        // 62^16, since upper, lower and digits give 26 + 26 + 10 characters.
        QTest::newRow("16 characters of three classes")
            << counting(password(16, kLetterDigits), "5") << "47672401706823533450263330816" << true
            << "47672401706823533450263330816" << yes;
        // 14 signs to the 4th power is 38,416.
        QTest::newRow("signs only") << password(4, kSigns) << "38416" << true << "38416" << yes;
        // Of the 1,000 three-digit texts only 123 and 999 are of the form. "12" has the wrong
        // length, "abc" is not digits, and the repeated 123 counts once.
        QTest::newRow("listed passwords of the form are taken off")
            << excluding(password(3, kDigits), 3, "123 12 abc 999 123") << "998" << true << "998" << yes;
        // A range exclusion is not applied to passwords, so 1000 is kept as a bound and the
        // verdict is unknown.
        QTest::newRow("a number range over digit passwords is not counted")
            << excluding(password(3, kDigits), 2, "1 5") << "1000" << false << "1000" << unknown;
        // 6 × 3 = 18 results, but the part that allows no repeats has 3 items, so a batch holds at
        // most 3 and 4 fails.
        QTest::newRow("a part without repeats limits the batch")
            << counting(
                   parts(ModeTag::multiDimension(), {"范围类型|1;6;1|允许", "列举类型|0;红 黄 蓝|不允许"}),
                   "4")
            << "18" << true << "3" << no;
        // 2 × 14 = 28 is only an upper bound, because different parts could join into the same
        // text when the separator is among the characters.
        QTest::newRow("separator in a part's characters: an upper bound")
            << parts(ModeTag::multiDimension(), {"列举类型|0;a aa|允许", "密码类型|1;Sign|允许"}) << "28"
            << false << "28" << unknown;
        QTest::newRow("separator nowhere in the parts: exact")
            << parts(ModeTag::multiDimension(), {"列举类型|0;a aa|允许", "范围类型|1;20;1|允许"}, 2) << "40"
            << true << "40" << yes;
        // With numbering, each of the 12 rows carries its own number, so 12 × 2 = 24.
        QTest::newRow("numbering counts the batch")
            << counting(parts(ModeTag::multiDimension(), {"编号|数字;|", "列举类型|0;a b|允许"}), "12")
            << "24" << true << "24" << yes;
        // Two custom labels cover only two rows of a batch of 3.
        QTest::newRow("custom labels fewer than the batch")
            << counting(parts(ModeTag::multiDimension(), {"编号|自定义;一 二|", "固定值|x|"}), "3") << "2"
            << true << "2" << no;
        // 26² two-letter groups times 9,000 numbers gives 6,084,000.
        QTest::newRow("groups of one length join exactly")
            << parts(ModeTag::combination(), {"密码类型|2;Upper|允许", "范围类型|1000;9999;1|允许"})
            << "6084000" << true << "6084000" << yes;
        // The 2 × 2 joins are a bound, because items of different lengths could concatenate to
        // equal texts.
        QTest::newRow("groups of varying length may run together")
            << parts(ModeTag::combination(), {"列举类型|0;1 12|允许", "列举类型|0;2 23|允许"}) << "4" << false
            << "4" << unknown;
        QTest::newRow("addition") << counting(exercises("加法", "a+b=(\u3000)",
                                                        {{"a", "1", "10", "1"}, {"b", "1", "10", "1"}}),
                                              "200")
                                  << "100" << true << "100" << no;
        // Pairs with a ≥ b in 1 … 10 number 10 + 9 + … + 1 = 55.
        QTest::newRow("subtraction without negatives")
            << exercises("减法（非负）", "a-b=(\u3000)", {{"a", "1", "10", "1"}, {"b", "1", "10", "1"}})
            << "55" << true << "55" << yes;
        // b = 0 is dropped, and of a in 1 … 12, 12 are divisible by 1, 6 by 2 and 4 by 3, which
        // gives 22.
        QTest::newRow("whole quotients, zero divisors left out")
            << exercises("除法（整除）", "a÷b=(\u3000)", {{"a", "1", "12", "1"}, {"b", "0", "3", "1"}})
            << "22" << true << "22" << yes;
        QTest::newRow("remainders") << exercises("除法（余数）", "a÷b=(\u3000)...(\u3000)",
                                                 {{"a", "1", "10", "1"}, {"b", "1", "3", "1"}})
                                    << "9" << true << "9" << yes;
        QTest::newRow("equation systems: an upper bound") << [] {
            GenerationRequest r;
            r.modeTag = ModeTag::equations();
            r.equations.unknowns = {{"x", "-9", "9", "1"}, {"y", "-9", "9", "1"}};
            r.equations.coefficients = {{"-5", "5", "1"}, {"-5", "5", "1"}};
            // 18 × 18 non-zero values times 10^4 non-zero coefficient choices gives 3,240,000,
            // reported as a bound and not as an exact count.
            return r;
        }() << "3240000" << false << "3240000" << unknown;
    }
    void counts() {
        QFETCH(GenerationRequest, request);
        QFETCH(QString, count);
        QFETCH(bool, exact);
        QFETCH(QString, available);
        QFETCH(int, verdict);
        // Rows without a count get 1 so the verdict has a batch size. The equations row keeps its
        // empty count.
        if (request.count.isEmpty() && request.modeTag != ModeTag::equations())
            request.count = QStringLiteral("1");
        const Feasibility f = FeasibilityCheck::assess(request);
        QVERIFY2(f.ok(), qPrintable(f.problem));
        QCOMPARE(f.count, count);
        QCOMPARE(f.exact, exact);
        QCOMPARE(f.available, available);
        // The verdict column holds the enum as int, so it is compared as int.
        QCOMPARE(int(f.noRepeat), verdict);
    }

    // A request that cannot be read gives the message the job would show, and nothing else.
    void problems_data() {
        QTest::addColumn<GenerationRequest>("request");
        QTest::addColumn<QString>("message");
        QTest::newRow("minimum above maximum") << range("5", "1") << "最小值不可大于最大值！";
        QTest::newRow("empty list") << list("") << "随机数集合不能为空！";
        QTest::newRow("no password class")
            << password(8, {false, false, false, false}) << "至少要选中一个密码选项！";
        QTest::newRow("range exclusion without bounds")
            << excluding(range("1", "9"), 2, "5") << "排除随机数的最小值和最大值均不能为空！";
    }
    void problems() {
        QFETCH(GenerationRequest, request);
        QFETCH(QString, message);
        const Feasibility f = FeasibilityCheck::assess(request);
        QCOMPARE(f.problem, message);
        // When the request has a problem, lines gives that message alone, with no counts or
        // verdict.
        QCOMPARE(FeasibilityCheck::lines(f), QStringList{message});
    }

    // The lines: exact and bounded counts, the verdicts, the entropy of passwords, long counts shortened.
    void lines() {
        GenerationRequest request = counting(password(16, kLetterDigits), "5");
        // Entropy is 16·log2 62 ≈ 95.3 bits. The draw picks one of 3 classes first, so each
        // character carries log2 3 + (log2 26 + log2 26 + log2 10)/3 ≈ 5.83 bits, and 16 × 5.83 ≈
        // 93.2.
        QCOMPARE(FeasibilityCheck::lines(FeasibilityCheck::assess(request)),
                 QStringList({"可能结果数：47672401706823533450263330816",
                              "不重复抽取：可以（需要 5，共有 47672401706823533450263330816）", "熵：95.3 位",
                              "抽取熵：93.2 位（先等概率选类别，再选字符）"}));
        // With a second argument of 20 the 29-digit count is written as a rounded mantissa times a
        // power of ten, followed by its number of digits.
        QCOMPARE(FeasibilityCheck::lines(FeasibilityCheck::assess(request), 20).value(0),
                 "可能结果数：约 4.767×10^28（29 位数）");
        QCOMPARE(FeasibilityCheck::lines(FeasibilityCheck::assess(counting(range("1", "3"), "4"))),
                 QStringList({"可能结果数：3", "不重复抽取：不可以（需要 4，只有 3）"}));
        // One unknown with 3 values and 2 coefficients gives at most 6 systems, far fewer than
        // 5,000,000.
        GenerationRequest systems;
        systems.modeTag = ModeTag::equations();
        systems.count = "5000000";
        systems.equations.unknowns = {{"x", "1", "3", "1"}};
        systems.equations.coefficients = {{"1", "2", "1"}};
        QCOMPARE(FeasibilityCheck::lines(FeasibilityCheck::assess(systems)),
                 QStringList({"可能结果数：至多 6（不精确）", "不重复抽取：不可以（需要 5000000，至多 6）"}));
        // An unreadable count leaves the verdict out.
        QCOMPARE(FeasibilityCheck::lines(FeasibilityCheck::assess(counting(range("1", "3"), "x"))),
                 QStringList({"可能结果数：3"}));
    }
};

QTEST_GUILESS_MAIN(TestFeasibility)
#include "test_feasibility.moc"
