// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRandomGenerator>
#include <QTest>

#include "processing/RecordTextModel.h"

namespace {
// Every ASCII character one unit wide, every other character two (as a wide CJK glyph).
RecordTextModel::Widths unitWidths() {
    RecordTextModel::Widths widths;
    widths.ascii.fill(1);
    widths.other = [](char32_t) { return 2; };
    return widths;
}

RecordTextModel model(const QString& text, int wrap) {
    RecordTextModel m;
    m.setLayout(unitWidths(), wrap);
    m.setText(text);
    m.indexAll();
    return m;
}

QStringList rows(const RecordTextModel& m) {
    QStringList result;
    for (qsizetype r = 0; r < m.rowCount(); ++r)
        result.append(m.rowText(r).toString());
    return result;
}

QList<qsizetype> starts(const RecordTextModel& m) {
    QList<qsizetype> result;
    for (qsizetype r = 0; r < m.rowCount(); ++r)
        result.append(m.rowStart(r));
    return result;
}
}  // namespace

class TestRecordTextModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wrapsIntoRows_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wrap");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("empty") << "" << 10 << QStringList{""};
        QTest::newRow("fits") << "12  34  " << 10 << QStringList{"12  34  "};
        QTest::newRow("breaks after the item's spaces")
            << "123  456  789  " << 8 << QStringList{"123  456  ", "789  "};
        QTest::newRow("spaces hang past the edge") << "1234  5" << 4 << QStringList{"1234  ", "5"};
        QTest::newRow("a long run breaks hard") << "abcdefghij" << 4 << QStringList{"abcd", "efgh", "ij"};
        QTest::newRow("CR LF ends a row and is not shown")
            << "12  \r\n34  " << 10 << QStringList{"12  ", "34  "};
        QTest::newRow("final CR LF gives an empty last row") << "12\r\n" << 10 << QStringList{"12", ""};
        QTest::newRow("empty lines") << "\r\n\r\n" << 10 << QStringList{"", "", ""};
        QTest::newRow("lone CR and LF are characters") << "a\rb\nc" << 10 << QStringList{"a\rb\nc"};
        QTest::newRow("wide characters count their width") << "红黄蓝绿" << 5 << QStringList{"红黄", "蓝绿"};
        QTest::newRow("surrogate pair is never split")
            << "a\U0001F600b" << 2 << QStringList{"a", "\U0001F600", "b"};
        QTest::newRow("no wrap width: one row per line")
            << "1  2  3  \r\n4" << 0 << QStringList{"1  2  3  ", "4"};
    }
    void wrapsIntoRows() {
        QFETCH(QString, text);
        QFETCH(int, wrap);
        QFETCH(QStringList, rows);
        const RecordTextModel m = model(text, wrap);
        QCOMPARE(::rows(m), rows);
        QVERIFY(m.indexComplete());
        // Indexed in small slices, the rows are the same.
        RecordTextModel sliced(1);
        sliced.setLayout(unitWidths(), wrap);
        sliced.setText(text);
        while (!sliced.indexMore(1)) {
        }
        QCOMPARE(starts(sliced), starts(m));
    }

    void positionsAndCoordinates() {
        // Rows: "ab  " (0..4), "cd" then CR LF (4..8), "红x" (8..10).
        const RecordTextModel m = model(QString("ab  cd\r\n红x"), 4);
        QCOMPARE(rows(m), (QStringList{"ab  ", "cd", "红x"}));
        struct Case {
            qsizetype position, row;
            qint64 x;
        };
        for (const Case& c : {Case{0, 0, 0}, Case{3, 0, 3}, Case{4, 1, 0}, Case{6, 1, 2}, Case{8, 2, 0},
                              Case{9, 2, 2}, Case{10, 2, 3}}) {
            QCOMPARE(m.rowOf(c.position), c.row);
            QCOMPARE(m.xOf(c.position), c.x);
            QCOMPARE(m.positionAt(c.row, c.x), c.position);
        }
        // Right of a row's text: its end; right of a wrapped row: before its last character, so the click
        // stays on that row.
        QCOMPARE(m.positionAt(1, 99), qsizetype(6));
        QCOMPARE(m.positionAt(0, 99), qsizetype(3));
        // Half a character decides between its two sides.
        QCOMPARE(m.positionAt(2, 0), qsizetype(8));
        QCOMPARE(m.positionAt(2, 1), qsizetype(9));
    }

    void crLfIsOneBoundary() {
        const RecordTextModel m = model(QString("a\r\nb\U0001F600"), 0);
        QCOMPARE(m.boundary(2), qsizetype(1));  // between CR and LF
        QCOMPARE(m.nextBoundary(1), qsizetype(3));
        QCOMPARE(m.previousBoundary(3), qsizetype(1));
        QCOMPARE(m.boundary(5), qsizetype(4));  // inside the surrogate pair
        QCOMPARE(m.nextBoundary(4), qsizetype(6));
        QCOMPARE(m.previousBoundary(6), qsizetype(4));
        QCOMPARE(m.nextBoundary(6), qsizetype(6));
        QCOMPARE(m.previousBoundary(0), qsizetype(0));
    }

    void itemAroundPosition_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // "12  345\r\n67"
        QTest::newRow("inside") << 5 << 4 << 7;
        QTest::newRow("at its start") << 4 << 4 << 7;
        QTest::newRow("stops at the line break") << 7 << 4 << 7;
        QTest::newRow("after the line break") << 9 << 9 << 11;
        QTest::newRow("on a space: empty") << 3 << 3 << 3;
    }
    void itemAroundPosition() {
        QFETCH(int, position);
        QFETCH(int, start);
        QFETCH(int, end);
        const RecordTextModel m = model(QString("12  345\r\n67"), 0);
        const auto item = m.itemAt(position);
        QCOMPARE(item.first, qsizetype(start));
        QCOMPARE(item.second, qsizetype(end));
    }

    // Every edit leaves the rows that a fresh index of the new text gives: appends and chops at the end
    // (what placing results does), edits in the middle, line breaks made and split by an edit.
    void editsKeepTheIndex_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wrap");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        const QString items = QString("1  22  333  4444  55555  666666  7  88  999  ");
        QTest::newRow("append items") << items << 9 << int(items.size()) << 0 << "12  345  ";
        QTest::newRow("append to empty") << "" << 9 << 0 << 0 << items;
        QTest::newRow("chop two spaces") << items << 9 << int(items.size() - 2) << 2 << "";
        QTest::newRow("chop into the row above") << items << 9 << int(items.size() - 12) << 12 << "";
        QTest::newRow("narrower char lets the row above keep more") << "aaaa  bbbbbbbb" << 8 << 6 << 1 << "";
        QTest::newRow("insert in the middle") << items << 9 << 10 << 0 << "xxxxxxxx";
        QTest::newRow("remove in the middle") << items << 9 << 3 << 12 << "";
        QTest::newRow("insert a line break") << items << 9 << 14 << 0 << "\r\n";
        QTest::newRow("join CR and LF across the edit") << "ab\rcd  ef" << 9 << 3 << 0 << "\n";
        QTest::newRow("split CR LF") << "ab\r\ncd  ef" << 9 << 3 << 0 << "x";
        QTest::newRow("append LF after a final CR") << "12  34\r" << 9 << 7 << 0 << "\n";
        QTest::newRow("chop a final LF") << "12  34\r\n" << 9 << 7 << 1 << "";
        QTest::newRow("replace everything") << items << 9 << 0 << int(items.size()) << "z";
    }
    void editsKeepTheIndex() {
        QFETCH(QString, text);
        QFETCH(int, wrap);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        RecordTextModel m = model(text, wrap);
        m.replace(position, removed, inserted);
        m.indexAll();
        const QString expected = QString(text).replace(position, removed, inserted);
        QCOMPARE(m.text(), expected);
        QCOMPARE(starts(m), starts(model(expected, wrap)));
    }

    // Many random edits, each checked against the same edits on a plain string and a fresh index: the
    // rows meet the old ones again after an edit only where they truly are the same. Runs of typing at
    // one place (the gap stays, the shift of the rows after it piles up), jumps back and forth, and reads
    // in between (a row's text moves the gap out of the row, text() closes it, a copy of the text is
    // held while the next edit comes) check that the text and the rows stay exact whichever way.
    void randomEditsKeepTheIndex() {
        QRandomGenerator random(20261216);
        const QStringList pieces{QString("7  "), QString("123  "),       QString("\r\n"), QString("\r"),
                                 QString("\n"),  QString("abcdefghijk"), QString("红  "), QString(" ")};
        // A small edit budget leaves the index unfinished after most edits, as for a huge record.
        for (const auto& [wrap, budget] :
             {std::pair{0, 1 << 21}, {3, 1 << 21}, {7, 1 << 21}, {16, 1 << 21}, {7, 5}}) {
            RecordTextModel m(budget);
            m.setLayout(unitWidths(), wrap);
            QString expected;
            QString held;
            qsizetype caret = 0;
            for (int step = 0; step < 600; ++step) {
                const auto where =
                    QStringLiteral("wrap %1, budget %2, step %3: ").arg(wrap).arg(budget).arg(step);
                const qsizetype size = m.size();
                const int kind = random.bounded(8);
                if (kind < 3) {
                    // Typing: one piece at the caret, which follows it.
                    const QString piece = pieces[random.bounded(int(pieces.size()))];
                    caret = std::min(caret, size);
                    m.replace(caret, 0, piece);
                    expected.insert(caret, piece);
                    caret += piece.size();
                } else if (kind == 3) {
                    const qsizetype removed = std::min<qsizetype>(random.bounded(3), size);
                    m.chop(removed);
                    expected.chop(removed);
                } else {
                    const qsizetype position = size == 0 ? 0 : random.bounded(int(size + 1));
                    const qsizetype removed =
                        random.bounded(3) == 0 ? random.bounded(int(size - position + 1)) / 3 : 0;
                    QString inserted;
                    for (int k = random.bounded(4); k > 0; --k)
                        inserted += pieces[random.bounded(int(pieces.size()))];
                    m.replace(position, removed, inserted);
                    expected.replace(position, removed, inserted);
                    caret = position + inserted.size();
                }
                QCOMPARE(m.size(), expected.size());
                switch (random.bounded(4)) {
                    case 0:
                        held = m.text();  // shared until the next edit detaches it
                        break;
                    case 1:
                        if (m.rowCount() > 0)
                            (void)m.rowText(random.bounded(int(m.rowCount())));
                        break;
                    default:
                        break;
                }
                if (size > 0) {
                    const qsizetype from = random.bounded(int(m.size() + 1));
                    const qsizetype length = random.bounded(12);
                    if (m.mid(from, length) != expected.mid(from, length))
                        QFAIL(qPrintable(where + QStringLiteral("a slice differs")));
                    if (from < m.size() && m.at(from) != expected.at(from))
                        QFAIL(qPrintable(where + QStringLiteral("a character differs")));
                }
                m.indexAll();
                const RecordTextModel fresh = model(expected, wrap);
                if (starts(m) != starts(fresh) || rows(m) != rows(fresh))
                    QFAIL(qPrintable(where + QStringLiteral("rows differ")));
                if (random.bounded(8) == 0 && m.text() != expected)
                    QFAIL(qPrintable(where + QStringLiteral("the text differs")));
            }
            QCOMPARE(m.text(), expected);
        }
    }

    // What the view and the accessibility interface read without closing the gap.
    void readsAcrossTheGap() {
        RecordTextModel m = model(QStringLiteral("12  34\r\n56  78\r\n"), 0);
        m.replace(4, 0, u"ab");  // the gap now lies after "12  ab"
        QCOMPARE(m.mid(2, 6), QStringLiteral("  ab34"));
        QCOMPARE(m.at(5), QChar(u'b'));
        QCOMPARE(m.at(6), QChar(u'3'));
        QVERIFY(m.endsWith(u"78\r\n"));
        QVERIFY(!m.endsWith(u"77\r\n"));
        QCOMPARE(m.nextLineBreak(0), qsizetype(8));
        QCOMPARE(m.nextLineBreak(9), qsizetype(16));
        QCOMPARE(m.nextLineBreak(17), qsizetype(-1));
        QCOMPARE(m.rowText(0).toString(), QStringLiteral("12  ab34"));
        QCOMPARE(m.text(), QStringLiteral("12  ab34\r\n56  78\r\n"));
    }

    // The copy handed to a job keeps the text of its moment, and reading the model leaves it shared (a
    // search's result is taken only while the record is still the text it searched); the model's next
    // edits do not reach it.
    void sharedTextStaysAsItWas() {
        RecordTextModel m = model(QStringLiteral("1  2  3  "), 4);
        m.replace(3, 0, u"x");
        const QString job = m.text();
        (void)m.at(4);
        (void)m.mid(2, 3);
        (void)m.rowText(1);
        (void)m.itemAt(4);
        (void)m.xOf(5);
        QVERIFY(m.text().isSharedWith(job));
        m.replace(0, 1, u"yy");
        m.append(u"4  ");
        QCOMPARE(job, QStringLiteral("1  x2  3  "));
        QCOMPARE(m.text(), QStringLiteral("yy  x2  3  4  "));
        // An insertion in the middle of a shared text copies the text around the new room.
        const QString second = m.text();
        m.replace(5, 1, u"zz");
        m.replace(7, 0, u"w");
        QCOMPARE(second, QStringLiteral("yy  x2  3  4  "));
        QCOMPARE(m.text(), QStringLiteral("yy  xzzw  3  4  "));
    }

    void editWhileIndexingIsUnfinished() {
        QString text;
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("%1  ").arg(i);
        RecordTextModel m(100);
        m.setLayout(unitWidths(), 20);
        m.setText(text);
        QVERIFY(!m.indexComplete());
        m.indexMore(300);
        m.replace(40, 5, u"\r\n");
        m.append(u"end  ");
        m.indexAll();
        QCOMPARE(starts(m), starts(model(m.text(), 20)));
    }
};

QTEST_APPLESS_MAIN(TestRecordTextModel)
#include "test_record_text_model.moc"
