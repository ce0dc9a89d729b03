// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QTest>

#include "platform/TextCodec.h"

class TestTextCodec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");
        const QString chinese = QString::fromUtf8("中文 abc");
        QTest::newRow("utf-8") << chinese.toUtf8() << chinese << int(TextCodec::Encoding::Utf8);
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF") + chinese.toUtf8() << chinese
                                   << int(TextCodec::Encoding::Utf8Bom);
        QByteArray le("\xFF\xFE");
        QByteArray be("\xFE\xFF");
        for (const QChar c : chinese) {
            le += char(c.unicode() & 0xFF);
            le += char(c.unicode() >> 8);
            be += char(c.unicode() >> 8);
            be += char(c.unicode() & 0xFF);
        }
        QTest::newRow("utf-16 le") << le << chinese << int(TextCodec::Encoding::Utf16LE);
        QTest::newRow("utf-16 be") << be << chinese << int(TextCodec::Encoding::Utf16BE);
        // "中文" in GBK; the bytes are no valid UTF-8.
        QTest::newRow("gbk") << QByteArray("\xD6\xD0\xCE\xC4 abc") << chinese
                             << int(TextCodec::Encoding::Gbk);
        // 81 40 is U+4E02 in GBK, outside GB2312: a strict GB2312 decoder would reject it.
        QTest::newRow("gbk beyond gb2312")
            << QByteArray("\x81\x40") << QString(QChar(0x4E02)) << int(TextCodec::Encoding::Gbk);
        QTest::newRow("empty") << QByteArray() << QString() << int(TextCodec::Encoding::Utf8);
    }
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, encoding);
        const TextCodec::Decoded decoded = TextCodec::decode(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(int(decoded.encoding), encoding);
    }

    void encodeWritesUtf8WithoutBom() {
        const QString text = QString::fromUtf8("记录 1\r\n");
        const QByteArray bytes = TextCodec::encodeUtf8(text);
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes, text.toUtf8());
        QCOMPARE(TextCodec::decode(bytes).text, text);
    }

    void readFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("gbk.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xD6\xD0\xCE\xC4\r\n");
        file.close();
        const QDateTime modified = QFileInfo(path).lastModified();
        const TextCodec::FileText read = TextCodec::readFile(path);
        QVERIFY(read.ok);
        QCOMPARE(read.text, QString::fromUtf8("中文\r\n"));
        QCOMPARE(int(read.encoding), int(TextCodec::Encoding::Gbk));
        QVERIFY(read.error.isEmpty());
        // Reading leaves the file as it was.
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\xD6\xD0\xCE\xC4\r\n"));
    }

    void readFileFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.txt";
        QTest::newRow("folder") << ".";
    }
    void readFileFailures() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const TextCodec::FileText read = TextCodec::readFile(dir.filePath(name));
        QVERIFY(!read.ok);
        QVERIFY(read.text.isEmpty());
        QVERIFY2(!read.error.isEmpty(), "the failure carries the system's error text");
    }
};

QTEST_GUILESS_MAIN(TestTextCodec)
#include "test_text_codec.moc"
