// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <stop_token>

#include "common/RandomSource.h"
#include "engine/equations/EquationMatrix.h"

namespace {

using Rows = QList<QStringList>;  // rows[e][j]: unknown j's coefficient in equation e

QList<QList<Decimal>> coefficients(const Rows& rows) {
    const qsizetype n = rows.size();
    QList<QList<Decimal>> xa(n, QList<Decimal>(n));
    for (qsizetype e = 0; e < n; ++e)
        for (qsizetype j = 0; j < n; ++j)
            xa[j][e] = *Decimal::parse(rows[e][j]);
    return xa;
}

bool unique(const Rows& rows) {
    return solvability(coefficients(rows), {}) == Solvability::Unique;
}

// The independence test of the two-unknown case: the equations are dependent when the first unknown's
// coefficient ratio equals the second's (cross-multiplied, all coefficients being non-zero).
bool ratiosDiffer(Int128 a11, Int128 a12, Int128 a21, Int128 a22) {
    return a11 * a22 != a21 * a12;
}

QString wholeNumber(Int128 value) {
    const bool negative = value < 0;
    QString digits = DecimalDigits::toDigits(static_cast<UInt128>(negative ? -value : value));
    return negative ? u'-' + digits : digits;
}

// n × n rows of large whole numbers (up to 34 digits) from a seeded stream.
Rows largeRows(int n, const QByteArray& seed) {
    auto rng = ChaChaRandom::fromSeedText(seed);
    Rows rows;
    for (int e = 0; e < n; ++e) {
        QStringList row;
        for (int j = 0; j < n; ++j) {
            const Int128 high = static_cast<Int128>(rng->below64(1000000000000000000ULL));
            const Int128 low = static_cast<Int128>(rng->below64(10000000000000000ULL));
            const Int128 value = high * 10000000000000000LL + low + 1;
            row.append(wholeNumber(rng->below(2) ? value : -value));
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace

class TestEquationMatrix : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void smallSystems_data() {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("unique");
        QTest::newRow("one unknown") << Rows{{"2"}} << true;
        QTest::newRow("x+y, 2x+2y") << Rows{{"1", "1"}, {"2", "2"}} << false;
        QTest::newRow("x+y, x-y") << Rows{{"1", "1"}, {"1", "-1"}} << true;
        QTest::newRow("proportional decimals") << Rows{{"0.1", "0.3"}, {"0.25", "0.75"}} << false;
        // Every pairwise ratio with the first unknown differs, yet row 3 = 2 × row 2 − row 1.
        QTest::newRow("3x3 singular, passes the pairwise ratios")
            << Rows{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}} << false;
        // The pairwise ratios of unknowns 1 and 2 agree between equations 1 and 2, yet det = 1.
        QTest::newRow("3x3 regular, fails the pairwise ratios")
            << Rows{{"1", "2", "1"}, {"2", "4", "3"}, {"1", "1", "1"}} << true;
        QTest::newRow("3x3 singular across scales")
            << Rows{{"1E10", "3E12", "7"}, {"1E-10", "3E-8", "7E-20"}, {"5", "6", "0.001"}} << false;
        QTest::newRow("3x3 regular across scales")
            << Rows{{"1E10", "3E12", "7"}, {"1E-10", "3E-8", "8E-20"}, {"5", "6", "0.001"}} << true;
        // det = 2^62 − 57, the first prime the test works modulo: it must look further.
        QTest::newRow("determinant equal to the first modulus")
            << Rows{{"4611686018427387848", "1"}, {"1", "1"}} << true;
        QTest::newRow("determinant equal to the second modulus")
            << Rows{{"4611686018427387818", "1"}, {"1", "1"}} << true;
    }
    void smallSystems() {
        QFETCH(Rows, rows);
        QFETCH(bool, unique);
        QCOMPARE(::unique(rows), unique);
    }

    // For two unknowns the test agrees with the ratio test on every small system.
    void twoUnknownsAgreeWithRatios() {
        const QList<Int128> candidates = {-3, -2, -1, 1, 2, 3, 6};
        for (const Int128 a11 : candidates)
            for (const Int128 a12 : candidates)
                for (const Int128 a21 : candidates)
                    for (const Int128 a22 : candidates) {
                        const Rows rows = {{wholeNumber(a11), wholeNumber(a21)},
                                           {wholeNumber(a12), wholeNumber(a22)}};
                        QCOMPARE(unique(rows), ratiosDiffer(a11, a12, a21, a22));
                    }
        QCOMPARE(unique({{"0.5", "1.5"}, {"-0.2", "-0.6"}}), false);
        QCOMPARE(unique({{"0.5", "1.5"}, {"-0.2", "-0.61"}}), true);
    }

    // 26 unknowns with coefficients of up to 34 digits: far beyond 128 bits during elimination.
    void largeSystems() {
        Rows rows = largeRows(26, "matrix");
        QVERIFY(unique(rows));

        Rows dependent = rows;
        for (int j = 0; j < 26; ++j) {  // equation 26 := equation 1 + equation 2
            const Int128 sum =
                Decimal::parse(rows[0][j])->coefficient() + Decimal::parse(rows[1][j])->coefficient();
            dependent[25][j] = wholeNumber(sum);
        }
        QVERIFY(!unique(dependent));

        Rows scaled = dependent;  // equation 3 := 10^-30 × equation 1, mixing scales
        for (int j = 0; j < 26; ++j)
            scaled[2][j] = rows[0][j] + QStringLiteral("E-30");
        QVERIFY(!unique(scaled));
    }

    void stopRequested() {
        std::stop_source stop;
        stop.request_stop();
        QCOMPARE(solvability(coefficients(largeRows(26, "stop")), stop.get_token()), Solvability::Stopped);
    }
};

QTEST_GUILESS_MAIN(TestEquationMatrix)
#include "test_equation_matrix.moc"
