// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>
#include <QTest>

#include "support/CliRunner.h"

namespace {

// Builds an arithmetic run, with one "--row" pair per row in the order given.
QStringList arithmetic(const QString& type, const QString& layout, const QStringList& rows) {
    QStringList arguments = {"arithmetic", "--type", type, "--layout", layout};
    for (const QString& row : rows)
        arguments << "--row" << row;
    return arguments;
}

}  // namespace

class TestCliArithmetic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcomes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The blank as printed: parentheses around an ideographic space (U+3000).
        const QString b = QStringLiteral("(\u3000)");
        const QString usageTail = QStringLiteral(" (see zorvane-cli --help)\n");
        // With single-value rows the exercise is fixed: 3+8 with a blank, then two spaces and a
        // newline.
        QTest::newRow("one exercise")
            << arithmetic("加法", "a+b=" + b, {"a;3;3;1", "b;8;8;1"}) << 0 << "3+8=" + b + "  \n"
            << "";
        // A layout typed with "()" is printed with the full-width blank, the same as a layout
        // given with it.
        QTest::newRow("blank typed ()") << arithmetic("除法（余数）", "a÷b=()...()", {"a;17;17;1", "b;3;3;1"})
                                        << 0 << "17÷3=" + b + "..." + b + "  \n"
                                        << "";
        // The layout may also be given with the full blank; the decimals 0.1 and 0.3 print
        // exactly.
        QTest::newRow("exact decimals")
            << arithmetic("加法", "a+(\u3000)=c", {"a;0.1;0.1;0.1", "c;0.3;0.3;0.1"}) << 0
            << "0.1+" + b + "=0.3  \n"
            << "";
        // a is at most 5 and b at least 6, so a − b cannot be non-negative; this is refused with
        // exit 1 before any drawing.
        QTest::newRow("pre-check alert")
            << arithmetic("减法（非负）", "a-b=" + b, {"a;1;5;1", "b;6;9;1"}) << 1 << ""
            << "a的最大值不可小于b最小值！\n";
        // A row's refusal is prefixed with its name in 【】; here a has precision 0.
        QTest::newRow("unreadable row") << arithmetic("乘法", "a×b=" + b, {"a;1;5;0", "b;6;9;1"}) << 1 << ""
                                        << "【a】精确度不能为0！\n";
        QTest::newRow("missing layout") << QStringList{"arithmetic", "--type", "加法"} << 2 << ""
                                        << "arithmetic needs --type and --layout" + usageTail;
        // The refusal lists all eight accepted types.
        QTest::newRow("unknown type") << arithmetic("开方", "a+b=" + b, {}) << 2 << ""
                                      << "unknown --type \"开方\"; one of 加法, 减法（非负）, 减法（正负）, "
                                         "加减法混合, 乘法, 除法（整除）, "
                                         "除法（余数）, 除法（小数）" +
                                             usageTail;
        // Each type has its own layouts; a+b is refused for 乘法, and the message lists that type's
        // layouts.
        QTest::newRow("layout of another type")
            << arithmetic("乘法", "a+b=" + b, {"a;1;2;1", "b;1;2;1"}) << 2 << ""
            << "--layout \"a+b=" + b + "\" is not one of 乘法: a×b=" + b + ", a×b×c=" + b + usageTail;
        // a×b×c needs three rows, one for each of a, b and c.
        QTest::newRow("row missing") << arithmetic("乘法", "a×b×c=" + b, {"a;1;2;1", "b;1;2;1"}) << 2 << ""
                                     << "a×b×c=" + b + " needs 3 --row, for a, b, c" + usageTail;
        // A row must have four semicolon fields; "a;1;2" lacks the precision.
        QTest::newRow("row without precision")
            << arithmetic("乘法", "a×b=" + b, {"a;1;2", "b;1;2;1"}) << 2 << ""
            << "--row takes NAME;MIN;MAX;PRECISION" + usageTail;
        // Rows must follow the order of names in the layout, so the first row must be a, not c.
        QTest::newRow("row named out of order")
            << arithmetic("加法", "a+(\u3000)=c", {"c;1;2;1", "a;1;2;1"}) << 2 << ""
            << "--row 1 is named \"c\"; a+" + b + "=c wants a there" + usageTail;
        QTest::newRow("no advanced parameters")
            << (arithmetic("乘法", "a×b=" + b, {"a;1;2;1", "b;1;2;1"}) << "--exclude-form"
                                                                       << "1")
            << 2 << ""
            << "unknown option \"--exclude-form\" for arithmetic" + usageTail;
        // a + b is at most 2 and c at least 5, so a + b − c is always negative; the run does not
        // finish and --timeout 200 ends it with exit 3.
        QTest::newRow("never completes: timeout")
            << (arithmetic("加减法混合", "a+b-c=" + b, {"a;0;1;0.000001", "b;0;1;0.000001", "c;5;9;1"})
                << "--timeout"
                << "200")
            << 3 << ""
            << "随机数生成超时！\n";
    }
    void outcomes() { checkCliOutcome(); }

    // Every distinct exercise, once; --no-repeat is accepted and changes nothing (they are always distinct).
    void countOfDistinctExercises() {
        // a and b each in 1..3 give 3 × 3 = 9 possible exercises, so a count of 9 must produce
        // every one.
        const CliRun run = runCli(arithmetic("乘法", "a×b=()", {"a;1;3;1", "b;1;3;1"}) << "--count"
                                                                                       << "9"
                                                                                       << "--no-repeat");
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.endsWith(u"  \n"));
        // chopped(3) strips the last two spaces and the newline, so splitting yields exactly the
        // items.
        const QStringList exercises = run.out.chopped(3).split(QStringLiteral("  "));
        QCOMPARE(exercises.size(), 9);
        QSet<QString> expected;
        for (int a = 1; a <= 3; ++a) {
            for (int b = 1; b <= 3; ++b)
                expected.insert(QStringLiteral("%1×%2=(\u3000)").arg(a).arg(b));
        }
        QCOMPARE(QSet<QString>(exercises.begin(), exercises.end()), expected);
    }

    // The same seed gives identical output across two processes.
    void seedIsReproducible() {
        const QStringList arguments = arithmetic("除法（整除）", "a÷b=()", {"a;1;100;1", "b;1;10;1"})
                                      << "--count"
                                      << "20"
                                      << "--seed"
                                      << "lesson";
        const CliRun first = runCli(arguments);
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(runCli(arguments).out, first.out);
    }
};

QTEST_GUILESS_MAIN(TestCliArithmetic)
#include "test_cli_arithmetic.moc"
