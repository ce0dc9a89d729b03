// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>
#include <QTest>

#include "common/RandomSource.h"
#include "engine/multidimension/MultiDimensionGenerator.h"
#include "forms/PartDetailForm.h"
#include "forms/PartGridModel.h"

// Registers the four input structs so they can be QTest data columns.
Q_DECLARE_METATYPE(PartDetailForm::RangeInputs)
Q_DECLARE_METATYPE(PartDetailForm::ListInputs)
Q_DECLARE_METATYPE(PartDetailForm::PasswordInputs)
Q_DECLARE_METATYPE(PartDetailForm::NumberingInputs)

using namespace PartDetailForm;

namespace {
// An OK's outcome: the message, or (when none is expected) the detail text.
void expect(const Outcome& outcome, const QString& message, const QString& detail) {
    // On failure the outcome holds only the message and its value is empty. On success the error
    // is empty and the value is the detail text.
    QCOMPARE(outcome.error, message);
    QCOMPARE(outcome.value, message.isEmpty() ? detail : QString());
}
}  // namespace

class TestDwForms : public QObject {
    Q_OBJECT
    std::unique_ptr<RandomSource> rng = ChaChaRandom::fromSeedText("dw-detail");

private Q_SLOTS:
    void presets() {
        // Sixteen precision choices from "1" down to "0.0000001", and four numbering sets of ten
        // marks each.
        QCOMPARE(precisionPresets().size(), 16);
        QCOMPARE(precisionPresets().first(), QString("1"));
        QCOMPARE(precisionPresets().last(), QString("0.0000001"));
        QCOMPARE(numberingPresets(), (QStringList{"① ② ③ ④ ⑤ ⑥ ⑦ ⑧ ⑨ ⑩", "⑴ ⑵ ⑶ ⑷ ⑸ ⑹ ⑺ ⑻ ⑼ ⑽",
                                                  "㈠ ㈡ ㈢ ㈣ ㈤ ㈥ ㈦ ㈧ ㈨ ㈩", "Ⅰ Ⅱ Ⅲ Ⅳ Ⅴ Ⅵ Ⅶ Ⅷ Ⅸ Ⅹ"}));
    }

    // The range OK in its order: the first failure's message, else the detail as typed.
    void rangeOk_data() {
        QTest::addColumn<RangeInputs>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        // The rows follow the order of checks: minimum, maximum and precision empty, minimum not a
        // number, minimum above maximum, precision a fraction above 1, precision zero, bounds not
        // multiples, precision negative.
        QTest::newRow("all empty") << RangeInputs{} << "最小值不能为空！"
                                   << "";
        QTest::newRow("no maximum") << RangeInputs{"1", "", ""} << "最大值不能为空！"
                                    << "";
        QTest::newRow("no precision") << RangeInputs{"1", "2", ""} << "精确度不能为空！"
                                      << "";
        QTest::newRow("lone minus") << RangeInputs{"-", "2", "1"}
                                    << "最小值不是有效的数字（最多36位有效数字）！"
                                    << "";
        QTest::newRow("minimum above") << RangeInputs{"5.5", "5", "0.5"} << "最小值不可大于最大值！"
                                       << "";
        // 1.5 is above 1 and not whole, so it is refused before the divisibility check.
        QTest::newRow("fraction above one") << RangeInputs{"1", "9", "1.5"} << "精确度不能为大于1的小数！"
                                            << "";
        QTest::newRow("zero precision") << RangeInputs{"1", "9", "0.0"} << "精确度不能为0！"
                                        << "";
        // "00" and "0.0" both count as zero, whatever their spelling.
        QTest::newRow("whole zero precision") << RangeInputs{"1", "2", "00"} << "精确度不能为0！"
                                              << "";
        // 1 and 10 are not multiples of 3, so the check looks at each bound itself.
        QTest::newRow("not multiple") << RangeInputs{"1", "10", "3"} << "最小值和最大值必须能被精确度整除！"
                                      << "";
        // 1.35 is not a multiple of 0.1 while 2 is, and one bound failing is enough.
        QTest::newRow("decimal not multiple")
            << RangeInputs{"1.35", "2", "0.1"} << "最小值和最大值必须能被精确度整除！"
            << "";
        // 1 and 9 are multiples of -1, so only the sign rule can refuse this one.
        QTest::newRow("pasted negative precision") << RangeInputs{"1", "9", "-1"} << "精确度不能为负数！"
                                                   << "";
        QTest::newRow("halves") << RangeInputs{"0.5", "2.5", "0.5"} << ""
                                << "0.5;2.5;0.5";
        QTest::newRow("tenths") << RangeInputs{"1.3", "2", "0.1"} << ""
                                << "1.3;2;0.1";
        // The detail keeps the inputs exactly as typed, "-010" and "10.0" included, joined with
        // ";".
        QTest::newRow("as typed") << RangeInputs{"-010", "10.0", "10"} << ""
                                  << "-010;10.0;10";
        // Equal bounds are accepted.
        QTest::newRow("equal") << RangeInputs{"5", "5", "1"} << ""
                               << "5;5;1";
    }
    void rangeOk() {
        QFETCH(RangeInputs, inputs);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        expect(range(inputs), message, detail);
    }

    void listOk_data() {
        QTest::addColumn<ListInputs>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        // ListInputs holds the multi-line switch, the single-line text and the multi-line text.
        // Only the chosen field is checked, so "a" in the unused one does not help.
        QTest::newRow("single empty") << ListInputs{false, "", "a"} << "随机数集合不能为空！"
                                      << "";
        // Single-line mode stores "0;" followed by the text as it is.
        QTest::newRow("single") << ListInputs{false, "red green blue", ""} << ""
                                << "0;red green blue";
        QTest::newRow("multi empty") << ListInputs{true, "x", ""} << "随机数集合不能为空！"
                                     << "";
        // Multi-line mode stores "1;" and writes each line break, \n or \r\n, as "//newline//".
        QTest::newRow("multi") << ListInputs{true, "", "a\nb\nc"} << ""
                               << "1;a//newline//b//newline//c";
        // A final break is kept as a trailing marker, so reading it back restores the break.
        QTest::newRow("final break kept") << ListInputs{true, "", "a\r\nb\r\n"} << ""
                                          << "1;a//newline//b//newline//";
        // A lone break counts as content, not as an empty set.
        QTest::newRow("only a break") << ListInputs{true, "", "\n"} << ""
                                      << "1;//newline//";
    }
    void listOk() {
        QFETCH(ListInputs, inputs);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        expect(list(inputs), message, detail);
    }

    void passwordOk_data() {
        QTest::addColumn<PasswordInputs>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        // PasswordInputs holds the length and then the lower, upper, number and sign switches;
        // switches left out are false.
        QTest::newRow("empty") << PasswordInputs{"", true} << "密码长度不能为空！"
                               << "";
        // "00" with no class chosen still gets the zero message, because the length rules come
        // before the class rule.
        QTest::newRow("zero before options") << PasswordInputs{"00"} << "密码长度不能为0！"
                                             << "";
        QTest::newRow("zero with an option") << PasswordInputs{"0", true} << "密码长度不能为0！"
                                             << "";
        QTest::newRow("too long") << PasswordInputs{"10001", true} << "密码长度最高不可超过10000！"
                                  << "";
        QTest::newRow("no option") << PasswordInputs{"8"} << "至少要选中一个密码选项！"
                                   << "";
        // The chosen classes are written by name after the length, comma-joined in the fixed order
        // Lower, Upper, Number, Sign.
        QTest::newRow("upper and sign") << PasswordInputs{"12", false, true, false, true} << ""
                                        << "12;Upper,Sign";
        QTest::newRow("all four") << PasswordInputs{"8", true, true, true, true} << ""
                                  << "8;Lower,Upper,Number,Sign";
    }
    void passwordOk() {
        QFETCH(PasswordInputs, inputs);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        expect(password(inputs), message, detail);
    }

    void numberingOk_data() {
        QTest::addColumn<NumberingInputs>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        // Plain numbering ignores whatever the disabled set input holds.
        QTest::newRow("digits") << NumberingInputs{false, "Ⅰ Ⅱ"} << ""
                                << "数字;";
        // An empty custom set is refused. A filled one is stored as the custom label, ";" and the
        // set as typed.
        QTest::newRow("custom empty") << NumberingInputs{true, ""} << "编号集合不能为空！"
                                      << "";
        QTest::newRow("custom preset") << NumberingInputs{true, "Ⅰ Ⅱ Ⅲ Ⅳ Ⅴ Ⅵ Ⅶ Ⅷ Ⅸ Ⅹ"} << ""
                                       << "自定义;Ⅰ Ⅱ Ⅲ Ⅳ Ⅴ Ⅵ Ⅶ Ⅷ Ⅸ Ⅹ";
    }
    void numberingOk() {
        QFETCH(NumberingInputs, inputs);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        expect(numbering(inputs), message, detail);
    }

    // Reading a stored text back and pressing OK again writes the same text: nothing is lost or split,
    // ";" inside items included.
    void roundTrip_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("detail");
        // Each row names the type, and the type decides which reader and which OK function handle
        // the detail.
        QTest::newRow("range") << "范围类型"
                               << "-0.5;2.5;0.5";
        QTest::newRow("single list") << "列举类型"
                                     << "0;red green blue";
        // The reader must split only at the first ";", so "a;b c" comes back as one text.
        QTest::newRow("single list with ;") << "列举类型"
                                            << "0;a;b c";
        // Spaces at the start and end of a line survive both ways.
        QTest::newRow("rows with spaces") << "列举类型"
                                          << "1;first line//newline// second //newline//third";
        QTest::newRow("rows final break") << "列举类型"
                                          << "1;a//newline//b//newline//";
        QTest::newRow("rows with ;") << "列举类型"
                                     << "1;x;y//newline//z";
        QTest::newRow("password") << "密码类型"
                                  << "8;Lower,Number";
        QTest::newRow("digits") << "编号"
                                << "数字;";
        QTest::newRow("custom") << "编号"
                                << "自定义;① ② ③";
        // "a;1 b;2" holds ";" inside the marks; only the first ";" after the label separates.
        QTest::newRow("custom with ;") << "编号"
                                       << "自定义;a;1 b;2";
    }
    void roundTrip() {
        QFETCH(QString, type);
        QFETCH(QString, detail);
        Outcome again;
        // Each reader's result is dereferenced without a check, so every stored detail here must
        // parse.
        if (type == "范围类型")
            again = range(*readRange(detail));
        else if (type == "列举类型")
            again = list(*readList(detail));
        else if (type == "密码类型")
            again = password(*readPassword(detail));
        else
            again = numbering(*readNumbering(detail));
        expect(again, "", detail);
    }

    void reading() {
        // Reading turns each "//newline//" back into \n, never \r\n, and fills only the field that
        // the stored mode uses.
        QCOMPARE(*readList("1;a b//newline//c"), (ListInputs{true, "", "a b\nc"}));
        QCOMPARE(*readList("0;a b"), (ListInputs{false, "a b", ""}));
        QCOMPARE(*readPassword("12;Upper,Sign"), (PasswordInputs{"12", false, true, false, true}));
        QCOMPARE(*readNumbering("自定义;① ②"), (NumberingInputs{true, "① ②"}));
        QCOMPARE(*readRange("1;100;1"), (RangeInputs{"1", "100", "1"}));
        // Empty cells and texts of another layout leave the dialog's inputs alone.
        QVERIFY(!readRange(""));
        QVERIFY(!readList(""));
        // A text with no ";" layout yields no value, just as an empty one does.
        QVERIFY(!readList("abc"));
        QVERIFY(!readPassword(""));
        QVERIFY(!readNumbering("x"));
    }

    // What the dialog stores, the job draws whole: lines with spaces and items holding ";".
    void jobReadsStoredItems() {
        // rows becomes "1;a b//newline//c;d" and labels holds the custom set "x;1 y;2", both as
        // the dialog would store them.
        const QString rows = list(ListInputs{true, "", "a b\nc;d"}).value;
        const QString labels = numbering(NumberingInputs{true, "x;1 y;2"}).value;
        // Each row gives type, detail and repeat. The list row refuses repeats, so two draws must
        // use both of its items.
        const PartList table{{"列举类型", rows, "不允许"}, {"编号", labels, ""}};
        MultiPartPlan plan(table, PartType::forChoice(2).Type3Query);
        // Draws two results from the seeded source with no stop token.
        const MultiPartOutcome outcome = plan.generate({*rng, {}}, 2);
        QCOMPARE(outcome.kind, MultiPartOutcome::Kind::Done);
        QCOMPARE(outcome.results.size(), 2);
        const QSet<QString> results(outcome.results.cbegin(), outcome.results.cend());
        // Both results must hold whole items, "c;d" and "x;1" included, joined by "-". Either
        // pairing of items and marks passes, but each mark appears once.
        QVERIFY2(results == (QSet<QString>{"a b-x;1", "c;d-y;2"}) ||
                     results == (QSet<QString>{"c;d-x;1", "a b-y;2"}),
                 qPrintable(outcome.results.join('|')));
    }

    // setws / setitemcount: empty, zero, above 10000, in this order of checks.
    void countRules_data() {
        // The unit chooses which count is checked, and the messages name that count.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("dim empty") << "维"
                                   << ""
                                   << "随机数维数不能为空！";
        QTest::newRow("dim zero") << "维"
                                  << "0"
                                  << "随机数维数不能为0！";
        // "00" is zero, not a malformed number.
        QTest::newRow("dim zeros") << "维"
                                   << "00"
                                   << "随机数维数不能为0！";
        QTest::newRow("dim 10001") << "维"
                                   << "10001"
                                   << "随机数维数最高不可超过10000！";
        // A count past 64 bits still gets the above-10000 message.
        QTest::newRow("dim huge") << "维"
                                  << "99999999999999999999999"
                                  << "随机数维数最高不可超过10000！";
        QTest::newRow("dim 10000") << "维"
                                   << "10000"
                                   << "";
        // "007" passes and makes seven rows.
        QTest::newRow("dim 007") << "维"
                                 << "007"
                                 << "";
        // Text that is not all digits gets its own message.
        QTest::newRow("dim pasted") << "维"
                                    << "3a"
                                    << "随机数维数必须是正整数！";
        QTest::newRow("group empty") << "组"
                                     << ""
                                     << "随机数组数不能为空！";
        QTest::newRow("group zero") << "组"
                                    << "000"
                                    << "随机数组数不能为0！";
        QTest::newRow("group 10001") << "组"
                                     << "10001"
                                     << "随机数组数最高不可超过10000！";
    }
    void countRules() {
        QFETCH(QString, unit);
        QFETCH(QString, count);
        QFETCH(QString, message);
        PartGridModel grid(unit);
        // applyCount returns the message, which is empty on success.
        QCOMPARE(grid.applyCount(count), message);
        // A refused count leaves the grid at its starting two rows; an accepted one sets the row
        // count to its value.
        QCOMPARE(grid.rowCount(), message.isEmpty() ? count.toInt() : 2);
        // The first column of the last row shows that row's number, so "007" ends in a row
        // numbered 7.
        if (message.isEmpty())
            QCOMPARE(grid.cell(grid.rowCount() - 1, 0), QString::number(count.toInt()));
    }

    void rowsComeBack() {
        // A new grid starts with two rows, and its first header names the unit.
        PartGridModel grid("维");
        QCOMPARE(grid.headerData(0, Qt::Horizontal).toString(), QString("维数"));
        QCOMPARE(grid.rowCount(), 2);
        grid.applyCount("3");
        QCOMPARE(grid.cell(2, 0), QString("3"));
        QVERIFY(grid.setData(grid.index(1, 1), "固定值"));
        grid.setDetail(1, "B");
        QVERIFY(grid.setData(grid.index(2, 1), "范围类型"));
        grid.setDetail(2, "1;9;1");
        // Shrinking to one row hides rows 1 and 2 but keeps their data.
        grid.applyCount("1");
        QCOMPARE(grid.rowCount(), 1);
        QCOMPARE(grid.rows().size(), 1);
        grid.setDetail(2, "lost");  // not shown: nowhere to write
        // Growing back to three rows brings the hidden rows back as they were. rows() gives type,
        // detail and repeat for each, and the range row carries the repeat value the rule gives an
        // empty range row.
        grid.applyCount("3");
        QCOMPARE(grid.rows(), (PartList{{"", "", ""}, {"固定值", "B", ""}, {"范围类型", "1;9;1", "允许"}}));
        // A grid for the other unit names that count in its header.
        QCOMPARE(PartGridModel("组").headerData(0, Qt::Horizontal).toString(), QString("组数"));
    }

    // The repeat rule on each row type, and what the drop-down columns accept.
    void repeatRule_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("repeatChoosable");
        // repeatAfterRule sets the repeat value by type. An empty range or password row gets the
        // allowed value, a list row keeps its refusal, numbering and fixed rows are emptied, and a
        // row with no type stays empty.
        QTest::newRow("no type") << ""
                                 << ""
                                 << "" << false;
        QTest::newRow("range empty") << "范围类型"
                                     << ""
                                     << "允许" << true;
        QTest::newRow("list refused kept") << "列举类型"
                                           << "不允许"
                                           << "不允许" << true;
        QTest::newRow("password empty") << "密码类型"
                                        << ""
                                        << "允许" << true;
        QTest::newRow("numbering emptied") << "编号"
                                           << "不允许"
                                           << "" << false;
        QTest::newRow("fixed emptied") << "固定值"
                                       << "允许"
                                       << "" << false;
    }
    void repeatRule() {
        QFETCH(QString, type);
        QFETCH(QString, repeat);
        QFETCH(QString, after);
        QFETCH(bool, repeatChoosable);
        // The rule is checked on its own first, then through a one-row grid.
        QCOMPARE(PartGridModel::repeatAfterRule(type, repeat), after);
        PartGridModel grid("维");
        grid.setRows({{"", "", repeat}});
        if (!type.isEmpty())
            QVERIFY(grid.setData(grid.index(0, 1), type));
        // Setting the type leaves the repeat cell untouched; only applyRepeatRule changes it.
        QCOMPARE(grid.cell(0, 3), repeat);
        // The repeat cell can be chosen, and is editable, only for range, list and password rows.
        QCOMPARE(grid.choosable(0, 3), repeatChoosable);
        QCOMPARE(bool(grid.flags(grid.index(0, 3)) & Qt::ItemIsEditable), repeatChoosable);
        grid.applyRepeatRule();
        QCOMPARE(grid.cell(0, 3), after);
    }

    void cellsTakeOnlyChoices() {
        PartGridModel grid("组");
        // The type column refuses text outside its choices. The number and detail columns refuse
        // any value and are not editable.
        QVERIFY(!grid.setData(grid.index(0, 1), "typed"));
        QVERIFY(!grid.setData(grid.index(0, 0), "9"));
        QVERIFY(!grid.setData(grid.index(0, 2), "1;2;1"));
        QVERIFY(!(grid.flags(grid.index(0, 2)) & Qt::ItemIsEditable));
        QVERIFY(!(grid.flags(grid.index(0, 0)) & Qt::ItemIsEditable));
        // A listed type is accepted and stored.
        QVERIFY(grid.setData(grid.index(0, 1), "编号"));
        QCOMPARE(grid.cell(0, 1), QString("编号"));
    }
};

// Creates a QCoreApplication but no GUI application; the grid model is used without any view.
QTEST_GUILESS_MAIN(TestDwForms)
#include "test_dw_forms.moc"
