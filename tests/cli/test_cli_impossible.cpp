// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>
#include <QTest>

#include "../support/CliRunner.h"

// Requests that can never be met end at once with a message, and values are never written as
// something they are not.
class TestCliImpossible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the arguments, the exit code, stdout and stderr expected. A request that can
    // never be met exits 1 with empty stdout and its reason on stderr, and a request that succeeds
    // exits 0 with the values and an empty stderr.
    void outcome_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // 😀 lies beyond the basic plane, so it is two UTF-16 code units. A range from it to itself
        // must still yield that one character, and because repeats are allowed, two draws print it
        // twice.
        QTest::newRow("character beyond the basic plane")
            << QStringList{"chars", "--from", "😀", "--to", "😀", "--count", "2"} << 0 << "😀  😀  \n"
            << "";
        // U+D7FF to U+E000 spans the surrogate block, which holds no characters, so only the two
        // ends can be drawn. Three values without repeats is refused, with two available and three
        // needed.
        QTest::newRow("surrogate codes are no characters")
            << QStringList{"chars", "--from", "\uD7FF", "--to", "\uE000", "--count", "3", "--no-repeat"} << 1
            << "" << availabilityRefusal(2, 3);
        // At this size doubles are 16 apart, so this value only comes out digit for digit if it is
        // never held as a double.
        QTest::newRow("more than 15 digits written exactly")
            << QStringList{"range", "--min", "99999999999999999", "--max", "99999999999999999"} << 0
            << "99999999999999999  \n"
            << "";
        // Steps of 1e-30 from 0 to 1e6 make 1e36 candidates. The reason given must be that there
        // are too many of them, not that the range fails to divide by the precision.
        QTest::newRow("quotient too large is not 'not divisible'")
            << QStringList{"range", "--min", "0", "--max", "1e6", "--precision", "1e-30"} << 1 << ""
            << "最小值与最大值之间的随机数个数过多，无法精确生成！\n";
        // Form 2 with "1 3" excludes the whole span 1 to 3, so nothing is left to draw, even
        // though repeats are allowed.
        QTest::newRow("everything excluded, repeats allowed")
            << QStringList{"range", "--min", "1", "--max", "3", "--exclude-form", "2", "--exclude", "1 3"}
            << 1 << ""
            << "排除设置排除了所有可生成的随机数，生成出错！\n";
        // Form 3 excludes the listed values 1 and 2, which leaves only 3. Two distinct values are
        // needed, so the request is refused with one available and two needed.
        QTest::newRow("exclusion leaves too few for no repeats")
            << QStringList{"range", "--min",     "1",   "--max",   "3", "--exclude-form",
                           "3",     "--exclude", "1 2", "--count", "2", "--no-repeat"}
            << 1 << "" << availabilityRefusal(1, 2);
        // b can only be 0, so every question would divide by zero, and the request is refused
        // before anything is drawn.
        QTest::newRow("divisor always 0")
            << QStringList{"arithmetic", "--type",  "除法（整除）", "--layout", "a÷b=()",
                           "--row",      "a;1;9;1", "--row",        "b;0;0;1"}
            << 1 << ""
            << "【b】除法题目的取值范围不能只有0！\n";
        // The range 0 to 0 has no nonzero value for the unknown, and the message names it as k[1].
        QTest::newRow("unknown always 0")
            << QStringList{"equations", "--unknown", "x;0;0;1", "--coef", "-5;5;1"} << 1 << ""
            << "【k[1]】取值范围内没有非0的值！\n";
        // The second unknown reuses x, and the message names both positions.
        QTest::newRow("unknown named twice")
            << QStringList{"equations", "--unknown", "x;1;3;1", "--coef", "-5;5;1",
                           "--unknown", "x;1;3;1",   "--coef",  "-5;5;1"}
            << 1 << ""
            << "【k[2]】未知数不能与【k[1]】的未知数相同！\n";
        // "1" is not a letter, so it cannot name an unknown.
        QTest::newRow("unknown not a letter")
            << QStringList{"equations", "--unknown", "1;1;3;1", "--coef", "-5;5;1"} << 1 << ""
            << "【k[1]】未知数必须是一个英文字母！\n";
    }
    // Runs each row of outcome_data through the shared check.
    void outcome() { checkCliOutcome(); }

    // Candidates past 15 digits keep distinct texts, so no repeats ends instead of spinning.
    void longNumbersStayDistinct() {
        // The 11 integers from ...000 to ...010 would collapse into a few values as doubles.
        // Unless each keeps its own text, the no-repeat draw could never find 11 distinct values.
        const CliRun run = runCli({"range", "--min", "12345678901234567000", "--max", "12345678901234567010",
                                   "--count", "11", "--no-repeat"});
        QCOMPARE(run.exitCode, 0);
        QSet<QString> values;
        // Values are separated by two spaces, and the piece holding the final newline is skipped.
        for (const QString& value : run.out.split(QStringLiteral("  "), Qt::SkipEmptyParts)) {
            if (value.trimmed().isEmpty())
                continue;
            // All eleven candidates share these first 18 digits, for example ...67000 and
            // ...67010.
            QVERIFY2(value.startsWith(QStringLiteral("123456789012345670")), qPrintable(value));
            values.insert(value);
        }
        // Eleven draws without repeats from eleven candidates give each one exactly once.
        QCOMPARE(values.size(), 11);
    }
};

QTEST_GUILESS_MAIN(TestCliImpossible)
#include "test_cli_impossible.moc"
