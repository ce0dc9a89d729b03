// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>
#include <QTest>

#include "support/CliRunner.h"

namespace {

// Trimming first drops the final "  \n", so splitting at two spaces leaves no empty last entry;
// for example "3x=6  \n" gives ["3x=6"].
QStringList systems(const QString& out) {
    return out.trimmed().split(QStringLiteral("  "));
}

}  // namespace

class TestCliEquations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcomes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString usageTail = QStringLiteral(" (see zorvane-cli --help)\n");
        // With x fixed at 2 and the coefficient fixed at 3, the only system is 3x=6, followed by
        // two spaces and a newline.
        QTest::newRow("one fixed system")
            << QStringList{"equations", "--unknown", "x;2;2;1", "--coef", "3;3;1"} << 0 << "3x=6  \n"
            << "";
        // A coefficient of -1 is written as a bare minus sign, "-x", and the right side is -1 ×
        // 0.5 = -0.5.
        QTest::newRow("coefficient -1")
            << QStringList{"equations", "--unknown", "x;0.5;0.5;0.1", "--coef", "-1;-1;1"} << 0
            << "-x=-0.5  \n"
            << "";
        // The right side is -0.3 × 0.5 = -0.15, printed without trailing zeros.
        QTest::newRow("decimal coefficient")
            << QStringList{"equations", "--unknown", "x;0.5;0.5;0.1", "--coef", "-0.3;-0.3;0.1"} << 0
            << "-0.3x=-0.15  \n"
            << "";
        // Coefficient maximum 10 is no multiple of precision 3, so the row is refused with exit 1.
        QTest::newRow("row problem") << QStringList{"equations", "--unknown", "x;1;9;1", "--coef", "1;10;3"}
                                     << 1 << ""
                                     << "【x[1]】最小值和最大值必须能被精确度整除！\n";
        // Both rows are faulty, but the unknown's minimum 9 above its maximum 1 is what gets
        // reported, not the coefficient's precision problem.
        QTest::newRow("unknown's row first")
            << QStringList{"equations", "--unknown", "x;9;1;1", "--coef", "1;10;3"} << 1 << ""
            << "【k[1]】最小值不可大于最大值！\n";
        // With every coefficient fixed at 2, no system is ever accepted, so drawing runs until
        // --timeout 200 and exits 3.
        QTest::newRow("never completes until the time-out")
            << QStringList{"equations", "--unknown", "x;1;9;1", "--coef",    "2;2;1", "--unknown",
                           "y;1;9;1",   "--coef",    "2;2;1",   "--timeout", "200"}
            << 3 << ""
            << "随机数生成超时！\n";
        // Each --unknown pairs with the --coef in the same position, so a missing --coef is a
        // usage error, exit 2.
        QTest::newRow("unpaired rows")
            << QStringList{"equations", "--unknown", "x;1;9;1"} << 2 << ""
            << "equations needs as many --coef as --unknown (they pair in order)" + usageTail;
        QTest::newRow("no unknown") << QStringList{"equations"} << 2 << ""
                                    << "equations needs one --unknown and one --coef per unknown" + usageTail;
        QTest::newRow("unknown with three fields")
            << QStringList{"equations", "--unknown", "x;1;9", "--coef", "1;2;1"} << 2 << ""
            << "--unknown takes NAME;MIN;MAX;PRECISION" + usageTail;
        QTest::newRow("coefficient with four fields")
            << QStringList{"equations", "--unknown", "x;1;9;1", "--coef", "1;2;1;1"} << 2 << ""
            << "--coef takes MIN;MAX;PRECISION" + usageTail;
        QTest::newRow("name with a space")
            << QStringList{"equations", "--unknown", "x y;1;9;1", "--coef", "1;2;1"} << 2 << ""
            << "--unknown NAME holds no spaces" + usageTail;
        // Equations take none of the advanced options, so --exclude-form is an unknown option
        // here.
        QTest::newRow("no advanced parameters")
            << QStringList{"equations", "--unknown", "x;1;9;1", "--coef", "1;2;1", "--exclude-form", "1"} << 2
            << ""
            << "unknown option \"--exclude-form\" for equations" + usageTail;
    }
    void outcomes() { checkCliOutcome(); }

    // Two unknowns: each system is two equations joined by a full-width comma; the systems are distinct
    // with or without --no-repeat, and a seed gives the same systems again.
    void distinctSystems() {
        // 40 systems are drawn from the same seed without --no-repeat. The checks require 40
        // entries, all distinct, each with one full-width comma (U+FF0C) between its two
        // equations. A rerun must give the same output, and adding --no-repeat must not change it.
        const QStringList arguments = {"equations", "--unknown", "x;-5;5;1", "--coef", "-3;3;1",
                                       "--unknown", "y;-5;5;1",  "--coef",   "-3;3;1", "--count",
                                       "40",        "--seed",    "cli"};
        const CliRun run = runCli(arguments);
        QCOMPARE(run.exitCode, 0);
        const QStringList list = systems(run.out);
        QCOMPARE(list.size(), 40);
        QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), 40);
        for (const QString& system : list)
            QCOMPARE(system.count(QChar(u'\uFF0C')), 1);
        QCOMPARE(runCli(arguments).out, run.out);
        QCOMPARE(runCli(QStringList(arguments) << "--no-repeat").out, run.out);

        // One unknown, values 1 and 2, coefficient 1: exactly two systems exist.
        const CliRun both = runCli({"equations", "--unknown", "x;1;2;1", "--coef", "1;1;1", "--count", "2"});
        // x is 1 or 2 and the coefficient is always 1, printed as bare "x", so two draws must give
        // exactly x=1 and x=2.
        const QStringList two = systems(both.out);
        QCOMPARE(QSet<QString>(two.begin(), two.end()), (QSet<QString>{"x=1", "x=2"}));
    }
};

QTEST_GUILESS_MAIN(TestCliEquations)
#include "test_cli_equations.moc"
