// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "common/NumberText.h"

class TestNumberText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void format_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("negative zero") << "-0.0"
                                       << "0";
        QTest::newRow("integer") << "-123"
                                 << "-123";
        QTest::newRow("fraction") << "0.30"
                                  << "0.3";
        QTest::newRow("smallest plain") << "0.0001"
                                        << "0.0001";
        QTest::newRow("below plain") << "0.00003"
                                     << "3E-5";
        QTest::newRow("largest plain") << "999999999999999"
                                       << "999999999999999";
        QTest::newRow("10^15") << "1000000000000000"
                               << "1E15";
        QTest::newRow("large") << "150000000000000000000"
                               << "1.5E20";
        QTest::newRow("rounded to 15 digits") << "1.23456789012345678"
                                              << "1.23456789012346";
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

    void digitRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("behind");
        QTest::addColumn<QString>("result");
        QTest::newRow("pad both") << "5" << 3 << 2 << "005.00";
        QTest::newRow("cut fraction") << "3.14159" << 2 << 3 << "03.141";
        QTest::newRow("fraction untouched") << "1234.5" << 2 << 0 << "12.5";
        QTest::newRow("unchanged") << "7" << 1 << 0 << "7";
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
