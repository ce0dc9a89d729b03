// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "common/Decimal.h"

// Checks Decimal, a signed 128-bit coefficient with a decimal scale. parse turns text into a
// normalized pair, dropping trailing zeros and folding any exponent into the scale or the
// coefficient, and returns no value for malformed or too large input. The other tests use add,
// wholeQuotient, fromParts and the comparison operators on parsed values, each of which gives no
// value when the result cannot be represented exactly.
class TestDecimal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<int>("scale");
        QTest::newRow("integer") << "42" << true << "42" << 0;
        // The trailing zero is dropped: -0.50 is stored as -5 with scale 1, that is -5 × 10^-1.
        QTest::newRow("negative fraction") << "-0.50" << true << "-5" << 1;
        QTest::newRow("leading point") << ".25" << true << "25" << 2;
        QTest::newRow("trailing point") << "7." << true << "7" << 0;
        // Any zero becomes coefficient 0 with scale 0, however many zeros or points it is written
        // with.
        QTest::newRow("zeros") << "000.000" << true << "0" << 0;
        // A negative exponent moves into the scale (3E-5 is 3 at scale 5); a positive one
        // multiplies the coefficient, as in 1.5E3 giving 1500 at scale 0.
        QTest::newRow("exponent") << "3E-5" << true << "3" << 5;
        QTest::newRow("positive exponent") << "1.5E3" << true << "1500" << 0;
        QTest::newRow("small e, plus sign") << "2e+2" << true << "200" << 0;
        QTest::newRow("zero, largest exponent") << "0E-1000" << true << "0" << 0;
        // An exponent of -1000 is accepted, even for zero, while -1001 is refused.
        QTest::newRow("exponent beyond 1000") << "1E-1001" << false << "" << 0;
        QTest::newRow("exponent without digits") << "1E" << false << "" << 0;
        QTest::newRow("exponent sign only") << "1E-" << false << "" << 0;
        QTest::newRow("letter after the exponent") << "1E2x" << false << "" << 0;
        QTest::newRow("second exponent") << "1E2E3" << false << "" << 0;
        // 36 digits is the most a coefficient may have; one more nine makes parse fail.
        QTest::newRow("36 digits") << QString(36, u'9') << true << QString(36, u'9') << 0;
        QTest::newRow("37 digits") << QString(37, u'9') << false << "" << 0;
        QTest::newRow("lone minus") << "-" << false << "" << 0;
        QTest::newRow("lone point") << "." << false << "" << 0;
        QTest::newRow("two points") << "1.2.3" << false << "" << 0;
        QTest::newRow("letters") << "12a" << false << "" << 0;
        QTest::newRow("empty") << "" << false << "" << 0;
        // Leading whitespace is not skipped.
        QTest::newRow("space") << " 1" << false << "" << 0;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto value = Decimal::parse(text);
        QCOMPARE(value.has_value(), valid);
        if (!valid)
            return;
        QFETCH(QString, coefficient);
        QFETCH(int, scale);
        const Int128 c = value->coefficient();
        // The sign is written separately and the magnitude is passed to toDigits as an unsigned
        // 128-bit value.
        const QString digits = (c < 0 ? QStringLiteral("-") : QString()) +
                               DecimalDigits::toDigits(static_cast<UInt128>(c < 0 ? -c : c));
        QCOMPARE(digits, coefficient);
        QCOMPARE(value->scale(), scale);
    }

    void exactArithmetic() {
        const auto tenth = *Decimal::parse(u"0.1");
        auto sum = Decimal();
        // Three exact additions of 0.1 must equal 0.3 exactly, which binary floating point would
        // not give.
        for (int i = 0; i < 3; ++i)
            sum = *Decimal::add(sum, tenth);
        QCOMPARE(sum, *Decimal::parse(u"0.3"));
        // wholeQuotient gives a value only for an exact whole quotient: 0.5 / 0.1 = 5 and -30 / 10
        // = -3; 0.55 / 0.1 = 5.5 and division by zero give none.
        QCOMPARE(Decimal::wholeQuotient(*Decimal::parse(u"0.5"), tenth), std::optional<Int128>(5));
        QVERIFY(!Decimal::wholeQuotient(*Decimal::parse(u"0.55"), tenth));
        QVERIFY(!Decimal::wholeQuotient(tenth, Decimal()));
        QCOMPARE(Decimal::wholeQuotient(*Decimal::parse(u"-30"), *Decimal::parse(u"10")),
                 std::optional<Int128>(-3));
    }

    void overflowGivesNoValue() {
        const auto big = *Decimal::parse(QString(36, u'9'));
        // Two 36-digit values add up to 37 digits, beyond the limit, so add gives no value.
        QVERIFY(!Decimal::add(big, big));
        const auto tiny = *Decimal::parse(u"0.000000000000000000000000000001");
        QVERIFY(!Decimal::add(big, tiny));  // would need 66 digits
    }

    void ordering() {
        QVERIFY(*Decimal::parse(u"-1") < *Decimal::parse(u"0.5"));
        QVERIFY(*Decimal::parse(u"2.50") == *Decimal::parse(u"2.5"));
        QVERIFY(*Decimal::parse(u"10") > *Decimal::parse(u"9.99"));
        // Scales too far apart to align still compare right.
        const auto big = *Decimal::parse(QString(36, u'9'));
        const auto tiny = *Decimal::parse(u"0.000000000000000000000000000001");
        QVERIFY(tiny < big);
        // -1 at scale 30 is -10^-30, which is above -(10^36 - 1).
        QVERIFY(Decimal::fromParts(-static_cast<Int128>(1), 30) >
                *Decimal::parse(QString("-") + QString(36, u'9')));
    }
};

QTEST_APPLESS_MAIN(TestDecimal)
#include "test_decimal.moc"
