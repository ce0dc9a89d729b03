// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "processing/RecordText.h"

namespace {
// Copies each view into an owned QString, so the results can be compared with QStringList
// literals.
QStringList strings(const QList<QStringView>& views) {
    QStringList result;
    for (const QStringView view : views)
        result.append(view.toString());
    return result;
}
}  // namespace

class TestRecordText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemsOfJoinedRecord_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("canonical, two lines") << "1  2  \r\n1  3  " << QStringList{"1", "2", "1", "3"};
        QTest::newRow("begins with a space") << " 1  2  " << QStringList{"1", "2"};
        QTest::newRow("three spaces in a row") << "1   2" << QStringList{"1", "2"};
        // The CR LF is removed without putting spaces in its place, so "12" and "34" merge into
        // one item.
        QTest::newRow("line without trailing spaces runs on") << "12\r\n34  " << QStringList{"1234"};
        QTest::newRow("tab belongs to the item") << "a\tb  c" << QStringList{"a\tb", "c"};
        QTest::newRow("lone CR and lone LF belong to items") << "a\rb  c\nd  " << QStringList{"a\rb", "c\nd"};
        // Only the CR LF at positions 2 and 3 is removed. This leaves "a", CR, LF, "b", and that
        // new pair is not removed again, so it stays inside the single item.
        QTest::newRow("CR CR LF LF: one pass leaves a new pair") << "a\r\r\n\nb" << QStringList{"a\r\nb"};
        QTest::newRow("only spaces and breaks") << "  \r\n   " << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("non-ASCII") << "红  黄蓝  " << QStringList{"红", "黄蓝"};
    }
    void itemsOfJoinedRecord() {
        QFETCH(QString, record);
        QFETCH(QStringList, items);
        QCOMPARE(RecordText::joinedItems(record), items);
        // canonical() must give the items joined by two spaces plus two trailing spaces. An empty
        // list gives an empty string.
        QCOMPARE(RecordText::canonical(items),
                 items.isEmpty() ? QString() : items.join(QStringLiteral("  ")) + QStringLiteral("  "));
    }

    void joinedAndLines() {
        const QString record = QStringLiteral("1  2  \r\n3  \r\n\r\n4");
        QCOMPARE(RecordText::joined(record), QStringLiteral("1  2  3  4"));
        // Lines split only at CR LF. The two adjacent breaks give an empty line, and the final
        // line keeps its text without a break.
        QCOMPARE(strings(RecordText::lines(record)), (QStringList{"1  2  ", "3  ", "", "4"}));
        QCOMPARE(RecordText::lineCount(record), 4);
        // An empty record still counts as one line.
        QCOMPARE(RecordText::lineCount(u""), 1);
        QCOMPARE(strings(RecordText::lines(u"a\rb\nc")), QStringList{"a\rb\nc"});
        // On one line, both the leading single space and the run of three spaces separate items.
        // The tab stays inside "b\tc".
        QCOMPARE(strings(RecordText::items(u" a   b\tc  ")), (QStringList{"a", "b\tc"}));
    }

    void bytesScanTheSameAsCodeUnits() {
        const QString record = QStringLiteral(" 红  1\t2   \r\n蓝\r  ");
        QByteArray bytes = record.toUtf8();
        // joinInPlace rewrites the UTF-8 bytes in place and returns the new length. The array is
        // truncated to that length before it is scanned.
        bytes.resize(
            static_cast<qsizetype>(RecordText::joinInPlace(bytes.data(), static_cast<size_t>(bytes.size()))));
        QStringList fromBytes;
        RecordText::forEachItem(
            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
            [&](std::string_view item) {
                fromBytes.append(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
            });
        // Scanning the UTF-8 bytes must give the same items as the QString path. "蓝\r" keeps its
        // lone CR.
        QCOMPARE(fromBytes, RecordText::joinedItems(record));
        QCOMPARE(fromBytes, (QStringList{"红", "1\t2", "蓝\r"}));
    }

    void editorConversions() {
        // Both LF and U+2029, the paragraph separator, become CR LF.
        QCOMPARE(RecordText::fromEditor(u"1  \n2  \u2029"
                                        "3"),
                 QStringLiteral("1  \r\n2  \r\n3"));
        // CR LF becomes LF for the editor, and a lone CR is kept.
        QCOMPARE(RecordText::toEditor(u"1  \r\n2\r3"), QStringLiteral("1  \n2\r3"));
        QCOMPARE(RecordText::fromCrLfOrLf(u"1\n2\r\n3\r4"), QStringLiteral("1\r\n2\r\n3\r4"));
        // A lone LF gains a CR. The CR LF that follows a lone CR is left as it was, and a second
        // CR is not added.
        QCOMPARE(RecordText::fromCrLfOrLf(u"\nx\r\r\n\n"), QStringLiteral("\r\nx\r\r\n\r\n"));
        QCOMPARE(RecordText::fromCrLfOrLf(u"no break"), QStringLiteral("no break"));
    }

    void positionsCountALineBreakAsTwo_data() {
        QTest::addColumn<qsizetype>("recordPosition");
        QTest::addColumn<qsizetype>("editorPosition");
        // "ab\r\ncd": a0 b1 CR2 LF3 c4 d5; in the editor a0 b1 break2 c3 d4.
        QTest::newRow("start") << qsizetype(0) << qsizetype(0);
        QTest::newRow("before the break") << qsizetype(2) << qsizetype(2);
        // Record position 4 comes after CR and LF, which count as one break in the editor, so it
        // maps to 3. The end maps from 6 to 5 in the same way.
        QTest::newRow("after the break") << qsizetype(4) << qsizetype(3);
        QTest::newRow("end") << qsizetype(6) << qsizetype(5);
    }
    void positionsCountALineBreakAsTwo() {
        QFETCH(qsizetype, recordPosition);
        QFETCH(qsizetype, editorPosition);
        const QString record = QStringLiteral("ab\r\ncd");
        QCOMPARE(RecordText::editorPosition(record, recordPosition), editorPosition);
        QCOMPARE(RecordText::recordPosition(record, editorPosition), recordPosition);
    }

    void chopFinalLineBreak() {
        QString text = QStringLiteral("1  \r\n\r\n");
        // Only one trailing CR LF is removed, so the earlier break remains. A text without a final
        // break is left unchanged.
        RecordText::chopFinalLineBreak(text);
        QCOMPARE(text, QStringLiteral("1  \r\n"));
        text = QStringLiteral("1  ");
        RecordText::chopFinalLineBreak(text);
        QCOMPARE(text, QStringLiteral("1  "));
    }
};

QTEST_APPLESS_MAIN(TestRecordText)
#include "test_record_text.moc"
