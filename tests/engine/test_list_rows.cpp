// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStringEncoder>
#include <QTest>

#include "common/RandomSource.h"
#include "engine/BasicGenerators.h"
#include "engine/ListItems.h"
#include "engine/ListRows.h"
#include "platform/TextCodec.h"

// The compact items of a lines file against the list form's own reading of the same text.
class TestListRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameItemsAsTheListForm_data() {
        // Each row holds raw file bytes. The rows cover every kind of line break, byte order
        // marks, GB18030-encoded text and repeated lines.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("every line break") << QByteArray("a\r\nb\nc\rd");
        QTest::newRow("final break") << QByteArray("a\nb\n");
        // CR followed by CR LF reads as a line break and then an empty line, which ends the items
        // after "a".
        QTest::newRow("CR CR LF is an empty line") << QByteArray("a\r\r\nb");
        QTest::newRow("empty line ends the items") << QByteArray("a\nb\n\nc");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("repeats") << QByteArray("dup\nx\ndup\ny\nx\ndup");
        QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF张三\r\n李四");
        QTest::newRow("UTF-16 BOM") << QByteArray("\xFF\xFE\x20\x5F\x09\x4E\x0A\x00\x4E\x67\x1B\x56", 12);
        QTest::newRow("GBK") << QByteArray(
            QStringEncoder("GB18030").encode(QStringLiteral("张三\n李四\n张三")));
        // A hundred lines cycle through 37 names and end every third line with CR LF, which gives
        // many repeats and mixed line breaks.
        QByteArray many;
        for (int k = 0; k < 100; ++k)
            many += "item" + QByteArray::number(k % 37) + (k % 3 == 0 ? "\r\n" : "\n");
        QTest::newRow("more items than a sample step, repeated") << many;
    }
    void sameItemsAsTheListForm() {
        QFETCH(QByteArray, bytes);
        // The expected items are the list form's reading: decode, split into rows, then cut at the
        // usable count.
        QStringList expected = ListItems::fromRows(TextCodec::decode(bytes).text);
        expected = expected.mid(0, ListItems::usableCount(expected));
        const std::shared_ptr<const ListRows> rows = ListRows::fromFileBytes(bytes);
        // The compact form must agree item by item. firstIndex(k) must equal the index of the
        // first occurrence of item k's text, and distinctCount must equal the size of the set of
        // items.
        QCOMPARE(rows->toList(), expected);
        QCOMPARE(rows->size(), expected.size());
        for (qsizetype k = 0; k < expected.size(); ++k) {
            QCOMPARE(rows->textAt(k), expected[k]);
            QCOMPARE(rows->firstIndex(k), std::uint32_t(expected.indexOf(expected[k])));
        }
        QCOMPARE(rows->distinctCount(),
                 std::uint64_t(QSet<QString>(expected.begin(), expected.end()).size()));

        // Drawn from either form, the same seed gives the same values and indexes.
        if (expected.isEmpty())
            return;
        ListGenerator listed(expected, int(expected.size()));
        ListRowsGenerator compact(rows);
        QCOMPARE(compact.distinctCount(), listed.distinctCount());
        // Two sources from the same seed text start in the same state. Each generator draws from
        // its own source, so equal results show that both forms use the randomness in the same
        // way.
        const auto a = ChaChaRandom::fromSeedText("seed");
        const auto b = ChaChaRandom::fromSeedText("seed");
        for (int k = 0; k < 200; ++k) {
            // drawIndex and draw are called in the same order on both sides, so the two sources
            // stay in step for all 200 rounds.
            QCOMPARE(compact.drawIndex(*b), listed.drawIndex(*a));
            QCOMPARE(compact.draw(*b), listed.draw(*a));
        }
    }
};

QTEST_GUILESS_MAIN(TestListRows)
#include "test_list_rows.moc"
