// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "common/Tags.h"
#include "forms/ListForm.h"

namespace {
// Tests the list window's logic without its widgets. ListForm::check runs the generate button's
// checks on an Inputs value and returns a ModeCheck. ListForm::request turns the same Inputs, plus
// an advanced entry, into a GenerationRequest, and configurationRequest derives the request kept
// as a configuration. The two prompt texts below are what the window's edits show before anything
// is typed; the tests pass them in as input to show that they count as empty.
const QString kItemPrompt = "在这里输入随机数集合，各个随机数之间用空格隔开";
// A count equal to this prompt is handled like an empty count: no error, and it becomes 1.
const QString kCountPrompt = "请输入随机数数量";
}  // namespace

class TestListForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The generate button's checks in the window's order: inputs -> first message ("" starts the job)
    // and the count the window then shows.
    void checks_data() {
        QTest::addColumn<bool>("useRows");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("countAfter");
        const QString empty = "随机数集合不能为空！";
        const QString zero = "随机数数量不能为0！";
        // The set is checked first, and while useRows is off the rows text "x" is ignored.
        QTest::newRow("single-row empty") << false << ""
                                          << "x"
                                          << "3" << empty << "3";
        // The set's prompt counts as an empty set.
        QTest::newRow("single-row at prompt") << false << kItemPrompt << ""
                                              << "3" << empty << "3";
        // Count 0 goes unreported because the empty set is reported first.
        QTest::newRow("set before count") << false << ""
                                          << ""
                                          << "0" << empty << "0";
        // A set that is a single space is not empty, because the text is not trimmed.
        QTest::newRow("single-row spaces pass") << false << " "
                                                << ""
                                                << "1"
                                                << ""
                                                << "1";
        // With useRows on, the single-row text is ignored and only the empty rows text is judged.
        QTest::newRow("multi-row empty memo") << true << "多行"
                                              << ""
                                              << "1" << empty << "1";
        // A rows text holding just a line break already counts as a set.
        QTest::newRow("multi-row line break passes") << true << "多行"
                                                     << "\r\n"
                                                     << "1"
                                                     << ""
                                                     << "1";
        // A count at its prompt, or empty, raises no error and is shown as 1 afterwards.
        QTest::newRow("count at prompt") << false << "a b"
                                         << "" << kCountPrompt << ""
                                         << "1";
        QTest::newRow("count empty") << false << "a b"
                                     << ""
                                     << ""
                                     << ""
                                     << "1";
        // Zero is judged by value, so 000 fails like 0 and stays as typed.
        QTest::newRow("count 0") << false << "a b"
                                 << ""
                                 << "0" << zero << "0";
        QTest::newRow("count 000") << false << "a b"
                                   << ""
                                   << "000" << zero << "000";
        // 007 passes and is not rewritten.
        QTest::newRow("count 007") << false << "a b"
                                   << ""
                                   << "007"
                                   << ""
                                   << "007";
        // 2147483647, the largest signed 32-bit value, is the largest count allowed; one more
        // fails.
        QTest::newRow("count at 32-bit limit") << false << "a"
                                               << ""
                                               << "2147483647"
                                               << ""
                                               << "2147483647";
        QTest::newRow("count beyond 32 bits") << false << "a"
                                              << ""
                                              << "2147483648"
                                              << "随机数数量不能大于2147483647！"
                                              << "2147483648";
        // A 20-digit count gets the too-large message, not a format error.
        QTest::newRow("count of many digits") << false << "a"
                                              << ""
                                              << "99999999999999999999"
                                              << "随机数数量不能大于2147483647！"
                                              << "99999999999999999999";
        // Fourteen characters with the value 42: leading zeros do not count toward the size limit.
        QTest::newRow("leading zeros are no digits") << false << "a"
                                                     << ""
                                                     << "00000000000042"
                                                     << ""
                                                     << "00000000000042";
    }
    void checks() {
        QFETCH(bool, useRows);
        QFETCH(QString, item);
        QFETCH(QString, rows);
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(QString, countAfter);
        ListForm::Inputs inputs;
        inputs.useRows = useRows;
        inputs.randomItem = item;
        inputs.rowsItem = rows;
        inputs.count = count;
        const ModeCheck outcome = ListForm::check(inputs);
        QCOMPARE(outcome.error, message);
        // When the count rule fired, the window shows 1; otherwise the count stays as typed.
        QCOMPARE(outcome.countSetToOne ? QString("1") : count, countAfter);
    }

    // The whole request: the set in both forms as shown (the set's prompt too: the configuration drops
    // it), the count rule, both switches and the advanced entry; other modes' fields stay at defaults.
    void requestCarriesTheWindow_data() {
        QTest::addColumn<bool>("useRows");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("allowRepeat");
        QTest::addColumn<bool>("newlineRecord");
        QTest::newRow("single-row, count typed") << false << "3"
                                                 << "3" << true << false;
        QTest::newRow("multi-row, count at prompt") << true << kCountPrompt << "1" << false << true;
        QTest::newRow("count empty") << false << ""
                                     << "1" << true << true;
        QTest::newRow("count kept as typed") << true << "007"
                                             << "007" << false << false;
    }
    void requestCarriesTheWindow() {
        QFETCH(bool, useRows);
        QFETCH(QString, count);
        QFETCH(QString, requested);
        QFETCH(bool, allowRepeat);
        QFETCH(bool, newlineRecord);
        // The six fields in order: useRows, the single-row set, the rows set, count, allowRepeat
        // and newlineRecord, matching the expected values set below.
        const ListForm::Inputs in{useRows, "a b", "x\r\ny\r\n", count, allowRepeat, newlineRecord};
        AdvancedEntry advanced;
        advanced.RemoveUse = true;
        advanced.RemoveContent = "a";
        GenerationRequest expected;
        expected.modeTag = ModeTag::list();
        expected.useRows = useRows;
        expected.randomItem = "a b";
        expected.rowsItem = "x\r\ny\r\n";
        // requested is the count after the rule: the prompt and the empty text become 1, while 007
        // is kept.
        expected.count = requested;
        expected.allowRepeat = allowRepeat;
        expected.newlineRecord = newlineRecord;
        expected.advanced = advanced;
        // Whole-struct equality, so any field the request set beyond those listed here would fail
        // the check.
        QVERIFY(ListForm::request(in, advanced) == expected);
    }

    // A configuration keeps the set of the form in use only, and the single-row set's prompt as an
    // empty text; everything else passes unchanged.
    void configurationKeepsTheFormInUse_data() {
        QTest::addColumn<bool>("useRows");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("keptItem");
        QTest::addColumn<QString>("keptRows");
        QTest::newRow("single-row") << false << "a b"
                                    << "a b"
                                    << "";
        // The single-row prompt is stored as an empty text.
        QTest::newRow("single-row at prompt") << false << kItemPrompt << ""
                                              << "";
        QTest::newRow("multi-row") << true << "多行"
                                   << ""
                                   << "x\r\ny";
        // With useRows on, leftover single-row text is dropped even though it is real input.
        QTest::newRow("multi-row, single-row text left over") << true << "a b"
                                                              << ""
                                                              << "x\r\ny";
    }
    void configurationKeepsTheFormInUse() {
        QFETCH(bool, useRows);
        QFETCH(QString, item);
        QFETCH(QString, keptItem);
        QFETCH(QString, keptRows);
        // The rows text, count 5, allowRepeat off and newlineRecord on are fixed, and the advanced
        // entry is left at its default.
        GenerationRequest request = ListForm::request({useRows, item, "x\r\ny", "5", false, true}, {});
        const GenerationRequest kept = ListForm::configurationRequest(request);
        QCOMPARE(kept.randomItem, keptItem);
        QCOMPARE(kept.rowsItem, keptRows);
        // Patching only the two set fields must make the original equal to the kept request, which
        // shows that nothing else changed.
        request.randomItem = keptItem;
        request.rowsItem = keptRows;
        QVERIFY(kept == request);
    }
};

QTEST_GUILESS_MAIN(TestListForm)
#include "test_list_form.moc"
