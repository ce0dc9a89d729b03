// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "../support/CliRunner.h"

// --feasibility prints what a request allows and draws nothing; requests the count shows impossible
// are refused with that number at once instead of drawing until the time-out.
class TestCliFeasibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcome_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // --feasibility reports and exits 0 without drawing. Three classes give 26 + 26 + 10 = 62
        // characters, so 62^16 ≈ 4.77e28 results, and log2 of that is about 95.3 bits.
        QTest::newRow("password of 16, three classes")
            << QStringList{"password",           "--length", "16", "--classes",
                           "lower,upper,digits", "--count",  "5",  "--feasibility"}
            << 0
            << "可能结果数：47672401706823533450263330816\n"
               "不重复抽取：可以（需要 5，共有 47672401706823533450263330816）\n熵：95.3 位\n"
               "抽取熵：93.2 位（先等概率选类别，再选字符）\n"
            << "";
        // 200 distinct values out of 100 cannot be met, but --feasibility only reports "cannot"
        // and still exits 0.
        QTest::newRow("no repeats cannot be met")
            << QStringList{"range",   "--min", "1",           "--max",        "100",
                           "--count", "200",   "--no-repeat", "--feasibility"}
            << 0 << "可能结果数：100\n不重复抽取：不可以（需要 200，只有 100）\n"
            << "";
        // For equations only an upper bound is known, so the count is marked inexact and the
        // no-repeat answer is "uncertain".
        QTest::newRow("equations give an upper bound")
            << QStringList{"equations", "--unknown", "x;-9;9;1", "--coef", "-5;5;1", "--feasibility"} << 0
            << "可能结果数：至多 180（不精确）\n不重复抽取：不确定（需要 1，至多 180）\n"
            << "";
        // A request that cannot be read still fails with its message and exit 1 under
        // --feasibility.
        QTest::newRow("unreadable request: the message, exit 1")
            << QStringList{"range", "--min", "5", "--max", "1", "--feasibility"} << 1 << ""
            << "最小值不可大于最大值！\n";

        // Excluding 1 to 99995 from 1 to 100000 leaves 5 values, fewer than the 10 distinct ones
        // asked for. The request is refused at once with availabilityRefusal(5, 10) instead of
        // drawing until a time-out.
        QTest::newRow("big range, exclusion leaves too few without repeats")
            << QStringList{"range",       "--min",          "1", "--max",     "100000", "--count", "10",
                           "--no-repeat", "--exclude-form", "2", "--exclude", "1 99995"}
            << 1 << "" << availabilityRefusal(5, 10);
        QTest::newRow("big range, everything excluded")
            << QStringList{"range",          "--min", "1",         "--max", "100000",
                           "--exclude-form", "2",     "--exclude", "0 1e6"}
            << 1 << ""
            << "排除设置排除了所有可生成的随机数，生成出错！\n";
        // With a and b in 1 to 10 and a ≥ b, there are 10 × 11 / 2 = 55 distinct exercises, so
        // asking for 56 is refused.
        QTest::newRow("more exercises than exist")
            << QStringList{"arithmetic", "--type", "减法（非负）", "--layout", "a-b=()", "--row",
                           "a;1;10;1",   "--row",  "b;1;10;1",     "--count",  "56"}
            << 1 << ""
            << "按当前设置只能出55道不同的题目，少于题目数量56，无法生成！\n";
        // Two values of x times three coefficients give at most 6 systems, so asking for 7 is
        // refused.
        QTest::newRow("more systems than exist")
            << QStringList{"equations", "--unknown", "x;1;2;1", "--coef", "1;3;1", "--count", "7"} << 1 << ""
            << "按当前设置至多只能出6个不同的方程组，少于方程组数量7，无法生成！\n";
    }
    void outcome() { checkCliOutcome(); }

    // All exercises that exist are still drawn when exactly that many are asked for.
    void everyExerciseWhenCountMatches() {
        const CliRun run = runCli({"arithmetic", "--type", "减法（非负）", "--layout", "a-b=()", "--row",
                                   "a;1;10;1", "--row", "b;1;10;1", "--count", "55", "--seed", "s"});
        QCOMPARE(run.exitCode, 0);
        // Splitting at two spaces while skipping empty parts gives the 55 exercises plus the final
        // "\n" piece, 56 in all.
        QCOMPARE(run.out.split(QStringLiteral("  "), Qt::SkipEmptyParts).size(), 56);  // 55 and the newline
    }
};

QTEST_GUILESS_MAIN(TestCliFeasibility)
#include "test_cli_feasibility.moc"
