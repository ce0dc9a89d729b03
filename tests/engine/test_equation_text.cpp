// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "engine/equations/EquationSystem.h"

namespace {

// Parses a literal used by the test data and stops the whole run with qFatal if it does not parse,
// so a mistyped row fails at once instead of the test reading an empty parse result.
Decimal number(const QString& text) {
    const auto value = Decimal::parse(text);
    if (!value)
        qFatal("bad test number");
    return *value;
}

// A system whose coefficient rows are given per equation: rows[e][j] is unknown j's coefficient.
EquationInfo system(const QStringList& names, const QStringList& values, const QList<QStringList>& rows) {
    // Precondition: values has one entry per name and every rows[e] has at least ECount entries,
    // since the loops below index them by the count of names.
    EquationInfo info;
    info.ECount = static_cast<int>(names.size());
    info.kName = names;
    for (const QString& v : values)
        info.k.append(number(v));
    // info.xa is indexed by unknown first and equation second, so the per-equation rows are
    // transposed here; rows {{"1","-1"},{"3","2"}} give xa[0] = {1, 3} and xa[1] = {-1, 2}.
    info.xa = QList<QList<Decimal>>(info.ECount, QList<Decimal>(info.ECount));
    for (int e = 0; e < info.ECount; ++e)
        for (int j = 0; j < info.ECount; ++j)
            info.xa[j][e] = number(rows[e][j]);
    return info;
}

}  // namespace

// Checks three layers of equation text: a single term through appendTerm, a whole system through
// writeSystem, and one equation's right-hand side through rightHandSide.
class TestEquationText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first flag decides whether a positive term gets a leading plus. A coefficient whose
    // value is ±1 drops its digits, so 1.00 counts too. Very small or very large magnitudes switch
    // to exponent form, as 0.00003 becomes 3E-5.
    void terms_data() {
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<bool>("first");
        QTest::addColumn<QString>("term");
        QTest::newRow("first 1: the name alone") << "1" << true << "x";
        QTest::newRow("first -1: a minus and the name") << "-1" << true << "-x";
        QTest::newRow("first positive") << "3" << true << "3x";
        QTest::newRow("first negative") << "-3" << true << "-3x";
        QTest::newRow("first decimal") << "0.5" << true << "0.5x";
        QTest::newRow("later 1") << "1" << false << "+x";
        QTest::newRow("later 1.00 is 1") << "1.00" << false << "+x";
        QTest::newRow("later -1") << "-1" << false << "-x";
        QTest::newRow("later positive") << "2.5" << false << "+2.5x";
        QTest::newRow("later negative: minus and magnitude") << "-0.25" << false << "-0.25x";
        QTest::newRow("later -10 keeps its digits") << "-10" << false << "-10x";
        QTest::newRow("small number in exponent form") << "0.00003" << true << "3E-5x";
        QTest::newRow("large negative in exponent form") << "-1E20" << false << "-1E20x";
    }
    void terms() {
        QFETCH(QString, coefficient);
        QFETCH(bool, first);
        QFETCH(QString, term);
        QString equation;
        // appendTerm appends to the string it is given, so starting from an empty string leaves
        // exactly the one term to compare.
        EquationText::appendTerm(equation, *Decimal::parse(coefficient), QStringLiteral("x"), first);
        QCOMPARE(equation, term);
    }

    // Equations are joined by the full-width comma U+FF0C, with none after the last. Each right
    // side is computed from the values: with x = 2 and y = 3, x − y gives −1 and 3x + 2y gives 12.
    void systemText_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("two unknowns, full-width comma")
            << QStringList{"x", "y"} << QStringList{"2", "3"} << QList<QStringList>{{"1", "-1"}, {"3", "2"}}
            << QString::fromUtf8("x-y=-1\uFF0C3x+2y=12");
        QTest::newRow("one unknown, no comma")
            << QStringList{"x"} << QStringList{"1"} << QList<QStringList>{{"2"}} << "2x=2";
        // With a = −1, b = 2 and c = −3: −a + b + c = 1 + 2 − 3 = 0, and 5a − b − c = −5 − 2 + 3 =
        // −4.
        QTest::newRow("three unknowns, negative first terms")
            << QStringList{"a", "b", "c"} << QStringList{"-1", "2", "-3"}
            << QList<QStringList>{{"-1", "1", "1"}, {"-2", "-1", "4"}, {"5", "-1", "-1"}}
            << QString::fromUtf8("-a+b+c=0\uFF0C-2a-b+4c=-12\uFF0C5a-b-c=-4");
        // The sums are exact: 0.3·0.1 + 0.4·0.2 = 0.03 + 0.08 = 0.11, and 3·0.1 − 0.1·0.2 = 0.3 −
        // 0.02 = 0.28.
        QTest::newRow("decimals are exact") << QStringList{"x", "y"} << QStringList{"0.1", "0.2"}
                                            << QList<QStringList>{{"0.3", "0.4"}, {"3", "-0.1"}}
                                            << QString::fromUtf8("0.3x+0.4y=0.11\uFF0C3x-0.1y=0.28");
    }
    void systemText() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, values);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, text);
        QCOMPARE(EquationText::writeSystem(system(names, values, rows)), text);
    }

    // The right-hand side is the exact sum, written with at most 15 significant digits (half away from
    // zero), also where the products and aligned scales leave 128 bits.
    void rightHandSides_data() {
        QTest::addColumn<QStringList>("coefficients");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.1 times 3 is 0.3") << QStringList{"0.1"} << QStringList{"3"} << "0.3";
        QTest::newRow("sum to zero") << QStringList{"1", "1"} << QStringList{"2", "-2"} << "0";
        // 1234567890123455 has 16 digits. At 15 significant digits the trailing 5 rounds up to
        // …46, which gives the exponent form.
        QTest::newRow("16 digits rounded")
            << QStringList{"1234567890123455"} << QStringList{"1"} << "1.23456789012346E15";
        // 1234567890123455·1E30 + 1·1E-30 spans from 10^45 down to 10^-30. The tiny term puts the
        // dropped tail just above half, so the result rounds up.
        QTest::newRow("wide, rounded up")
            << QStringList{"1234567890123455", "1"} << QStringList{"1E30", "1E-30"} << "1.23456789012346E45";
        QTest::newRow("wide, negative rounds away from zero")
            << QStringList{"-1234567890123455", "-1"} << QStringList{"1E30", "1E-30"}
            << "-1.23456789012346E45";
        // Here the dropped tail is 4 followed by the tiny term, which stays below half, so …45 is
        // kept.
        QTest::newRow("wide, below half")
            << QStringList{"1234567890123454", "1"} << QStringList{"1E30", "1E-30"} << "1.23456789012345E45";
        QTest::newRow("wide, tiny term kept exact")
            << QStringList{"1E-30", "1E-30"} << QStringList{"1E-30", "2E-30"} << "3E-60";
        // 1E30·1E30 − 1E30·1E30 cancels exactly, so only 7·1E-30 remains. The result would be lost
        // if the big products were rounded before the sum.
        QTest::newRow("wide, cancelling big terms leave the small one")
            << QStringList{"1E30", "-1E30", "7"} << QStringList{"1E30", "1E30", "1E-30"} << "7E-30";
    }
    void rightHandSides() {
        QFETCH(QStringList, coefficients);
        QFETCH(QStringList, values);
        QFETCH(QString, text);
        QStringList names;
        QList<QStringList> rows;
        // Every equation gets the same coefficient list, so equation 0's right side is the sum of
        // coefficients[i]·values[i]. The names u0, u1, … only give the system its count of
        // unknowns.
        for (qsizetype i = 0; i < coefficients.size(); ++i) {
            names.append(QStringLiteral("u%1").arg(i));
            rows.append(coefficients);
        }
        QCOMPARE(EquationText::rightHandSide(system(names, values, rows), 0), text);
    }
};

QTEST_GUILESS_MAIN(TestEquationText)
#include "test_equation_text.moc"
