// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStringEncoder>
#include <QTest>

#include "tools/OldRandConverter.h"

namespace {
// GB18030 covers GBK, so this yields the old file's bytes for the Chinese text.
QByteArray gbk(const QString& text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}
}  // namespace

class TestOldRandConverter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void convert_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("converted");
        using V = QByteArray;
        // V1.4 files are plain text: every space is doubled, a lone LF becomes CR LF, and GBK
        // bytes come out as UTF-8.
        QTest::newRow("V1.4 single spaces") << "V1.4" << V("1 2 3") << V("1  2  3");
        QTest::newRow("V1.4 every space doubled") << "V1.4" << V("1  2") << V("1    2");
        // The existing CR LF is kept as it is, so only the LF before 3 changes.
        QTest::newRow("V1.4 LF becomes CR LF") << "V1.4" << V("1 2\n3 4\r\n5") << V("1  2\r\n3  4\r\n5");
        QTest::newRow("V1.4 GBK") << "V1.4" << gbk("甲 乙") << QStringLiteral("甲  乙").toUtf8();
        QTest::newRow("V1.4 empty") << "V1.4" << V() << V();
        // V1.5 files are INI text: keys 1 to linecount in [recordline] each become a line with two
        // spaces added, joined by CR LF with no break after the last.
        QTest::newRow("V1.5 two lines")
            << "V1.5" << V("[recordline]\r\nlinecount=2\r\n1=1 2 3\r\n2=4 5\r\n") << V("1 2 3  \r\n4 5  ");
        // Section and key names match whatever their case.
        QTest::newRow("V1.5 GBK, other case") << "V1.5" << gbk("[RecordLine]\r\nLineCount=1\r\n1=红 绿\r\n")
                                              << QStringLiteral("红 绿  ").toUtf8();
        // Key 2 is absent, so its line is only the two added spaces.
        QTest::newRow("V1.5 a missing key is an empty line")
            << "V1.5" << V("[recordline]\nlinecount=3\n1=a\n3=c\n") << V("a  \r\n  \r\nc  ");
        // Without linecount, or without the section, nothing is produced.
        QTest::newRow("V1.5 linecount missing") << "V1.5" << V("[recordline]\n1=a\n") << V();
        QTest::newRow("V1.5 no section") << "V1.5" << V("1 2 3") << V();
        QTest::newRow("V1.5 lines beyond linecount left out")
            << "V1.5" << V("[recordline]\nlinecount=1\n1=a\n2=b\n") << V("a  ");
    }
    void convert() {
        QFETCH(QString, version);
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, converted);
        const auto parsed = OldRandConverter::versionOf(version);
        QVERIFY(parsed);
        QCOMPARE(OldRandConverter::convert(old, *parsed), converted);
    }

    // linecount claims two billion lines but only key 1 exists; the output must start with that
    // line and stay under 100 bytes.
    void damagedCountIsBounded() {
        const QByteArray out = OldRandConverter::convert("[recordline]\nlinecount=2000000000\n1=a\n",
                                                         OldRandConverter::Version::V15);
        QVERIFY(out.startsWith("a  "));
        QVERIFY(out.size() < 100);
    }

    // Only the exact strings "V1.4" and "V1.5" are recognized; anything else gives an empty
    // result.
    void versions() {
        QCOMPARE(OldRandConverter::versionOf("V1.4"), OldRandConverter::Version::V14);
        QCOMPARE(OldRandConverter::versionOf("V1.5"), OldRandConverter::Version::V15);
        QVERIFY(!OldRandConverter::versionOf("V1.6"));
        QVERIFY(!OldRandConverter::versionOf(""));
    }
};

QTEST_GUILESS_MAIN(TestOldRandConverter)
#include "test_old_rand_converter.moc"
