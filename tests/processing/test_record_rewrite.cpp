// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCryptographicHash>
#include <QSet>
#include <QTest>

#include "processing/RecordRewrite.h"
#include "processing/RecordText.h"

namespace {
// Returns the MD5 digest of the raw bytes as 32 lower-case hex digits. The test uses it to build
// the expected digest for rows whose value is not written out literally.
QString md5Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
}  // namespace

class TestRecordRewrite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void delRepeat_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("expected");
        // The CR LF is removed before items are compared. Each item keeps the place where it first
        // appeared, so the second "1" is dropped and "3" follows "2". The result is written in
        // canonical form, as one line.
        QTest::newRow("two lines, first seen order") << "1  2  \r\n1  3  "
                                                     << "1  2  3  ";
        // Items are compared with case kept, so "A" and "a" are two different items.
        QTest::newRow("letter case differs") << "A  a  A  "
                                             << "A  a  ";
        QTest::newRow("empty stays empty") << ""
                                           << "";
        // A record that holds no item comes back empty, not as its original spaces and breaks.
        QTest::newRow("only spaces and breaks") << "  \r\n "
                                                << "";
        QTest::newRow("begins with a space, three spaces") << " 1   1  2"
                                                           << "1  2  ";
        // Items are compared as whole items. "1" and "12" are different even though one is a
        // prefix of the other.
        QTest::newRow("prefix is another item") << "12  1  123  1  12"
                                                << "12  1  123  ";
        QTest::newRow("tab and lone CR inside items") << "a\tb  a\rb  a\tb  "
                                                      << "a\tb  a\rb  ";
        // Removing the CR LF joins "12" and "3" into "123". That item then matches the next one,
        // and the later copy is dropped.
        QTest::newRow("line without trailing spaces runs on") << "12\r\n3  123  "
                                                              << "123  ";
        QTest::newRow("Chinese items") << "红  黄  红  "
                                       << "红  黄  ";
        // U+4E20's low byte is that of a space: no item end inside it (a record without CR is worked
        // on as UTF-16).
        QTest::newRow("a unit ending in byte 0x20") << "a丠  a  a丠  丠a  a  "
                                                    << "a丠  a  丠a  ";
        QTest::newRow("characters beyond the BMP") << "😀  😀1  😀  1😀  "
                                                   << "😀  😀1  1😀  ";
    }
    void delRepeat() {
        QFETCH(QString, record);
        QFETCH(QString, expected);
        QCOMPARE(RecordRewrite::withoutDuplicates(record), expected);
    }

    // Enough distinct items that the item set grows several times; compared with a plain set. With line
    // breaks the record is joined as UTF-8, on one line it is worked on as UTF-16.
    void delRepeatManyItems_data() {
        QTest::addColumn<bool>("lineBreaks");
        QTest::newRow("lines") << true;
        QTest::newRow("one line") << false;
    }
    void delRepeatManyItems() {
        QFETCH(bool, lineBreaks);
        QString record;
        QStringList expected;
        QSet<QString> seen;
        // 7919 shares no factor with 45000, so indexes 0 to 44999 give 45000 distinct numbers.
        // Index i and index i+45000 give the same number. Because 45000 is a multiple of 3, they
        // also get the same suffix. The last 15000 appends are therefore exact repeats, and the
        // expected list holds 45000 items.
        for (int i = 0; i < 60000; ++i) {
            const QString item =
                QString::number((i * 7919) % 45000) + (i % 3 == 0 ? QStringLiteral("丠") : QString());
            RecordText::appendItem(record, item);
            // In the "lines" row a CR LF follows every thousandth item, which adds 60 breaks in
            // all.
            if (lineBreaks && i % 1000 == 999)
                record.append(RecordText::kLineBreak);
            if (!seen.contains(item)) {
                seen.insert(item);
                expected.append(item);
            }
        }
        // canonical() joins the first-seen items with two spaces and puts two more after the last
        // item.
        QCOMPARE(RecordRewrite::withoutDuplicates(record), RecordText::canonical(expected));
    }

    void addNewline_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<quint64>("perLine");
        QTest::addColumn<QString>("expected");
        // A break follows every second item. No break is written after the last item or after a
        // full final line.
        QTest::newRow("2 per line, five items")
            << "1  2  3  4  5  " << quint64(2) << "1  2  \r\n3  4  \r\n5  ";
        QTest::newRow("N divides the count: no break at the end")
            << "1  2  3  4  " << quint64(2) << "1  2  \r\n3  4  ";
        QTest::newRow("N larger than the count") << "1  2  \r\n3  " << quint64(9) << "1  2  3  ";
        // A count of 0 writes no break, so the existing breaks are removed and one line remains.
        QTest::newRow("N = 0 keeps one line") << "1  2  \r\n3  4  " << quint64(0) << "1  2  3  4  ";
        QTest::newRow("empty record unchanged") << "" << quint64(1) << "";
        // Unlike withoutDuplicates, a record with no item is returned exactly as it was, spaces
        // and breaks included.
        QTest::newRow("no item: unchanged") << "  \r\n " << quint64(1) << "  \r\n ";
        // Once the record holds an item, the output is rebuilt in canonical spacing. The leading
        // space and the run of three spaces are dropped.
        QTest::newRow("begins with a space, three spaces") << " a   b" << quint64(1) << "a  \r\nb  ";
    }
    void addNewline() {
        QFETCH(QString, record);
        QFETCH(quint64, perLine);
        QFETCH(QString, expected);
        QCOMPARE(RecordRewrite::addNewline(record, perLine), expected);
    }

    void delNewline_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lines ending in two spaces") << "1  2  \r\n3  \r\n4  "
                                                    << "1  2  3  4  ";
        // Only the CR LF pairs are removed. Leading and inner spaces stay, and "2" and "3" run
        // together.
        QTest::newRow("spacing otherwise kept") << " 1   2\r\n3"
                                                << " 1   23";
        QTest::newRow("lone CR and LF stay") << "a\rb\nc"
                                             << "a\rb\nc";
        QTest::newRow("empty") << ""
                               << "";
    }
    void delNewline() {
        QFETCH(QString, record);
        QFETCH(QString, expected);
        QCOMPARE(RecordRewrite::delNewline(record), expected);
    }

    void convertToMd5_data() {
        const QString abc32 = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("expected");
        QTest::newRow("RFC 1321 abc, 32 lower") << "abc  " << 32 << false << abc32 + "  ";
        // The 16-digit form is characters 8 to 23 of the 32-digit digest, in upper case here.
        QTest::newRow("16 upper: the middle half")
            << "abc  " << 16 << true << abc32.mid(8, 16).toUpper() + "  ";
        QTest::newRow("empty") << "" << 32 << false << "";
        QTest::newRow("two lines keep two lines")
            << "abc  \r\nabc  " << 32 << false << abc32 + "  \r\n" + abc32 + "  ";
        // The middle line has no item and produces nothing. The final "abc" has no trailing
        // spaces, but its digest still gets two.
        QTest::newRow("a line without items writes nothing")
            << "abc  \r\n  \r\nabc" << 32 << false << abc32 + "  \r\n" + abc32 + "  ";
        QTest::newRow("begins with a space, three spaces")
            << " abc   abc" << 32 << false << abc32 + "  " + abc32 + "  ";
        // The expected digest is computed by md5Hex over the literal's bytes and compared with the
        // digest of the record's item.
        QTest::newRow("non-ASCII hashed as UTF-8") << "红  " << 32 << false << md5Hex("红") + "  ";
    }
    void convertToMd5() {
        QFETCH(QString, record);
        QFETCH(int, digits);
        QFETCH(bool, upper);
        QFETCH(QString, expected);
        QCOMPARE(RecordRewrite::convertToMd5(record, {digits, upper}), expected);
    }

    // Two different Chinese items of the same length must not share a digest.
    void md5KeepsChineseItemsApart() {
        // The result is an optional-like value and is dereferenced here because no stop token is
        // given. joinedItems then splits the digests back into items.
        const QString digests = *RecordRewrite::convertToMd5(QStringLiteral("红色  黄色  "), {32, false});
        const QStringList parts = RecordText::joinedItems(digests);
        QCOMPARE(parts.size(), 2);
        QVERIFY(parts[0] != parts[1]);
    }

    void stopRequested() {
        std::stop_source stop;
        stop.request_stop();
        QString record;
        for (int i = 0; i < 40000; ++i)
            RecordText::appendItem(record, QString::number(i));
        // The stop is requested before any call, so each rewrite must give up and return no value.
        // An empty value reads as false.
        QVERIFY(!RecordRewrite::withoutDuplicates(record, stop.get_token()));
        QVERIFY(!RecordRewrite::addNewline(record, 3, stop.get_token()));
        QVERIFY(!RecordRewrite::convertToMd5(record, {}, stop.get_token()));
    }

    // With a sink the output goes out in blocks, and a long unchanged stretch is handed over as it is.
    void outputInBlocks() {
        std::string written;
        int calls = 0;
        RecordOutput out([&](std::string_view block) {
            written.append(block);
            ++calls;
            return true;
        });
        // 3 << 20 is 3145728 bytes of 'x'.
        const std::string big(3 << 20, 'x');
        out.append("a");
        out.append(big);
        out.append('b');
        QVERIFY(out.finish());
        QCOMPARE(written.size(), big.size() + 2);
        // The test expects three sink calls. The pending "a" goes out before the big block is
        // passed on whole, and "b" is sent at finish(). text() is then empty because everything
        // went to the sink.
        QCOMPARE(calls, 3);
        QVERIFY(out.text().empty());

        RecordOutput failing([](std::string_view) { return false; });
        failing.append(big);
        // A sink that returns false makes finish() report failure.
        QVERIFY(!failing.finish());
    }

    void newLineCount_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<quint64>("count");
        QTest::newRow("empty") << "" << true << quint64(0);
        QTest::newRow("exactly 0") << "0" << true << quint64(0);
        // Only an empty field or exactly "0" is refused. "00" passes the check even though its
        // count is 0.
        QTest::newRow("00 is 0, accepted") << "00" << false << quint64(0);
        QTest::newRow("12") << "12" << false << quint64(12);
        // A value past the range of quint64 gives its maximum instead of wrapping.
        QTest::newRow("beyond the range saturates")
            << "99999999999999999999999" << false << std::numeric_limits<quint64>::max();
    }
    void newLineCount() {
        QFETCH(QString, field);
        QFETCH(bool, refused);
        QFETCH(quint64, count);
        // The alert is a fixed message for refused fields and an empty string for accepted ones.
        QCOMPARE(RecordRewrite::newLineCountAlert(field),
                 refused ? QStringLiteral("隔行的随机数记录数量不能为空或为0！") : QString());
        QCOMPARE(RecordRewrite::newLineCount(field), count);
    }
};

QTEST_APPLESS_MAIN(TestRecordRewrite)
#include "test_record_rewrite.moc"
