// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "common/TextItems.h"
#include "common/ValueList.h"

// Checks that TextItems::split keeps the empty parts between separators and that usableCount
// counts only the non-empty ones, and that ValueList treats two spaces as the item separator.
class TestTextItems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitAndCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("dot");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("usable");
        // The empty middle part stays in the split result but is not counted as usable.
        QTest::newRow("empty part in the middle") << "a,,b" << QChar(u',') << QStringList{"a", "", "b"} << 1;
        QTest::newRow("two items") << "a b" << QChar(u' ') << QStringList{"a", "b"} << 2;
        QTest::newRow("trailing separator") << "a b " << QChar(u' ') << QStringList{"a", "b", ""} << 2;
        QTest::newRow("double space") << "a  b" << QChar(u' ') << QStringList{"a", "", "b"} << 1;
        QTest::newRow("empty text") << "" << QChar(u' ') << QStringList{""} << 0;
    }
    void splitAndCount() {
        QFETCH(QString, text);
        QFETCH(QChar, dot);
        QFETCH(QStringList, parts);
        QFETCH(int, usable);
        const QStringList split = TextItems::split(text, dot);
        QCOMPARE(split, parts);
        QCOMPARE(TextItems::usableCount(split), usable);
    }

    void valueListDistinct() {
        // distinctJoined drops the repeated 3 and joins the rest with one space; values keeps "a
        // b" as one item because a single space does not separate items.
        QCOMPARE(ValueList::distinctJoined(QStringLiteral("3  9  3  ")), QStringLiteral("3 9"));
        QCOMPARE(ValueList::values(QStringLiteral("a b  c  ")), (QStringList{"a b", "c"}));
        QCOMPARE(ValueList::distinctJoined(QString()), QString());
    }
};

QTEST_APPLESS_MAIN(TestTextItems)
#include "test_text_items.moc"
