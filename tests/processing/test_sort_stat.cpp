// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCollator>
#include <QTest>
#include <algorithm>

#include "processing/RecordSort.h"
#include "processing/RecordStat.h"

using RecordData::SortKey;
Q_DECLARE_METATYPE(RecordData::SortKey)
Q_DECLARE_METATYPE(StatInfo)

namespace {
// Builds a statistics request for `way` with all six requests on. The rows show that way 1 reads
// items as numbers and way 2 as characters. They also show the field order after the way: total
// count, line count, minimum, maximum, average and sum.
StatInfo all(int way) {
    return {way, true, true, true, true, true, true};
}

// Where two long texts part, with a little of each from there.
QString firstDifference(const QString& actual, const QString& expected) {
    // `at` stops at the length of the common prefix, or at the shorter length if one text is a
    // prefix of the other. `from` backs off 20 characters so that each excerpt shows some context
    // before the split; for example, a difference at 50 prints 60 characters of each text from 30.
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const qsizetype from = std::max<qsizetype>(0, at - 20);
    return QStringLiteral("differs at %1: \"%2\" instead of \"%3\"")
        .arg(at)
        .arg(actual.mid(from, 60), expected.mid(from, 60));
}
}  // namespace

// Data-driven checks of RecordData's sorting and statistics, each compared with a result built
// independently in the test.
class TestSortStat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The Value key follows the default locale's collator, so every test starts from US English.
    // The tests that switch locale set it back to this.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A record is a run of items, each followed by two spaces, with "\r\n" between lines. The
    // expected result is written in the same layout.
    void sort_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<SortKey>("key");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QString>("sorted");
        QTest::newRow("by value") << "10  9  100  " << SortKey::Number << false << "9  10  100  ";
        // The characters key compares digits as text, so "100" sorts before "9".
        QTest::newRow("by characters") << "10  9  100  " << SortKey::Value << false << "10  100  9  ";
        // Case is ignored first and code units break the tie, so "A" (0x41) comes before "a"
        // (0x61).
        QTest::newRow("case ignored") << "b  A  a  " << SortKey::Value << false << "A  a  b  ";
        // The whole result in the canonical layout: the last item keeps its two spaces.
        QTest::newRow("descending") << "3  1  2  " << SortKey::Number << true << "3  2  1  ";
        QTest::newRow("decimals between wholes")
            << "2  1.5  1  -0.5  " << SortKey::Number << false << "-0.5  1  1.5  2  ";
        QTest::newRow("equal values keep their order")
            << "5  05  3  " << SortKey::Number << false << "3  5  05  ";
        // Under the number key, items that are not numbers follow all numbers and are ordered by
        // code units: "B" (0x42), then "a" (0x61), then "b" (0x62).
        QTest::newRow("non-numbers after the numbers, by code units")
            << "b  10  B  a  2  " << SortKey::Number << false << "2  10  B  a  b  ";
        // 10^21 lies outside the 64-bit range, so the comparison cannot rely on a 64-bit
        // conversion of the items.
        QTest::newRow("beyond 18 digits") << "1000000000000000000000  999999999999999999  " << SortKey::Number
                                          << false << "999999999999999999  1000000000000000000000  ";
        // Line breaks are removed before the record is split, so "1\r\n2" becomes the single item
        // "12".
        QTest::newRow("items across lines are joined first")
            << "3  1\r\n2  \r\n0  " << SortKey::Number << false << "0  3  12  ";
        QTest::newRow("lines become one") << "2  \r\n1  " << SortKey::Number << false << "1  2  ";
        // A record with no items comes back exactly as given, line break included.
        QTest::newRow("no item: unchanged") << "  \r\n  " << SortKey::Number << false << "  \r\n  ";
        QTest::newRow("empty") << "" << SortKey::Value << true << "";
        // Whole numbers are written back as they stand in the record, sign and zeros included.
        QTest::newRow("spellings of equal values kept")
            << "+5  -0  007  5  0  " << SortKey::Number << false << "-0  0  +5  5  007  ";
        QTest::newRow("spellings of equal values, descending")
            << "+5  -0  007  5  0  " << SortKey::Number << true << "007  5  +5  0  -0  ";
        // Values of both signs beyond 32 bits must keep their order.
        QTest::newRow("beyond 32 bits, both signs")
            << "12345678901  -1  -9876543210  4294967296  " << SortKey::Number << false
            << "-9876543210  -1  4294967296  12345678901  ";
        // The descending result is the exact reverse of the ascending one, even among equal
        // values. Ascending, "2" precedes "2.0" in record order; descending gives "2.0  2".
        QTest::newRow("descending with decimals and non-numbers")
            << "b  2  1.5  a  1  2.0  " << SortKey::Number << true << "b  a  2.0  2  1.5  1  ";
        // UTF-16 puts a character beyond U+FFFF (a surrogate pair) before U+FF71; UTF-8 bytes would not.
        QTest::newRow("non-numbers by UTF-16 code units")
            << QString::fromUtf8("\uFF71  \U0001F600  x  ") << SortKey::Number << false
            << QString::fromUtf8("x  \U0001F600  \uFF71  ");
        // Letters and digits: the first ten characters decide unless they are alike.
        QTest::newRow("long items alike in their first ten")
            << "abcdefghijZ  ABCDEFGHIJa  abcdefghij  abcdefghijA  " << SortKey::Value << false
            << "abcdefghij  ABCDEFGHIJa  abcdefghijA  abcdefghijZ  ";
        // Digits come before letters, and a shorter item comes before a longer item that begins
        // with it: "0", then "00", then "0000000001".
        QTest::newRow("digits, case and lengths") << "0000000001  b  B  0  00  9999999999  " << SortKey::Value
                                                  << false << "0  00  0000000001  9999999999  B  b  ";
        // This is the reverse of the ascending order "10  9  A  a  b".
        QTest::newRow("letters and digits, descending")
            << "b  A  10  a  9  " << SortKey::Value << true << "b  a  A  9  10  ";
    }
    // The sort runs through whichever of the two entry points the row's direction selects.
    void sort() {
        QFETCH(QString, record);
        QFETCH(SortKey, key);
        QFETCH(bool, descending);
        QFETCH(QString, sorted);
        QCOMPARE(
            descending ? RecordData::sortedDescending(record, key) : RecordData::sortedAscending(record, key),
            sorted);
    }

    // A big record is sorted on two threads: the same order as one stable sort by the key.
    void bigRecordSortsAsOneStableSort_data() {
        QTest::addColumn<SortKey>("key");
        QTest::addColumn<bool>("descending");
        QTest::newRow("number") << SortKey::Number << false;
        QTest::newRow("number, descending") << SortKey::Number << true;
        QTest::newRow("value") << SortKey::Value << false;
        QTest::newRow("value, descending") << SortKey::Value << true;
    }
    // The expected order comes from std::stable_sort over the same items, so equal keys must stay
    // in record order. Descending is that order reversed.
    void bigRecordSortsAsOneStableSort() {
        QFETCH(SortKey, key);
        QFETCH(bool, descending);
        // Equal values in several spellings (leading zeros) and lengths, many repeats.
        std::uint32_t state = 12345;
        QStringList items;
        for (int i = 0; i < 400000; ++i) {
            // A linear congruential step. It gives the same 400,000 items on every run.
            state = state * 1664525u + 1013904223u;
            const QString number = QString::number((state >> 8) % 50000);
            // About one item in seven gains a leading "0". Such an item equals its plain spelling
            // under toLongLong but sorts before it by code units.
            items.append(state % 7 == 0 ? QStringLiteral("0") + number : number);
        }
        // The record layout: each item followed by two spaces.
        const QString record = items.join(QStringLiteral("  ")) + QStringLiteral("  ");
        std::stable_sort(items.begin(), items.end(), [&](const QString& x, const QString& y) {
            if (key == SortKey::Number)
                return x.toLongLong() < y.toLongLong();
            return x.compare(y) < 0;  // digits alone: the collator's order is the code units'
        });
        if (descending)
            std::reverse(items.begin(), items.end());
        const QString sorted =
            descending ? RecordData::sortedDescending(record, key) : RecordData::sortedAscending(record, key);
        // Compared with QVERIFY because a failure message with two multi-megabyte texts would be
        // of no use.
        QVERIFY(sorted == items.join(QStringLiteral("  ")) + QStringLiteral("  "));
    }

    // Letters and digits alone are sorted without the collator: the order is the collator's all the same.
    void alphanumericSortMatchesTheCollator_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("Chinese") << "zh_CN";
        QTest::newRow("Danish: aa after z") << "da_DK";
        QTest::newRow("Czech: ch after h") << "cs_CZ";
    }
    void alphanumericSortMatchesTheCollator() {
        QFETCH(QString, locale);
        // The record sort reads the default locale, so the locale under test is set here before
        // sorting.
        QLocale::setDefault(QLocale(locale));
        const QStringList given{"b",  "A", "a", "aa", "Z",  "z9", "10", "9",
                                "ch", "h", "i", "C",  "Ab", "ab", "aB"};
        QStringList items = given;
        // The reference order: case-insensitive collation, with code units breaking ties. Stable
        // sorting keeps record order for items that are fully equal.
        QCollator collator{QLocale(locale)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(items.begin(), items.end(), [&](const QString& x, const QString& y) {
            const int cmp = collator.compare(x, y);
            return cmp != 0 ? cmp < 0 : x.compare(y) < 0;
        });
        QString record;
        for (const QString& item : given)
            record += item + "  ";
        QCOMPARE(RecordData::sortedAscending(record, SortKey::Value), items.join("  ") + "  ");
        // Restores the English default for the tests that follow. This runs only if the comparison
        // above passed.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Any other record is ordered by the locale's collator, then by UTF-16 code units, then by place in
    // the record, both ways; a big one is cut into parts that are sorted one by one on two threads.
    void collatorSortMatchesOneStableSort_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("items");
        // Mixes CJK, accented and decomposed Latin, full-width forms, emoji, digits and signs,
        // with some duplicates. Equal items must keep record order in both directions.
        const QStringList mixed{"中文",   "abc",        "ABC",  "Ábc",   "10",  "9", "中", "zhōng",   "😀",
                                "😀a",     "a😀",         "２",   "ａ",    "a",   "A", "é",  "e\u0301", "é",
                                "\uFF71", "\U0001F600", "行1",  "行10",  "行2", "ß", "ss", "a\uFEFF", "中文",
                                "汉字",   "漢字",       "Z",    "🎉🎉",    "Ω",   "ω", "ǅ",  "а",       "1.5",
                                "-3",     "#",          "日本", "日本語"};
        QTest::newRow("mixed, English") << "en_US" << mixed;
        QTest::newRow("mixed, Chinese") << "zh_CN" << mixed;
        QTest::newRow("mixed, Swedish") << "sv_SE" << mixed;
        QTest::newRow("one item") << "zh_CN" << QStringList{"中"};
        // These items are equal to the collator (case-insensitive) but differ in code units, so
        // the code-unit tie-break decides their order.
        QTest::newRow("equal to the collator only")
            << "zh_CN" << QStringList{"a", "A", "é", "e\u0301", "a", "É"};

        // About 120,000 items (several parts): Chinese, Latin, digits and emoji of one to six characters,
        // and runs of items the collator finds equal, so that equal items fall on the cuts between parts.
        QStringList big;
        std::uint32_t state = 2026;
        // The same linear congruential step as above. `next(n)` gives a value in [0, n) from bits
        // 8 and up of the state.
        const auto next = [&state](std::uint32_t below) {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) % below;
        };
        const QStringList alike{"a", "A", "中", "é", "e\u0301", "😀"};
        for (int i = 0; i < 120000; ++i) {
            // One item in four is picked from `alike`. This makes runs of collator-equal items,
            // some of which cross the cuts between parts.
            if (next(4) == 0) {
                big.append(alike[next(alike.size())]);
                continue;
            }
            QString item;
            // Each remaining item has one to six characters.
            const std::uint32_t length = 1 + next(6);
            for (std::uint32_t k = 0; k < length; ++k) {
                // Out of 12 kinds: 6 give a CJK ideograph from U+4E00 up, 3 a Latin letter of
                // random case, 2 a digit, and 1 an emoji.
                const std::uint32_t kind = next(12);
                if (kind < 6)
                    item += QChar(char16_t(0x4E00 + next(0x51A6)));
                else if (kind < 9)
                    item += QChar(char16_t((next(2) != 0 ? u'a' : u'A') + next(26)));
                else if (kind < 11)
                    item += QChar(char16_t(u'0' + next(10)));
                else {
                    // An emoji from U+1F600 up lies outside the BMP, so fromUcs4 writes it as a
                    // surrogate pair of two code units.
                    const char32_t emoji = 0x1F600 + next(0x50);
                    item += QString::fromUcs4(&emoji, 1);
                }
            }
            big.append(item);
        }
        QTest::newRow("big, Chinese") << "zh_CN" << big;
    }
    void collatorSortMatchesOneStableSort() {
        QFETCH(QString, locale);
        QFETCH(QStringList, items);
        QLocale::setDefault(QLocale(locale));
        // The record is built before `items` is sorted in place, so it keeps the generated order.
        const QString record = items.join("  ") + "  ";
        QCollator collator{QLocale(locale)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // The same reference ordering as in alphanumericSortMatchesTheCollator.
        std::stable_sort(items.begin(), items.end(), [&](const QString& x, const QString& y) {
            const int cmp = collator.compare(x, y);
            return cmp != 0 ? cmp < 0 : x.compare(y) < 0;
        });
        const QString ascending = items.join("  ") + "  ";
        // Descending is expected to be the exact reverse of ascending, ties included.
        std::reverse(items.begin(), items.end());
        const QString descending = items.join("  ") + "  ";
        const QString sortedUp = RecordData::sortedAscending(record, SortKey::Value);
        const QString sortedDown = RecordData::sortedDescending(record, SortKey::Value);
        // The default locale is restored before the checks. A failing QVERIFY2 returns from the
        // test and would otherwise leave the test's locale set for later tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(sortedUp == ascending, qPrintable(firstDifference(sortedUp, ascending)));
        QVERIFY2(sortedDown == descending, qPrintable(firstDifference(sortedDown, descending)));
    }

    // Each row gives a record, a request, and the exact list of result lines in order. Lines for
    // requests that are off, or that do not apply, are absent.
    void stat_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<StatInfo>("request");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("three lines of two")
            << "1  2  \r\n3  4  \r\n5  6  " << StatInfo{1, true, true, false, false, false, false}
            << QStringList{"总数量：6", "总行数：3"};
        // Equal values keep the first spelling met: "5" and "05" are equal, and "05" comes first,
        // so it is reported as the maximum.
        QTest::newRow("minimum and maximum as written, first of equals")
            << "05  3  5  " << StatInfo{1, false, false, true, true, false, false}
            << QStringList{"最小值：3", "最大值：05"};
        QTest::newRow("characters by code units")
            << "a  B  b  " << StatInfo{2, false, false, true, true, false, false}
            << QStringList{"最小值：B", "最大值：b"};
        QTest::newRow("average and sum") << "1  2  " << StatInfo{1, false, false, false, false, true, true}
                                         << QStringList{"平均数：1.5", "总和：3"};
        // The sum is exact in decimal: 0.3, not the binary floating-point value of 0.1 + 0.2.
        QTest::newRow("exact decimals") << "0.1  0.2  " << StatInfo{1, false, false, false, false, true, true}
                                        << QStringList{"平均数：0.15", "总和：0.3"};
        // 10 / 3 is printed to 15 significant digits.
        QTest::newRow("fifteen significant digits")
            << "10  0  0  " << StatInfo{1, false, false, false, false, true, false}
            << QStringList{"平均数：3.33333333333333"};
        // -2 / 3 rounds at the 15th digit to ...667 in magnitude.
        QTest::newRow("negative average rounds away from zero")
            << "-2  0  0  " << StatInfo{1, false, false, false, false, true, false}
            << QStringList{"平均数：-0.666666666666667"};
        // "x" and "y" count toward the total, but not toward minimum, maximum, average or sum. The
        // last line reports them.
        QTest::newRow("non-numbers left out and reported")
            << "x  4  y  2  " << all(1)
            << QStringList{"总数量：4", "总行数：1", "最小值：2",          "最大值：4",
                           "平均数：3", "总和：6",   "未计入的非数字项：2"};
        QTest::newRow("characters: no average or sum")
            << "b  a  " << all(2) << QStringList{"总数量：2", "总行数：1", "最小值：a", "最大值：b"};
        // With no items, only the two count lines appear: 0 items over 2 lines.
        QTest::newRow("no item: the count lines only")
            << "  \r\n  " << all(1) << QStringList{"总数量：0", "总行数：2"};
        // The exact sum 1999999999999999998, rounded to 15 significant digits, is
        // 2.00000000000000E18, which prints as "2E18".
        QTest::newRow("big sum beyond 64 bits")
            << "999999999999999999  999999999999999999  "
            << StatInfo{1, false, false, false, false, false, true} << QStringList{"总和：2E18"};
        QTest::newRow("characters by UTF-16 code units")
            << QString::fromUtf8("\uFF71  \U0001F600  x  ")
            << StatInfo{2, false, false, true, true, false, false}
            << QStringList{"最小值：x", QString::fromUtf8("最大值：\uFF71")};
        // Lines split only on "\r\n", so a lone "\r" or "\n" stays in its item. "1\n" (0x31) is
        // then below "2\r" (0x32).
        QTest::newRow("lone line break characters belong to items")
            << "2\r  \r\n1\n  " << StatInfo{2, true, true, true, true, false, false}
            << QStringList{"总数量：2", "总行数：2", "最小值：1\n", "最大值：2\r"};
        QTest::newRow("nothing asked")
            << "1  " << StatInfo{1, false, false, false, false, false, false} << QStringList{};
    }
    // A big record is counted in two halves at once: the first of equal items and the exact sum as in one
    // pass.
    void bigRecordStat() {
        // 7919 does not divide 700001, so k * 7919 % 700001 visits each value from 0 to 700000
        // exactly once. Their sum is 700000 * 700001 / 2 = 245000350000.
        constexpr qlonglong kValues = 700001;  // 0 … 700000 in a shuffled order, about 5 MB
        // A leading "+700000" equals the 700000 that comes later, so the maximum must keep this
        // first spelling. Adding it to the sum gives 245001050000.
        QString record = QStringLiteral("+700000  ");
        for (qlonglong k = 0; k < kValues; ++k)
            record += QString::number(k * 7919 % kValues) + QStringLiteral("  ");
        // "00" ties with the "0" placed at k = 0. "x" is the single non-number, which makes the
        // total 1 + 700001 + 2 = 700004.
        record += QStringLiteral("00  x  ");
        QCOMPARE(RecordData::statistics(record, StatInfo{1, true, true, true, true, false, true}),
                 (QStringList{"总数量：700004", "总行数：1", "最小值：0", "最大值：+700000",
                              "总和：245001050000", "未计入的非数字项：1"}));
        // As characters, "+" (0x2B) sorts below every digit, and "x" is above them all.
        QCOMPARE(RecordData::statistics(record, StatInfo{2, false, false, true, true, false, false}),
                 (QStringList{"最小值：+700000", "最大值：x"}));
        // A decimal number anywhere: the same sum, read in order.
        record += QStringLiteral("0.5  ");
        // One decimal item must not change how the large whole sum is added: 245001050000 + 0.5.
        QCOMPARE(RecordData::statistics(record, StatInfo{1, false, false, false, false, false, true}),
                 (QStringList{"总和：245001050000.5", "未计入的非数字项：1"}));
    }

    void stat() {
        QFETCH(QString, record);
        QFETCH(StatInfo, request);
        QFETCH(QStringList, lines);
        // The whole list is compared, so order, extra lines and missing lines all count.
        QCOMPARE(RecordData::statistics(record, request), lines);
    }
};

// A core application is enough here, since no widgets are created.
QTEST_GUILESS_MAIN(TestSortStat)
#include "test_sort_stat.moc"
