// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "forms/GridCellKeys.h"
#include "forms/GridRowChecks.h"
#include "forms/RowLimitMemory.h"

using Rule = GridCellKeys::Rule;

// Drives the grid windows' rule helpers through table-driven QTest cases, with no widgets
// involved. GridCellKeys::filter decides key by key what a cell accepts.
// GridRowChecks::rangeProblem gives the first complaint for a row of limits, and rowMessage labels
// it with the row's name. RowLimitMemory keeps typed limits by row position. Each _data slot
// declares columns whose types must match the QFETCH calls in its paired slot, and Rule is
// declared as a metatype here so QTest can hold it in a column.
Q_DECLARE_METATYPE(GridCellKeys::Rule)

class TestGridRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One key into a cell of the arithmetic and linear-equation grids (or a limited input): the text,
    // the caret, how many characters are selected from it, the key, and whether the key is let in.
    void cellKeys_data() {
        // The rule column comes first because the same text and key get different answers per
        // rule: '-' into an empty cell is refused under Unsigned and let in under Signed.
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("text");
        // cursor is the caret index in text; selection counts characters from the caret onward, so
        // cursor 1 with selection 1 on "1.5" selects just the point.
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("allowed");
        // Enter and backspace reach the filter as the carriage-return and backspace control
        // characters, so they are tested like any other key.
        const QChar enter = u'\r';
        const QChar backspace = u'\b';

        // None refuses every key, editing keys included, so a cell under it cannot change by
        // typing.
        QTest::newRow("none: digit") << Rule::None << "" << 0 << 0 << QChar(u'1') << false;
        QTest::newRow("none: letter") << Rule::None << "a" << 1 << 0 << QChar(u'b') << false;
        QTest::newRow("none: backspace") << Rule::None << "a" << 1 << 0 << backspace << false;
        QTest::newRow("none: Enter") << Rule::None << "a" << 1 << 0 << enter << false;

        // Digits lets in only ASCII 0 to 9 and backspace; Enter is refused here although Unsigned
        // and Signed accept it.
        QTest::newRow("digits: 0") << Rule::Digits << "" << 0 << 0 << QChar(u'0') << true;
        QTest::newRow("digits: 9 in the middle") << Rule::Digits << "12" << 1 << 0 << QChar(u'9') << true;
        QTest::newRow("digits: backspace") << Rule::Digits << "12" << 2 << 0 << backspace << true;
        QTest::newRow("digits: point") << Rule::Digits << "1" << 1 << 0 << QChar(u'.') << false;
        QTest::newRow("digits: minus") << Rule::Digits << "" << 0 << 0 << QChar(u'-') << false;
        QTest::newRow("digits: Enter") << Rule::Digits << "1" << 1 << 0 << enter << false;
        QTest::newRow("digits: plus") << Rule::Digits << "" << 0 << 0 << QChar(u'+') << false;
        QTest::newRow("digits: letter") << Rule::Digits << "" << 0 << 0 << QChar(u'e') << false;
        // A full-width five is a digit to Unicode, yet it is refused, so the rule is narrower than
        // a Unicode digit test.
        QTest::newRow("digits: full-width digit") << Rule::Digits << "" << 0 << 0 << QChar(u'５') << false;
        QTest::newRow("digits: space") << Rule::Digits << "1" << 1 << 0 << QChar(u' ') << false;

        QTest::newRow("unsigned: digit") << Rule::Unsigned << "" << 0 << 0 << QChar(u'7') << true;
        // A point is let in wherever the caret stands, as long as the text outside the selection
        // holds no other point.
        QTest::newRow("unsigned: first point") << Rule::Unsigned << "12" << 1 << 0 << QChar(u'.') << true;
        QTest::newRow("unsigned: point into empty cell")
            << Rule::Unsigned << "" << 0 << 0 << QChar(u'.') << true;
        // "1.2" already has its point at index 1, so a second one is refused whether typed at the
        // end or, in the next row, at index 0.
        QTest::newRow("unsigned: second point") << Rule::Unsigned << "1.2" << 3 << 0 << QChar(u'.') << false;
        QTest::newRow("unsigned: second point before the first")
            << Rule::Unsigned << "1.2" << 0 << 0 << QChar(u'.') << false;
        // The key replaces the selection, so only the text outside it counts: cursor 1 with
        // selection 1 removes the only point of "1.5", and a new one is allowed.
        QTest::newRow("unsigned: point over the selected point")
            << Rule::Unsigned << "1.5" << 1 << 1 << QChar(u'.') << true;
        QTest::newRow("unsigned: point over a selection holding the point")
            << Rule::Unsigned << "1.5" << 0 << 3 << QChar(u'.') << true;
        // Cursor 2 with selection 1 selects only "5"; the point at index 1 survives, so a second
        // point is refused.
        QTest::newRow("unsigned: point over a selection beside the point")
            << Rule::Unsigned << "1.5" << 2 << 1 << QChar(u'.') << false;
        // Cursor 5 with selection 2 lies past the end of the three-character "1.5", so nothing is
        // removed and the existing point still blocks the key.
        QTest::newRow("unsigned: selection past the end keeps the point")
            << Rule::Unsigned << "1.5" << 5 << 2 << QChar(u'.') << false;
        QTest::newRow("unsigned: minus") << Rule::Unsigned << "" << 0 << 0 << QChar(u'-') << false;
        QTest::newRow("unsigned: Enter") << Rule::Unsigned << "1" << 1 << 0 << enter << true;
        QTest::newRow("unsigned: backspace") << Rule::Unsigned << "1.5" << 3 << 0 << backspace << true;
        QTest::newRow("unsigned: comma") << Rule::Unsigned << "1" << 1 << 0 << QChar(u',') << false;

        // A minus is judged only by whether one is already present, not by where the caret stands,
        // so it is allowed after digits too; texts like "5-" are left to the range checks.
        QTest::newRow("signed: minus into empty cell") << Rule::Signed << "" << 0 << 0 << QChar(u'-') << true;
        QTest::newRow("signed: minus before digits") << Rule::Signed << "12" << 0 << 0 << QChar(u'-') << true;
        QTest::newRow("signed: minus after digits") << Rule::Signed << "12" << 2 << 0 << QChar(u'-') << true;
        QTest::newRow("signed: second minus") << Rule::Signed << "-12" << 3 << 0 << QChar(u'-') << false;
        // Cursor 0 with selection 1 selects the minus of "-12" itself, so a new minus over it is
        // allowed; cursor 1 with selection 2 selects "12", and the old minus remains.
        QTest::newRow("signed: minus over the selected minus")
            << Rule::Signed << "-12" << 0 << 1 << QChar(u'-') << true;
        QTest::newRow("signed: minus over a selection beside the minus")
            << Rule::Signed << "-12" << 1 << 2 << QChar(u'-') << false;
        // Point and minus are counted separately: a minus already in the text does not block a
        // first point.
        QTest::newRow("signed: point after minus") << Rule::Signed << "-1" << 2 << 0 << QChar(u'.') << true;
        QTest::newRow("signed: second point") << Rule::Signed << "-1.5" << 4 << 0 << QChar(u'.') << false;
        QTest::newRow("signed: point over the selected point")
            << Rule::Signed << "-1.5" << 2 << 1 << QChar(u'.') << true;
        QTest::newRow("signed: digit") << Rule::Signed << "-" << 1 << 0 << QChar(u'3') << true;
        QTest::newRow("signed: Enter") << Rule::Signed << "-1" << 2 << 0 << enter << true;
        QTest::newRow("signed: backspace") << Rule::Signed << "-" << 1 << 0 << backspace << true;
        // Neither plus nor an exponent letter gets in, so signed cells hold only a minus, digits
        // and one point.
        QTest::newRow("signed: plus") << Rule::Signed << "" << 0 << 0 << QChar(u'+') << false;
        QTest::newRow("signed: exponent") << Rule::Signed << "1" << 1 << 0 << QChar(u'E') << false;

        // Letter takes one lower-case ASCII letter: backquote and brace, the neighbours of a and
        // z, mark the edges of the range.
        QTest::newRow("letter: a into empty cell") << Rule::Letter << "" << 0 << 0 << QChar(u'a') << true;
        QTest::newRow("letter: z into empty cell") << Rule::Letter << "" << 0 << 0 << QChar(u'z') << true;
        QTest::newRow("letter: upper case") << Rule::Letter << "" << 0 << 0 << QChar(u'X') << false;
        QTest::newRow("letter: before a") << Rule::Letter << "" << 0 << 0 << QChar(u'`') << false;
        QTest::newRow("letter: after z") << Rule::Letter << "" << 0 << 0 << QChar(u'{') << false;
        QTest::newRow("letter: digit") << Rule::Letter << "" << 0 << 0 << QChar(u'1') << false;
        QTest::newRow("letter: accented") << Rule::Letter << "" << 0 << 0 << QChar(u'é') << false;
        QTest::newRow("letter: second letter") << Rule::Letter << "a" << 1 << 0 << QChar(u'b') << false;
        // Unlike the number rules, a selection does not free the slot: with "a" fully selected
        // another letter is still refused, so a letter has to be deleted before it can be changed.
        QTest::newRow("letter: over the selected letter")
            << Rule::Letter << "a" << 0 << 1 << QChar(u'q') << false;
        QTest::newRow("letter: backspace") << Rule::Letter << "a" << 1 << 0 << backspace << true;
        // Backspace passes even when there is nothing to delete.
        QTest::newRow("letter: backspace in empty cell") << Rule::Letter << "" << 0 << 0 << backspace << true;
        QTest::newRow("letter: Enter") << Rule::Letter << "" << 0 << 0 << enter << false;

        // Any lets in every key, including repeated minus and point and Enter.
        QTest::newRow("any: letter") << Rule::Any << "ab" << 2 << 0 << QChar(u'c') << true;
        QTest::newRow("any: second minus and point") << Rule::Any << "-1.5" << 4 << 0 << QChar(u'-') << true;
        QTest::newRow("any: Enter") << Rule::Any << "" << 0 << 0 << enter << true;
    }
    void cellKeys() {
        QFETCH(Rule, rule);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, selection);
        QFETCH(QChar, key);
        QFETCH(bool, allowed);
        // filter returns a null QChar for a refused key, so the expected value is built the same
        // way.
        const QChar let = GridCellKeys::filter(rule, text, cursor, selection, key);
        // A key let in is the key itself; the filter never changes it.
        QCOMPARE(let, allowed ? key : QChar());
    }

    // One row of minimum, maximum and precision: its first problem in the windows' order (emptiness
    // of the three, then each text a number, the precision not zero and not negative, the order of the
    // limits, a decimal precision above 1, and the whole multiples where asked).
    void rangeProblems_data() {
        // The three texts are given as typed, before any conversion; wholeMultiples switches on
        // the last check only.
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("precision");
        QTest::addColumn<bool>("wholeMultiples");
        QTest::addColumn<QString>("message");
        // Each field has its own number-format message, so the message shows which field failed
        // first; an empty expected message means the row passes.
        const QString minimumNaN = "最小值不是有效的数字（最多36位有效数字）！";
        const QString maximumNaN = "最大值不是有效的数字（最多36位有效数字）！";
        const QString precisionNaN = "精确度不是有效的数字（最多36位有效数字）！";
        // Empty and zero precision share one message, so the empty check and the later zero check
        // cannot be told apart by their text.
        const QString emptyOrZero = "精确度不能为空或为0！";
        const QString above = "最小值不可大于最大值！";
        const QString decimalAboveOne = "精确度不能为大于1的小数！";
        const QString notMultiples = "最小值和最大值必须能被精确度整除！";

        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << true << "最小值不能为空！";
        QTest::newRow("maximum empty") << "1"
                                       << ""
                                       << "" << true << "最大值不能为空！";
        QTest::newRow("precision empty") << "1"
                                         << "2"
                                         << "" << true << emptyOrZero;
        // Minimum empty wins even though maximum and precision are not numbers, so the emptiness
        // pass runs before any parsing.
        QTest::newRow("minimum empty before a bad maximum") << ""
                                                            << "x"
                                                            << "x" << false << "最小值不能为空！";
        QTest::newRow("maximum empty before a bad minimum") << "-"
                                                            << ""
                                                            << "1" << false << "最大值不能为空！";
        // Empty precision is reported before the unparsable "." minimum and "x" maximum.
        QTest::newRow("precision empty before a bad minimum") << "."
                                                              << "x"
                                                              << "" << false << emptyOrZero;

        // A lone minus gets past the Signed key filter but is not a number.
        QTest::newRow("minus alone") << "-"
                                     << "9"
                                     << "1" << false << minimumNaN;
        // "5-" can be typed because the key filter accepts a minus at any position; the number
        // check rejects it.
        QTest::newRow("a minus typed last") << "5-"
                                            << "9"
                                            << "1" << true << minimumNaN;
        // A lone point, which the Unsigned filter lets into an empty cell, is not a number either.
        QTest::newRow("point alone") << "1"
                                     << "."
                                     << "1" << false << maximumNaN;
        QTest::newRow("pasted text") << "1"
                                     << "9"
                                     << "abc" << false << precisionNaN;
        QTest::newRow("two points") << "1"
                                    << "9"
                                    << "0.1.5" << false << precisionNaN;
        // With all three unparsable, minimum is reported; with minimum valid, maximum is. Fields
        // are parsed in the order minimum, maximum, precision.
        QTest::newRow("minimum before maximum") << "x"
                                                << "y"
                                                << "z" << false << minimumNaN;
        QTest::newRow("maximum before precision") << "1"
                                                  << "y"
                                                  << "z" << false << maximumNaN;
        // Validity counts significant digits: these 37 digits fail, while the 36 in the next row
        // pass with an empty message.
        QTest::newRow("37 significant digits") << "1"
                                               << "1234567890123456789012345678901234567"
                                               << "1" << false << maximumNaN;
        QTest::newRow("36 significant digits") << "1"
                                               << "123456789012345678901234567890123456"
                                               << "1" << false << "";

        // Zero is judged by value, so 0, 0.00 and -0 all give the empty-or-zero message; -0 is
        // caught by it before the negative check.
        QTest::newRow("precision 0") << "1"
                                     << "2"
                                     << "0" << true << emptyOrZero;
        QTest::newRow("precision 0.00") << "1"
                                        << "2"
                                        << "0.00" << true << emptyOrZero;
        QTest::newRow("precision -0") << "1"
                                      << "2"
                                      << "-0" << true << emptyOrZero;
        QTest::newRow("negative precision") << "1"
                                            << "9"
                                            << "-1" << true << "精确度不能为负数！";
        // Minimum 5 above maximum 3 is not reported here: the sign of the precision is checked
        // before the order of the limits.
        QTest::newRow("negative precision before the order") << "5"
                                                             << "3"
                                                             << "-1" << true << "精确度不能为负数！";

        QTest::newRow("minimum above maximum") << "5"
                                               << "3"
                                               << "1" << true << above;
        // As texts, "10" sorts before "9"; compared as values, 10 > 9, so the order message
        // appears.
        QTest::newRow("compared as numbers, not texts") << "10"
                                                        << "9"
                                                        << "1" << false << above;
        // -10 below -9 is the right order and passes; the next row swaps them and fails.
        QTest::newRow("negative limits") << "-10"
                                         << "-9"
                                         << "1" << true << "";
        QTest::newRow("negative limits reversed") << "-9"
                                                  << "-10"
                                                  << "1" << true << above;
        // 0.30 and 0.3 are the same value, so the limits count as equal and pass.
        QTest::newRow("decimals compared exactly") << "0.30"
                                                   << "0.3"
                                                   << "0.1" << true << "";
        // With 5 above 3 and precision 1.5, the order message comes first; decimal precision is
        // checked after it.
        QTest::newRow("order before decimal precision") << "5"
                                                        << "3"
                                                        << "1.5" << true << above;
        // Equal limits are allowed; only a minimum strictly above the maximum fails.
        QTest::newRow("equal limits") << "5"
                                      << "5"
                                      << "1" << true << "";

        // 1.5 and 1.50 are decimals above 1 and are rejected even with wholeMultiples off, so this
        // check does not depend on that flag.
        QTest::newRow("decimal precision above 1") << "1"
                                                   << "9"
                                                   << "1.5" << false << decimalAboveOne;
        QTest::newRow("decimal precision 1.50") << "1"
                                                << "9"
                                                << "1.50" << false << decimalAboveOne;
        // 2.0 and 1.0 count as whole values despite the written point; 2 and 10 are also multiples
        // of 2.0.
        QTest::newRow("whole precision written 2.0") << "2"
                                                     << "10"
                                                     << "2.0" << true << "";
        QTest::newRow("precision 1.0") << "1"
                                       << "9"
                                       << "1.0" << true << "";
        QTest::newRow("whole precision above 1") << "3"
                                                 << "12"
                                                 << "3" << true << "";
        // 2.5 is reported as a decimal above 1 before the multiples check, which 1 and 10 would
        // also fail.
        QTest::newRow("decimal precision before multiples") << "1"
                                                            << "10"
                                                            << "2.5" << true << decimalAboveOne;

        // With wholeMultiples on, 1 and 10 are not multiples of 3; the next row shows the same
        // limits pass when it is off.
        QTest::newRow("not multiples") << "1"
                                       << "10"
                                       << "3" << true << notMultiples;
        QTest::newRow("not multiples, not asked") << "1"
                                                  << "10"
                                                  << "3" << false << "";
        // One limit is enough to fail: 1 is not a multiple of 2 though 10 is, and in the next row
        // 9 is not though 2 is.
        QTest::newRow("minimum not a multiple") << "1"
                                                << "10"
                                                << "2" << true << notMultiples;
        QTest::newRow("maximum not a multiple") << "2"
                                                << "9"
                                                << "2" << true << notMultiples;
        // 0.3 and 0.9 must count as exact multiples of 0.1; in binary double arithmetic 0.3 / 0.1
        // is not exactly 3, so these rows pass only if the decimal values are kept exact.
        QTest::newRow("exact decimal multiples") << "0.3"
                                                 << "0.9"
                                                 << "0.1" << true << "";
        // A negative limit can be a multiple too: -0.3 is -3 steps of 0.1.
        QTest::newRow("negative decimal multiples") << "-0.3"
                                                    << "0.9"
                                                    << "0.1" << true << "";
        // 1 and 10 are 2 and 20 half steps, so a precision below 1 works as a step.
        QTest::newRow("half steps") << "1"
                                    << "10"
                                    << "0.5" << true << "";
        // 0.25 / 0.5 = 0.5 is not whole, so limits finer than the precision fail, but only when
        // wholeMultiples is on.
        QTest::newRow("finer limits than precision") << "0.25"
                                                     << "1"
                                                     << "0.5" << true << notMultiples;
        QTest::newRow("finer limits, not asked") << "0.25"
                                                 << "1"
                                                 << "0.5" << false << "";
    }
    void rangeProblems() {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, precision);
        QFETCH(bool, wholeMultiples);
        QFETCH(QString, message);
        // The braced list holds the texts in the order minimum, maximum, precision.
        QCOMPARE(GridRowChecks::rangeProblem({minimum, maximum, precision}, wholeMultiples), message);
    }

    void rowMessages() {
        // rowMessage puts the row's name in corner brackets before any message, whether it comes
        // from unknownEmpty or from rangeProblem.
        QCOMPARE(GridRowChecks::rowMessage("a", "最小值不能为空！"), QString("【a】最小值不能为空！"));
        QCOMPARE(GridRowChecks::rowMessage("k[2]", GridRowChecks::unknownEmpty()),
                 QString("【k[2]】未知数不能为空！"));
        // Minimum 3 above maximum 1 gives the order message, which then gets the row's name.
        QCOMPARE(GridRowChecks::rowMessage("x[10]", GridRowChecks::rangeProblem({"3", "1", "1"}, false)),
                 QString("【x[10]】最小值不可大于最大值！"));
    }

    // A position never shown reads empty; the last limits stored at a position stay there while a
    // smaller grid leaves them alone.
    void limitsKeptByPosition() {
        using Limits = RowLimitMemory::Limits;
        // Each step below relies on the remember calls made before it.
        RowLimitMemory kept;
        // A fresh memory reads default Limits at any position, negative ones included.
        QCOMPARE(kept.at(0), Limits{});
        QCOMPARE(kept.at(-1), Limits{});
        // Storing at position 2 first leaves positions 0, 1 and 3 reading empty.
        kept.remember(2, "3", "7");
        QCOMPARE(kept.at(0), Limits{});
        QCOMPARE(kept.at(1), Limits{});
        QCOMPARE(kept.at(2), (Limits{"3", "7"}));
        QCOMPARE(kept.at(3), Limits{});
        // Limits are kept as typed texts, so a half-filled pair such as "-2.5" with an empty
        // maximum is stored as it is.
        kept.remember(0, "1", "9");
        kept.remember(1, "-2.5", "");
        // A smaller grid stores its two rows again; the third keeps its old limits.
        kept.remember(0, "0", "5");
        kept.remember(1, "", "8");
        QCOMPARE(kept.at(0), (Limits{"0", "5"}));
        QCOMPARE(kept.at(1), (Limits{"", "8"}));
        QCOMPARE(kept.at(2), (Limits{"3", "7"}));
        // Emptied limits are stored as empty, not skipped.
        kept.remember(2, "", "");
        QCOMPARE(kept.at(2), Limits{});
        // No position before the first.
        kept.remember(-1, "x", "y");
        QCOMPARE(kept.at(-1), Limits{});
        QCOMPARE(kept.at(0), (Limits{"0", "5"}));
        // Far positions grow the memory without touching the rows between.
        kept.remember(9999, "1", "2");
        QCOMPARE(kept.at(9999), (Limits{"1", "2"}));
        // Position 5000, never stored, reads empty, and position 1 keeps its earlier pair.
        QCOMPARE(kept.at(5000), Limits{});
        QCOMPARE(kept.at(1), (Limits{"", "8"}));
    }
};

QTEST_GUILESS_MAIN(TestGridRules)
#include "test_grid_rules.moc"
