// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "processing/RecordSearch.h"
#include "processing/RecordSort.h"

using RecordData::RememberedSearch;
using RecordData::SearchOptions;

class TestSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void search_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("position");
        QTest::newRow("a whole item, not inside 12") << "12  1  21  " << 0 << 0 << "1" << true << false << 4;
        QTest::newRow("from the selection's end") << "1  2  1  " << 0 << 1 << "1" << true << false << 6;
        QTest::newRow("at the start of a line") << "5  \r\n7  " << 0 << 0 << "7" << true << false << 5;
        QTest::newRow("line break without spaces") << "5\r\n7  " << 0 << 0 << "7" << true << false << 3;
        QTest::newRow("the last item of a record") << "1  2" << 0 << 0 << "2" << true << false << -1;
        QTest::newRow("a-z folded") << "A  " << 0 << 0 << "a" << true << false << 0;
        QTest::newRow("case-sensitive") << "A  " << 0 << 0 << "a" << true << true << -1;
        QTest::newRow("only a-z folded") << "Ä  " << 0 << 0 << "ä" << true << false << -1;
        QTest::newRow("backward from the start") << "1  1  " << 0 << 0 << "1" << false << false << -1;
        QTest::newRow("backward: last before the selection")
            << "1  2  1  2  " << 9 << 10 << "1" << false << false << 6;
        // Occurrences are taken left to right without overlap: of two neighbours only the first counts.
        QTest::newRow("backward without overlap") << "1  1  2  " << 6 << 6 << "1" << false << false << 0;
        QTest::newRow("backward across a line") << "3  \r\n3  " << 9 << 9 << "3" << false << false << 5;
    }
    void search() {
        QFETCH(QString, record);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionEnd);
        QFETCH(QString, text);
        QFETCH(bool, forward);
        QFETCH(bool, caseSensitive);
        QFETCH(int, position);
        QCOMPARE(RecordData::find(record, selectionStart, selectionEnd, text, {forward, caseSensitive}),
                 qsizetype(position));
    }

    // The sorted record keeps two spaces after its last item, so that item is found (the sort of old
    // left one space).
    void lastItemOfASortedRecordIsFound() {
        const QString sorted =
            RecordData::sortedAscending(QStringLiteral("3  1  2  "), RecordData::SortKey::Number);
        QCOMPARE(RecordData::find(sorted, 0, 0, QStringLiteral("3"), {}), qsizetype(6));
    }

    // "查找下一个(&N)": the next find from the selection, and after the last one a wrap-around to the
    // same first item again.
    void findNextWrapsAround() {
        const QString record = QStringLiteral("12  1  21  ");
        RememberedSearch search;
        search.start(QStringLiteral("1"), {}, true, 0);
        RememberedSearch::Outcome found = search.next(record, {0, 0});
        QVERIFY(found.found);
        QCOMPARE(found.selection.start, qsizetype(4));
        found = search.next(record, found.selection);  // F4: wraps and finds it again
        QVERIFY(found.found);
        QVERIFY(found.caretMoved);
        QCOMPARE(found.selection.start, qsizetype(4));
        QCOMPARE(found.selection.end, qsizetype(5));
    }

    void wrapReturnsToTheRememberedCaret() {
        const QString record = QStringLiteral("1  2  1  2  ");
        RememberedSearch search;
        search.start(QStringLiteral("2"), {}, false, 4);
        RememberedSearch::Outcome found = search.next(record, {4, 4});
        QCOMPARE(found.selection.start, qsizetype(9));
        found = search.next(record, found.selection);  // nothing after: back to position 4, found again
        QVERIFY(found.found);
        QCOMPARE(found.selection.start, qsizetype(9));
    }

    void notFoundWithoutEarlierFind() {
        RememberedSearch search;
        search.start(QStringLiteral("a"), {true, true}, true, 0);
        const RememberedSearch::Outcome outcome = search.next(QStringLiteral("A  "), {0, 0});
        QVERIFY(!outcome.found);
        QVERIFY(!outcome.caretMoved);
        QCOMPARE(RecordData::notFoundMessage(QStringLiteral("a")), QString("找不到随机数\"a\"！"));
    }

    // F4 before any search: nothing remembered, the not-found message with an empty text.
    void findNextBeforeAnySearch() {
        RememberedSearch search;
        QVERIFY(!search.next(QStringLiteral("1  "), {0, 0}).found);
        QCOMPARE(RecordData::notFoundMessage(search.text()), QString("找不到随机数\"\"！"));
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "test_search.moc"
