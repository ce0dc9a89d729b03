// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "processing/DataOperations.h"

using DataCondition::FilterKind;
using DataCondition::KeyRule;
using DataCondition::ReplaceForm;

// Declaring the enums as metatypes lets them be used as QTest data columns.
Q_DECLARE_METATYPE(DataCondition::FilterKind)
Q_DECLARE_METATYPE(DataCondition::ReplaceForm)
Q_DECLARE_METATYPE(DataCondition::KeyRule)

class TestDataOperations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replace_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<ReplaceForm>("form");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("expected");  // the new record, or the alert
        // Items are separated by runs of spaces; with all false, only the first matching item is
        // replaced.
        QTest::newRow("one item, first") << "1  2  3  2  " << ReplaceForm::One << "2"
                                         << "9" << false << "1  9  3  2  ";
        QTest::newRow("one item, all") << "1  2  3  2  " << ReplaceForm::One << "2"
                                       << "9" << true << "1  9  3  9  ";
        // Lines are split at CR LF, and an item at the start of a line is matched like any other.
        QTest::newRow("second line starts with the item") << "1  2  \r\n2  3  " << ReplaceForm::One << "2"
                                                          << "x" << true << "1  x  \r\nx  3  ";
        // Only the item's characters change, so the leading space and the three spaces between
        // items stay even when the new text is longer.
        QTest::newRow("spacing kept as it was") << " 2   2\r\n2" << ReplaceForm::One << "2"
                                                << "xy" << true << " xy   xy\r\nxy";
        QTest::newRow("no match: unchanged") << "1   2" << ReplaceForm::One << "3"
                                             << "x" << true << "1   2";
        // Items are matched whole, so "12" and "21", which contain "1", stay.
        QTest::newRow("whole items only") << "12  1  21  " << ReplaceForm::One << "1"
                                          << "x" << true << "12  x  21  ";
        // The range is inclusive: 2 and 5 become empty text while their spaces stay, which leaves
        // six spaces between "1" and "6".
        QTest::newRow("range, empty replacement") << "1  2  5  6  " << ReplaceForm::Range << "2 5"
                                                  << "" << true << "1      6  ";
        // With all false, the first item in range is the 3 on the second line; 7 lies outside [3,
        // 5].
        QTest::newRow("range, first only, across lines") << "1  7  \r\n3  4  " << ReplaceForm::Range << "3 5"
                                                         << "x" << false << "1  7  \r\nx  4  ";
        // 0.30 equals the bound 0.3 and is replaced, while 0.31 is just above it; "abc" is not a
        // number and stays.
        QTest::newRow("range, exact decimals, non-numbers stay")
            << "0.1  0.2  0.30  0.31  abc  " << ReplaceForm::Range << "0.1 0.3"
            << "X" << true << "X  X  X  0.31  abc  ";
        // Bad range conditions give an alert and no text; a missing maximum and a missing space
        // give the same alert.
        QTest::newRow("range min above max") << "1  2  " << ReplaceForm::Range << "5 2"
                                             << "x" << true << "替换内容的最小值不可大于最大值！";
        QTest::newRow("range without max") << "1  2  " << ReplaceForm::Range << "5 "
                                           << "x" << true << "替换内容的最小值和最大值均不能为空！";
        QTest::newRow("range without space") << "1  2  " << ReplaceForm::Range << "5"
                                             << "x" << true << "替换内容的最小值和最大值均不能为空！";
        QTest::newRow("range not numbers") << "1  2  " << ReplaceForm::Range << "a 5"
                                           << "x" << true << "替换内容的最小值和最大值必须是数值！";
        QTest::newRow("list, all") << "1  2  3  4  " << ReplaceForm::List << "1 3"
                                   << "9" << true << "9  2  9  4  ";
        // Two spaces in the list condition still split it into 1 and 3; with all false, the first
        // match in the record is the leading 3.
        QTest::newRow("list, first") << "3  1  3  " << ReplaceForm::List << "1  3"
                                     << "9" << false << "9  1  3  ";
        // An empty record gives empty text, not an alert.
        QTest::newRow("empty record") << "" << ReplaceForm::List << "1"
                                      << "9" << true << "";
    }
    void replace() {
        QFETCH(QString, record);
        QFETCH(ReplaceForm, form);
        QFETCH(QString, condition);
        QFETCH(QString, to);
        QFETCH(bool, all);
        QFETCH(QString, expected);
        const DataOperations::Outcome outcome = DataOperations::replace(record, form, condition, to, all);
        // The Outcome carries either new text or an alert, and the row's expected column holds
        // whichever one applies.
        QCOMPARE(outcome.text ? *outcome.text : outcome.alert, expected);
        // Exactly one is present: text when there is no alert, no text when there is one.
        QVERIFY(outcome.text.has_value() == outcome.alert.isEmpty());
    }

    void filter_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<FilterKind>("kind");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("expected");
        // Between is inclusive at both ends, and kept items are written back each followed by two
        // spaces.
        QTest::newRow("between") << "5  10  15  25  " << FilterKind::Between << "10 20" << false
                                 << "10  15  ";
        QTest::newRow("between, removed")
            << "5  10  15  25  " << FilterKind::Between << "10 20" << true << "5  25  ";
        QTest::newRow("between min above max")
            << "1  " << FilterKind::Between << "20 10" << false << "筛选条件的最小值不可大于最大值！";
        QTest::newRow("between without max")
            << "1  " << FilterKind::Between << "20" << false << "筛选条件的最小值和最大值均不能为空！";
        // Equal compares text, so "07" does not match "7" even though it has the same value.
        QTest::newRow("equal is text equality")
            << "7  17  77  07  " << FilterKind::Equal << "7" << false << "7  ";
        // A line whose items are all dropped still keeps its CR LF, so the line count stays.
        QTest::newRow("first line loses all")
            << "1  \r\n7  " << FilterKind::Equal << "7" << false << "\r\n7  ";
        QTest::newRow("last line loses all")
            << "7  \r\n1  " << FilterKind::Equal << "7" << false << "7  \r\n";
        // A line that has no items at all is left out with its line break, and the last "7" gets
        // its two spaces.
        QTest::newRow("lines without items write nothing")
            << "7  \r\n  \r\n7" << FilterKind::Equal << "7" << false << "7  \r\n7  ";
        // Non-numbers never pass a numeric test, so remove keeps them while a plain filter drops
        // them.
        QTest::newRow("greater, non-numbers never satisfy")
            << "a  6  4  5" << FilterKind::Greater << "5" << false << "6  ";
        QTest::newRow("greater removed keeps non-numbers")
            << "a  6  4  5" << FilterKind::Greater << "5" << true << "a  4  5  ";
        QTest::newRow("less with sign") << "-2  +3  -1  " << FilterKind::Less << "-1" << false << "-2  ";
        // Comparison is exact decimal: as doubles, both long values would round to 0.3 and pass,
        // but the one below 0.3 is dropped here.
        QTest::newRow("greater or equal, exact decimals")
            << "0.3  0.29999999999999999999  0.30000000000000001  " << FilterKind::GreaterOrEqual << "0.3"
            << false << "0.3  0.30000000000000001  ";
        QTest::newRow("less or equal") << "1  2  3  " << FilterKind::LessOrEqual << "2" << false << "1  2  ";
        // List matches whole items only, so "ab" is dropped.
        QTest::newRow("list") << "a  b  c  ab  " << FilterKind::List << "a b" << false << "a  b  ";
        QTest::newRow("condition not a number")
            << "1  " << FilterKind::Greater << "abc" << false << "筛选条件必须是数值！";
        QTest::newRow("empty record") << "" << FilterKind::Greater << "1" << false << "";
    }
    void filter() {
        QFETCH(QString, record);
        QFETCH(FilterKind, kind);
        QFETCH(QString, condition);
        QFETCH(bool, remove);
        QFETCH(QString, expected);
        const DataOperations::Outcome outcome = DataOperations::filter(record, kind, condition, remove);
        QCOMPARE(outcome.text ? *outcome.text : outcome.alert, expected);
    }

    void inputAlerts_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("replaceAlert");
        QTest::addColumn<QString>("filterAlert");
        // Empty input and one or two spaces are refused with their own alerts; three spaces pass
        // this check with an empty alert.
        QTest::newRow("empty") << ""
                               << "替换内容不能为空！"
                               << "筛选条件不能为空！";
        QTest::newRow("one space") << " "
                                   << "替换内容不能为空格！"
                                   << "筛选条件不能为空格！";
        QTest::newRow("two spaces") << "  "
                                    << "替换内容不能为空格！"
                                    << "筛选条件不能为空格！";
        QTest::newRow("three spaces pass") << "   "
                                           << ""
                                           << "";
        QTest::newRow("a value") << "5"
                                 << ""
                                 << "";
    }
    void inputAlerts() {
        QFETCH(QString, condition);
        QFETCH(QString, replaceAlert);
        QFETCH(QString, filterAlert);
        QCOMPARE(DataCondition::replaceInputAlert(condition), replaceAlert);
        QCOMPARE(DataCondition::filterInputAlert(condition), filterAlert);
    }

    void keys_data() {
        QTest::addColumn<KeyRule>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("accepted");
        // Columns give the rule, the text, the cursor position, the selection length and the key;
        // acceptKey returns a null QChar when it refuses the key.
        QTest::newRow("but space: letter")
            << KeyRule::AnythingButSpace << "" << 0 << 0 << QChar(u'a') << true;
        QTest::newRow("but space: space")
            << KeyRule::AnythingButSpace << "" << 0 << 0 << QChar(u' ') << false;
        QTest::newRow("digits: letter") << KeyRule::Digits << "" << 0 << 0 << QChar(u'a') << false;
        QTest::newRow("digits: point") << KeyRule::Digits << "1" << 1 << 0 << QChar(u'.') << false;
        // Backspace is always accepted, even where only digits are allowed.
        QTest::newRow("digits: backspace") << KeyRule::Digits << "1" << 1 << 0 << QChar(u'\b') << true;
        QTest::newRow("one space: first")
            << KeyRule::DigitsAndOneSpace << "1" << 1 << 0 << QChar(u' ') << true;
        QTest::newRow("one space: second")
            << KeyRule::DigitsAndOneSpace << "1 2" << 3 << 0 << QChar(u' ') << false;
        // The selected space is the one being typed over, so a new space does not make a second
        // one.
        QTest::newRow("one space: replacing the selected one")
            << KeyRule::DigitsAndOneSpace << "1 2" << 1 << 1 << QChar(u' ') << true;
        // The DigitsAndOneSpace rule refuses a minus sign.
        QTest::newRow("one space: minus")
            << KeyRule::DigitsAndOneSpace << "" << 0 << 0 << QChar(u'-') << false;
        QTest::newRow("anything: space") << KeyRule::Anything << "1" << 1 << 0 << QChar(u' ') << true;
    }
    void keys() {
        QFETCH(KeyRule, rule);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QFETCH(QChar, key);
        QFETCH(bool, accepted);
        QCOMPARE(!DataCondition::acceptKey(rule, text, cursor, selected, key).isNull(), accepted);
    }

    void filterCaptions() {
        // Captions map to filter kinds, and an unknown caption gives an empty result that tests
        // false.
        QCOMPARE(DataCondition::filterKindFromCaption(u"大于或等于"), FilterKind::GreaterOrEqual);
        QCOMPARE(DataCondition::filterKindFromCaption(u"介于"), FilterKind::Between);
        QVERIFY(!DataCondition::filterKindFromCaption(u"大约"));
        QCOMPARE(DataCondition::filterChoice(FilterKind::Between).prompt,
                 QStringLiteral("在这里输入筛选随机数的范围，最小值与最大值之间用空格隔开"));
    }
};

// No application object is made, since the code under test uses no GUI or event loop.
QTEST_APPLESS_MAIN(TestDataOperations)
#include "test_data_operations.moc"
