// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "processing/RecordHistogram.h"

Q_DECLARE_METATYPE(QList<HistogramBar>)

namespace {

QList<HistogramBar> barsOf(const QStringList& pairs) {
    QList<HistogramBar> out;
    for (const QString& pair : pairs) {
        const qsizetype cut = pair.lastIndexOf(u'=');
        out.append({pair.left(cut), pair.mid(cut + 1).toLongLong()});
    }
    return out;
}

QString sequence(int from, int to) {
    QString text;
    for (int i = from; i <= to; ++i)
        text += QString::number(i) + "  ";
    return text;
}

}  // namespace

// The bars of the statistics chart, from the record alone.
class TestRecordHistogram : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bars_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QList<HistogramBar>>("expected");
        QTest::newRow("few whole values: one bar each")
            << "3  1  3  2  3  " << true << barsOf({"1=1", "2=1", "3=3"});
        QTest::newRow("whole values in bins of a whole width")
            // 100 items: Sturges gives 8 bins; 100 values in bins of 13.
            << sequence(1, 100) << true
            << barsOf({"1–13=13", "14–26=13", "27–39=13", "40–52=13", "53–65=13", "66–78=13", "79–91=13",
                       "92–100=9"});
        QTest::newRow("bins widened until the last one is at least half full")
            // 2,000 items: Sturges gives 12 bins; bins of 9 would leave 100 alone in the last one.
            << sequence(1, 100).repeated(20) << true
            << barsOf({"1–10=200", "11–20=200", "21–30=200", "31–40=200", "41–50=200", "51–60=200",
                       "61–70=200", "71–80=200", "81–90=200", "91–100=200"});
        QTest::newRow("negative whole values")
            << "-2  -1  0  -2  " << true << barsOf({"-2=2", "-1=1", "0=1"});
        QTest::newRow("decimals over [min, max], the maximum in the last bin")
            << "0  0.5  1  0.25  " << true << barsOf({"0–0.333333=2", "0.333333–0.666667=1", "0.666667–1=1"});
        QTest::newRow("one decimal value") << "1.5  1.50  " << true << barsOf({"1.5=2"});
        QTest::newRow("words: most frequent first, ties by first appearance")
            << "b  a  c  a  b  a  " << false << barsOf({"a=3", "b=2", "c=1"});
        QTest::newRow("one word makes a record no numbers")
            << "1  2  x  2  " << false << barsOf({"2=2", "1=1", "x=1"});
        QTest::newRow("empty record") << "" << false << QList<HistogramBar>{};
    }
    void bars() {
        QFETCH(QString, record);
        QFETCH(bool, numeric);
        QFETCH(QList<HistogramBar>, expected);
        const Histogram fromText = RecordData::histogramOfRecord(record);
        QCOMPARE(fromText.numeric, numeric);
        QCOMPARE(fromText.bars, expected);
        // The bytes of zorvane-cli give the same bars.
        const QByteArray utf8 = record.toUtf8();
        const Histogram fromBytes = RecordData::histogram(std::string_view(utf8.constData(), utf8.size()));
        QCOMPARE(fromBytes.bars, expected);
    }

    // Only the 20 most frequent items get a bar; the rest are told in the text.
    void mostFrequentItemsAndText() {
        QString record;
        for (int i = 0; i < 25; ++i)
            record += QString(QChar(u'A' + i)).repeated(1) + "  " + (i < 3 ? "Z  " : "");
        const Histogram h = RecordData::histogramOfRecord(record);
        QCOMPARE(h.bars.size(), RecordData::kMaxItems);
        QCOMPARE(h.bars.first(), (HistogramBar{"Z", 3}));
        QCOMPARE(h.otherValues, 6);
        QCOMPARE(h.otherItems, 6);
        const QString text = RecordData::describe(h);
        QVERIFY(text.startsWith("统计图：出现次数最多的20项\nZ：3\nA：1\n"));
        QVERIFY(text.endsWith("\n其余6项共出现6次"));
    }

    // A record over lines counts the joined items, as the statistics lines do.
    void linesAreJoined() {
        QCOMPARE(RecordData::histogramOfRecord("a  b\r\nc  a  ").bars, barsOf({"a=2", "bc=1"}));
    }

    // Whole-number bins never overflow at the ends of the widest range; 6000 items make 14 bins.
    void binsAreBounded() {
        QString wide = "-9223372036854775807  9223372036854775807  ";
        const Histogram h = RecordData::histogramOfRecord(wide.repeated(3000));
        QCOMPARE(h.bars.size(), 14);
        QCOMPARE(h.bars.first().count, 3000);
        QCOMPARE(h.bars.last().count, 3000);
    }
};

QTEST_GUILESS_MAIN(TestRecordHistogram)
#include "test_record_histogram.moc"
