// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "support/CliRunner.h"

namespace {

// Splits one output line into its values. The trailing newline is chopped, the text is split at
// the double spaces, and the empty piece after the last value's spaces is dropped. For example,
// "1-X  2-X  \n" becomes "1-X  2-X  ", then {"1-X","2-X",""}, then {"1-X","2-X"}.
QStringList values(const QString& out) {
    QString text = out;
    text.chop(1);  // the newline
    QStringList parts = text.split(QStringLiteral("  "));
    parts.removeLast();  // after the last value's two spaces
    return parts;
}

}  // namespace

// The password, multi and combo modes of zorvane-cli.
class TestCliMulti : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Exit 0 means values were printed, 1 means a refused request with a Chinese reason, 2 means a
    // usage error, and 3 means a timeout, as in the last row.
    void outcomes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // Every usage error ends with this pointer to the help.
        const QString usageTail = " (see zorvane-cli --help)\n";
        // The default format wraps each value in brackets with a comma between the parts.
        // "固定值|a|b|" prints a|b, so only the first bar ends the type and only the last bar starts
        // the repeat mark.
        QTest::newRow("brackets by default, detail holding |")
            << QStringList{"multi", "--dim", "编号|数字;|", "--dim", "固定值|a|b|", "--count", "2"} << 0
            << "(1,a|b)  (2,a|b)  \n"
            << "";
        // Format 2 joins the parts with a dash and adds no brackets.
        QTest::newRow("dashes") << QStringList{"multi",    "--dim", "编号|数字;|", "--dim", "固定值|X|",
                                               "--format", "2",     "--count",     "2"}
                                << 0 << "1-X  2-X  \n"
                                << "";
        // Format 3 writes the prefix, separator and suffix exactly as given, spaces included.
        QTest::newRow("custom texts with spaces")
            << QStringList{"multi",    "--dim",    "编号|数字;|", "--dim",   "固定值|a b|",
                           "--format", "3",        "--prefix",    "<",       "--separator",
                           " : ",      "--suffix", ">",           "--count", "2"}
            << 0 << "<1 : a b>  <2 : a b>  \n"
            << "";
        // 1 to 3 without repeats has only 3 values for 4 draws. The reason spans several lines,
        // naming the dimension, its type, both counts and the range's parameters.
        QTest::newRow("range shortage")
            << QStringList{"multi", "--dim", "范围类型|1;3;1|不允许", "--count", "4"} << 1 << ""
            << "不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！\n出错位置：第1维\n生成类型"
               "：范围类型"
               "\n可生成随机数数量：3\n生成的随机数总数：4\n随机数详细参数：最小值：1　最大值：3　精确度：1"
               "\n";
        // Custom texts without --format 3 are a usage error (exit 2), not a refused request.
        QTest::newRow("custom texts need format 3")
            << QStringList{"multi", "--dim", "固定值|X|", "--separator", "/"} << 2 << ""
            << "--prefix, --separator and --suffix go with --format 3" + usageTail;
        // "固定值|X" has only one bar, so the repeat field is missing.
        QTest::newRow("row without two bars") << QStringList{"multi", "--dim", "固定值|X"} << 2 << ""
                                              << "--dim takes TYPE|DETAIL|REPEAT" + usageTail;
        // Any type outside the five listed names is rejected while the arguments are read.
        QTest::newRow("unknown type")
            << QStringList{"combo", "--group", "随便|X|"} << 2 << ""
            << "--group type must be one of 范围类型,列举类型,密码类型,编号,固定值" + usageTail;
        // The repeat mark accepts only 允许, 不允许 or nothing.
        QTest::newRow("unknown repeat mark")
            << QStringList{"multi", "--dim", "范围类型|1;2;1|maybe"} << 2 << ""
            << "--dim repeat mark must be 允许, 不允许 or empty" + usageTail;
        QTest::newRow("multi without rows") << QStringList{"multi", "--count", "2"} << 2 << ""
                                            << "multi needs at least one --dim" + usageTail;
        // combo joins the groups' values with no separator, for example 1 and Z give 1Z.
        QTest::newRow("combo joins") << QStringList{"combo",   "--group",   "编号|数字;|",
                                                    "--group", "固定值|Z|", "--count",
                                                    "3"}
                                     << 0 << "1Z  2Z  3Z  \n"
                                     << "";
        // Form 1 excludes the single value 1, which leaves only 2, so with repeats allowed all
        // five draws are 2.
        QTest::newRow("combo exclusion")
            << QStringList{"combo",          "--group", "范围类型|1;2;1|允许", "--count", "5",
                           "--exclude-form", "1",       "--exclude",           "1"}
            << 0 << "2  2  2  2  2  \n"
            << "";
        // An empty class list is read without complaint and then refused by the generator (exit
        // 1), whereas an unknown class name is a usage error (exit 2).
        QTest::newRow("password without class")
            << QStringList{"password", "--length", "8", "--classes", ""} << 1 << ""
            << "至少要选中一个密码选项！\n";
        QTest::newRow("password length zero")
            << QStringList{"password", "--length", "0", "--classes", "digits"} << 1 << ""
            << "密码长度不能为0！\n";
        QTest::newRow("password unknown class")
            << QStringList{"password", "--length", "8", "--classes", "lower,emoji"} << 2 << ""
            << "--classes takes lower, upper, digits and signs, separated by commas" + usageTail;
        QTest::newRow("password without length") << QStringList{"password", "--classes", "lower"} << 2 << ""
                                                 << "password needs --length and --classes" + usageTail;
        // Joining a or ab with b or bb gives ab, abb, abb and abbb: only three distinct texts for
        // four draws without repeats. The 200 timeout ends the run with exit 3 instead of letting
        // it spin.
        QTest::newRow("combinations that never come")
            << QStringList{"combo",   "--group", "列举类型|0;a ab|允许", "--group",   "列举类型|0;b bb|允许",
                           "--count", "4",       "--no-repeat",          "--timeout", "200"}
            << 3 << ""
            << "随机数生成超时！\n";
    }
    void outcomes() { checkCliOutcome(); }

    // One digit has exactly ten possible values, so ten draws without repeats must give ten
    // distinct values.
    void passwords() {
        CliRun run =
            runCli({"password", "--length", "1", "--classes", "digits", "--count", "10", "--no-repeat"});
        QCOMPARE(run.exitCode, 0);
        const QStringList digits = values(run.out);
        QCOMPARE(QSet<QString>(digits.begin(), digits.end()).size(), 10);

        run = runCli(
            {"password", "--length", "12", "--classes", "upper,signs", "--count", "5", "--seed", "pw"});
        QCOMPARE(run.exitCode, 0);
        // Each password must be 12 characters long, and every character must be an upper-case
        // letter or fall between ! and . in ASCII order.
        const QRegularExpression form("^[A-Z!-.]{12}$");
        for (const QString& value : values(run.out))
            QVERIFY2(form.match(value).hasMatch(), qPrintable(value));
        QCOMPARE(values(run.out).size(), 5);
    }
};

QTEST_GUILESS_MAIN(TestCliMulti)
#include "test_cli_multi.moc"
