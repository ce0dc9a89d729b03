// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/BoundedFile.h"
#include "platform/FileErrorText.h"
#include "platform/TextCodec.h"

#include <sys/stat.h>

#include <cerrno>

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
        // A file cut inside a UTF-16 unit: the lone last byte shows as a replacement character.
        QTest::newRow("utf-16 le cut") << QByteArray("\xFF\xFE\x2D\x4E\x41", 5)
                                       << QString::fromUtf8("中\uFFFD") << int(TextCodec::Encoding::Utf16LE);
        QTest::newRow("utf-16 be cut") << QByteArray("\xFE\xFF\x4E\x2D\x41", 5)
                                       << QString::fromUtf8("中\uFFFD") << int(TextCodec::Encoding::Utf16BE);
        QTest::newRow("utf-16 bom and one byte")
            << QByteArray("\xFE\xFF\x00", 3) << QString() << int(TextCodec::Encoding::Utf16BE);
        // A file with a BOM cut inside a UTF-8 sequence: the unfinished bytes show as replacement characters.
        QTest::newRow("utf-8 bom cut")
            << QByteArray("\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x8A") << QString::fromUtf8("中\uFFFD\uFFFD")
            << int(TextCodec::Encoding::Utf8Bom);
        // Invalid bytes at the end of a file with a BOM that only look like the start of a sequence
        // (FE is never a lead byte) are reported once, where they stand.
        QTest::newRow("utf-8 bom, invalid bytes at the end")
            << QByteArray("\xEF\xBB\xBF\xE7\xAC\xE4\xFF\xFE\x8C") << QString(6, QChar::ReplacementCharacter)
            << int(TextCodec::Encoding::Utf8Bom);
        QTest::newRow("utf-8 bom, lead byte with too many continuations")
            << QByteArray("\xEF\xBB\xBF\xE4\xB8\xAD\x8C\xE4") << QString::fromUtf8("中\uFFFD\uFFFD")
            << int(TextCodec::Encoding::Utf8Bom);
        // Half a surrogate pair has no form in UTF-8: it would change when the text is saved again.
        QTest::newRow("utf-16 lone high surrogate")
            << QByteArray("\xFF\xFE\x3D\xD8\x41\x00", 6) << QString::fromUtf8("\uFFFDA")
            << int(TextCodec::Encoding::Utf16LE);
        QTest::newRow("utf-16 lone low surrogate at the end")
            << QByteArray("\xFE\xFF\x00\x41\xDE\x00", 6) << QString::fromUtf8("A\uFFFD")
            << int(TextCodec::Encoding::Utf16BE);
        QTest::newRow("utf-16 high surrogate at the end")
            << QByteArray("\xFF\xFE\x41\x00\x3D\xD8", 6) << QString::fromUtf8("A\uFFFD")
            << int(TextCodec::Encoding::Utf16LE);
        QTest::newRow("utf-16 surrogate pair") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6)
                                               << QString::fromUtf8("😀") << int(TextCodec::Encoding::Utf16LE);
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

    // A file reads as its bytes decode at once, although it is decoded piece by piece while read.
    void readFileDecodesAsDecode_data() { decode_data(); }
    void readFileDecodesAsDecode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, encoding);
        QTemporaryDir dir;
        const QString path = dir.filePath("text.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        const TextCodec::FileText read = TextCodec::readFile(path);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.text, text);
        QCOMPARE(int(read.encoding), encoding);
    }

    void encodeWritesUtf8WithoutBom() {
        const QString text = QString::fromUtf8("记录 1\r\n");
        const QByteArray bytes = TextCodec::encodeUtf8(text);
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes, text.toUtf8());
        QCOMPARE(TextCodec::decode(bytes).text, text);
    }

    // Big texts go through another path (memory advised for huge pages): the bytes and text must be
    // exactly Qt's, lone surrogates ("?") and invalid bytes (U+FFFD) included.
    void bigTextsConvertAsQtDoes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        const QString mixed = QString::fromUtf8("记录 12  é 😀\r\n").repeated(400000);
        QTest::newRow("mixed") << mixed << mixed.toUtf8();
        QTest::newRow("lone surrogate")
            << mixed + QChar(0xD800) + mixed << QByteArray("\xff\xc3(").repeated(2000000);
    }
    void bigTextsConvertAsQtDoes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TextCodec::encodeUtf8(text), text.toUtf8());
        QCOMPARE(TextCodec::decodeUtf8(bytes), QString::fromUtf8(bytes));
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

    // What is no regular file is refused before a byte is read: a pipe without a writer would block, a
    // device such as /dev/zero would never end.
    void readFileFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << "missing.txt" << FileErrorText::fromErrno(ENOENT);
        QTest::newRow("folder") << "." << FileErrorText::isFolder();
        QTest::newRow("pipe") << "fifo.txt" << BoundedFile::notRegularMessage();
        QTest::newRow("link to /dev/zero") << "zero.txt" << BoundedFile::notRegularMessage();
        QTest::newRow("beyond the limit") << "big.txt" << BoundedFile::tooLargeMessage(1024 * 1024);
    }
    void readFileFailures() {
        QFETCH(QString, name);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.txt")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.txt")));
        QFile big(dir.filePath("big.txt"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(1024 * 1024 + 1));
        big.close();
        const TextCodec::FileText read = TextCodec::readFile(dir.filePath(name), 1024 * 1024);
        QVERIFY(!read.ok);
        QVERIFY(read.text.isEmpty());
        QCOMPARE(read.error, error);
    }

    // Looking at a file's first bytes reads only them, and never blocks on a pipe or runs on a device.
    void startsWith_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::newRow("starts so") << "rich.rand" << true;
        QTest::newRow("other text") << "plain.rand" << false;
        QTest::newRow("shorter than the prefix") << "short.rand" << false;
        QTest::newRow("empty") << "empty.rand" << false;
        QTest::newRow("missing") << "missing.rand" << false;
        QTest::newRow("pipe") << "fifo.rand" << false;
        QTest::newRow("link to /dev/zero") << "zero.rand" << false;
        QTest::newRow("folder") << "folder.rand" << false;
    }
    void startsWith() {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        const auto write = [&](const char* file, QByteArray bytes) {
            QFile out(dir.filePath(file));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        };
        write("rich.rand", "{\\rtf1 x}");
        write("plain.rand", "7  8  {\\rtf");
        write("short.rand", "{\\rt");
        write("empty.rand", QByteArray());
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.rand")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.rand")));
        QVERIFY(QDir(dir.path()).mkdir("folder.rand"));
        QCOMPARE(BoundedFile::startsWith(dir.filePath(name), "{\\rtf"), expected);
    }

    // The file is decoded piece by piece (1 MiB pieces): a character cut by a piece boundary, and bytes
    // that are no UTF-8 only after the first piece or at the very end, read as the whole file would.
    void readFileAcrossPieces_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray filler((1 << 20) - 1, 'a');
        QTest::newRow("utf-8 character across pieces") << filler + QString::fromUtf8("中文").toUtf8();
        QTest::newRow("gbk after the first piece") << filler + QByteArray("\xD6\xD0\xCE\xC4");
        QTest::newRow("cut utf-8 at the end") << QByteArray("abc\xE4\xB8");
        QByteArray utf16("\xFF\xFE");
        for (int i = 0; i < (1 << 19) + 3; ++i)
            utf16 += i % 2 ? QByteArray("\x2D\x4E") : QByteArray("a\0", 2);
        QTest::newRow("utf-16 across pieces") << utf16;
    }
    void readFileAcrossPieces() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile file(dir.filePath("f.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        const TextCodec::FileText read = TextCodec::readFile(file.fileName());
        QVERIFY(read.ok);
        const TextCodec::Decoded whole = TextCodec::decode(bytes);
        QCOMPARE(int(read.encoding), int(whole.encoding));
        QCOMPARE(read.text.size(), whole.text.size());
        QVERIFY(read.text == whole.text);
    }
};

QTEST_GUILESS_MAIN(TestTextCodec)
#include "test_text_codec.moc"
