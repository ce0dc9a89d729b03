// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <limits>

#include "common/NumberText.h"

// Checks the text helpers in NumberText. format prints a Decimal in plain notation inside a fixed
// range and in E notation outside it, keeping at most 15 significant digits. writePlainWhole and
// appendPlainWhole write a 64-bit whole number and are compared with Qt's own number conversion.
// applyDigitRule reshapes the whole and fractional parts of a number's text to set widths.
class TestNumberText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void format_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0"
                              << "0";
        // Negative zero is printed without a sign.
        QTest::newRow("negative zero") << "-0.0"
                                       << "0";
        QTest::newRow("integer") << "-123"
                                 << "-123";
        QTest::newRow("fraction") << "0.30"
                                  << "0.3";
        QTest::newRow("smallest plain") << "0.0001"
                                        << "0.0001";
        // Plain notation covers 0.0001 up to 999999999999999; values outside that range switch to
        // E notation.
        QTest::newRow("below plain") << "0.00003"
                                     << "3E-5";
        QTest::newRow("largest plain") << "999999999999999"
                                       << "999999999999999";
        QTest::newRow("10^15") << "1000000000000000"
                               << "1E15";
        QTest::newRow("large") << "150000000000000000000"
                               << "1.5E20";
        // Only 15 significant digits are kept; the next digit, 6, rounds the last kept digit up
        // from 5 to 6.
        QTest::newRow("rounded to 15 digits") << "1.23456789012345678"
                                              << "1.23456789012346";
        // Rounding to 15 digits gives 10^15, which is past the plain range, so the result is
        // written as 1E15.
        QTest::newRow("rounding carries into exponent") << "999999999999999.95"
                                                        << "1E15";
        QTest::newRow("negative small") << "-0.000012345"
                                        << "-1.2345E-5";
        QTest::newRow("sixteen digits") << "1234567890123456"
                                        << "1.23456789012346E15";
    }
    void format() {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::format(*Decimal::parse(value)), text);
    }

    // The digit writer changes its way at every power of ten up to 10^16: each edge, both signs.
    void plainWhole_data() {
        QTest::addColumn<qlonglong>("value");
        // power steps through 10, 100, up to 10^18, which still fits in qlonglong; each step adds
        // power / 10 and power - 1, for example 100 and 999 when power is 1000.
        qlonglong power = 1;
        for (int digits = 1; digits <= 18; ++digits) {
            power *= 10;
            for (const qlonglong value : {power / 10, power - 1}) {
                QTest::addRow("%lld", value) << value;
                QTest::addRow("%lld", -value) << -value;
            }
        }
        QTest::newRow("zero") << qlonglong{0};
        QTest::newRow("largest") << std::numeric_limits<qlonglong>::max();
        // The minimum has no positive counterpart in qlonglong, so it tests the writer on a value
        // that cannot be negated.
        QTest::newRow("smallest") << std::numeric_limits<qlonglong>::min();
        QTest::newRow("mixed digits") << qlonglong{-9081726354453627};
    }
    void plainWhole() {
        QFETCH(qlonglong, value);
        // 24 bytes hold the longest result, the 20 characters of the minimum with its sign.
        char bytes[24];
        const char* const end = NumberText::writePlainWhole(bytes, value);
        QCOMPARE(QByteArray(bytes, end - bytes), QByteArray::number(value));
        QString text = QStringLiteral("x");
        // The text starts as "x" to check that appendPlainWhole adds to the end and keeps what was
        // already there.
        NumberText::appendPlainWhole(text, value);
        QCOMPARE(text, u'x' + QString::number(value));
    }

    void digitRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("behind");
        QTest::addColumn<QString>("result");
        // front sets the whole part to exactly that many characters, padding with leading zeros or
        // keeping only the first ones; behind does the same for the fraction; 0 leaves that side
        // as it is.
        QTest::newRow("pad both") << "5" << 3 << 2 << "005.00";
        // The fraction is cut, not rounded: 3.14159 keeps 141, not 142.
        QTest::newRow("cut fraction") << "3.14159" << 2 << 3 << "03.141";
        QTest::newRow("fraction untouched") << "1234.5" << 2 << 0 << "12.5";
        QTest::newRow("unchanged") << "7" << 1 << 0 << "7";
        // The minus sign counts as one of the front characters, so the padding zero goes before
        // it.
        QTest::newRow("sign counts") << "-5" << 3 << 0 << "0-5";
        QTest::newRow("both zero is identity") << "3.5" << 0 << 0 << "3.5";
    }
    void digitRule() {
        QFETCH(QString, text);
        QFETCH(int, front);
        QFETCH(int, behind);
        QFETCH(QString, result);
        QCOMPARE(NumberText::applyDigitRule(text, front, behind), result);
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "test_number_text.moc"
