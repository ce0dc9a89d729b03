// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "common/Tags.h"
#include "forms/CombinationForm.h"
#include "forms/MultiPartForm.h"

namespace {

// "TYPE|DETAIL|REPEAT" rows as the grid holds them.
PartList rowsOf(const QStringList& texts) {
    // Tests the multi-dimension and combination windows through their form helpers. Both run the
    // same checks on a count and a list of part rows. MultiPartForm turns its format choice and
    // custom texts into a PartType, and each form builds a GenerationRequest under its own mode
    // tag. rowsOf builds part lists from the pipe-separated row texts the grid holds, and
    // someAdvanced supplies an advanced entry with non-default fields so the requests can be shown
    // to carry it unchanged.
    PartList rows;
    // Each text must be one that PartEntry::fromRowText accepts, since its result is dereferenced
    // directly.
    for (const QString& text : texts)
        rows.append(*PartEntry::fromRowText(text));
    return rows;
}

AdvancedEntry someAdvanced() {
    // Non-default values, so a request that dropped or reset the advanced entry would fail
    // equality.
    AdvancedEntry advanced;
    advanced.RemoveUse = true;
    advanced.RemoveForm = 0;
    advanced.RemoveContent = "ab";
    advanced.AddZeroUse = true;
    advanced.Behind = 3;
    return advanced;
}

}  // namespace

class TestMultiPartForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The generate checks of the multi-dimension and the combination windows: the count, then each row
    // from the first, its type before its detail. Both forms run the same checks.
    void checks_data() {
        QTest::addColumn<QString>("count");  // empty: left at its prompt
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("setToOne");
        const QStringList ready{"范围类型|1;9;1|允许", "固定值|X|"};
        QTest::newRow("count 0") << "0" << ready << "随机数数量不能为0！" << false;
        // An empty count is set to 1 before the rows are checked, so setToOne is true even when a
        // row error is reported.
        QTest::newRow("row 2 without type")
            << "" << QStringList{"范围类型|1;9;1|允许", "||"} << "请选择生成类型！" << true;
        QTest::newRow("row 2 without detail")
            << "2" << QStringList{"范围类型|1;9;1|允许", "固定值||"} << "请输入详细参数！" << false;
        // Rows are checked from the first, so row 1's missing detail is reported before row 2's
        // missing type.
        QTest::newRow("row 1 decides") << "2" << QStringList{"固定值||", "||"} << "请输入详细参数！" << false;
        QTest::newRow("starts") << "" << ready << "" << true;
        QTest::newRow("starts, count typed") << "5" << ready << "" << false;
        QTest::newRow("count before rows") << "0" << QStringList{"||"} << "随机数数量不能为0！" << false;
        QTest::newRow("count beyond 32 bits")
            << "2147483648" << QStringList{"||"} << "随机数数量不能大于2147483647！" << false;
        QTest::newRow("pasted count") << "1.5" << ready << "随机数数量必须是正整数！" << false;
        // Within a row the type comes first: a row with neither gets the type message, and so does
        // a detail without a type.
        QTest::newRow("type before detail in a row")
            << "2" << QStringList{"||允许", "固定值||"} << "请选择生成类型！" << false;
        QTest::newRow("detail without type")
            << "2" << QStringList{"|1;9;1|允许"} << "请选择生成类型！" << false;
        // All five rows have both a type and a detail, so the request may start.
        QTest::newRow("every kind of row")
            << "3"
            << QStringList{"范围类型|1;9;1|允许", "列举类型|0;A B|不允许", "密码类型|3;Number|允许",
                           "编号|数字;|", "固定值|-|"}
            << "" << false;
        // Only the fifth row lacks its detail; the four before it pass.
        QTest::newRow("last of many rows") << ""
                                           << QStringList{"范围类型|1;9;1|允许", "固定值|X|", "编号|数字;|",
                                                          "密码类型|2;Upper|允许", "列举类型||允许"}
                                           << "请输入详细参数！" << true;
    }
    void checks() {
        QFETCH(QString, count);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        QFETCH(bool, setToOne);
        MultiPartForm::Inputs multi;
        multi.count = count;
        multi.rows = rowsOf(rows);
        const ModeCheck outcome = MultiPartForm::check(multi);
        QCOMPARE(outcome.error, message);
        QCOMPARE(outcome.countSetToOne, setToOne);
        CombinationForm::Inputs combination;
        combination.count = count;
        combination.rows = rowsOf(rows);
        // The combination form must give the same outcome from the same count and rows, and so
        // must the shared checkCountAndRows.
        QCOMPARE(CombinationForm::check(combination), outcome);
        QCOMPARE(MultiPartForm::checkCountAndRows(count, multi.rows), outcome);
    }

    // The three result formats: fixed texts for 1 and 2 whatever the custom edits hold, the custom
    // texts for 3 with every space of the separator written as "#32".
    void formats_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("typed");  // prefix, separator, suffix
        QTest::addColumn<int>("xType");
        QTest::addColumn<QStringList>("texts");
        const QStringList custom{"[", " | ", "]"};
        // Choices 1 and 2 give a fixed prefix, separator and suffix and ignore the custom edits;
        // choice 3 copies the edits.
        QTest::newRow("(a,b,c)") << 1 << QStringList{"", "", ""} << 1 << QStringList{"(", ",", ")"};
        QTest::newRow("(a,b,c) ignores the custom edits") << 1 << custom << 1 << QStringList{"(", ",", ")"};
        QTest::newRow("a-b-c") << 2 << QStringList{"", "", ""} << 2 << QStringList{"", "-", ""};
        QTest::newRow("a-b-c ignores the custom edits") << 2 << custom << 2 << QStringList{"", "-", ""};
        // Only the separator's spaces become #32: " | " gives "#32|#32", while spaces in the
        // prefix and suffix stay as typed.
        QTest::newRow("custom spaces") << 3 << custom << 3 << QStringList{"[", "#32|#32", "]"};
        QTest::newRow("custom only spaces")
            << 3 << QStringList{" ", "  ", " "} << 3 << QStringList{" ", "#32#32", " "};
        // Empty custom texts stay empty, and choice 3 keeps type 3 even when its texts match the
        // default look.
        QTest::newRow("custom empty") << 3 << QStringList{"", "", ""} << 3 << QStringList{"", "", ""};
        QTest::newRow("custom default look")
            << 3 << QStringList{"(", ",", ")"} << 3 << QStringList{"(", ",", ")"};
    }
    void formats() {
        QFETCH(int, choice);
        QFETCH(QStringList, typed);
        QFETCH(int, xType);
        QFETCH(QStringList, texts);
        MultiPartForm::Inputs in;
        in.formatChoice = choice;
        in.prefix = typed[0];
        in.separator = typed[1];
        in.suffix = typed[2];
        const PartType expected{xType, {texts[0], texts[1], texts[2]}};
        QCOMPARE(MultiPartForm::format(in), expected);
        // The request carries the same format that format() returns.
        QCOMPARE(MultiPartForm::request(in, {}).dimensions.format, expected);
    }

    // The whole request of each window: tag, rows in grid order, the count rule, both switches, the
    // advanced entry and the format; every other field stays at its default.
    void requests_data() {
        QTest::addColumn<bool>("combination");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("allowRepeat");
        QTest::addColumn<bool>("newlineRecord");
        QTest::newRow("multi-dimension") << false << "4"
                                         << "4" << true << false;
        QTest::newRow("multi-dimension, count at prompt") << false << ""
                                                          << "1" << false << true;
        QTest::newRow("combination") << true << "3"
                                     << "3" << false << false;
        QTest::newRow("combination, count at prompt") << true << ""
                                                      << "1" << true << true;
    }
    void requests() {
        QFETCH(bool, combination);
        QFETCH(QString, count);
        QFETCH(QString, requested);
        QFETCH(bool, allowRepeat);
        QFETCH(bool, newlineRecord);
        // Both windows get the same rows, and the request must hold them in this order.
        const PartList rows =
            rowsOf({"编号|自定义;① ② ③|", "固定值|a|b|", "密码类型|2;Upper|不允许", "范围类型|1;9;1|允许"});
        const AdvancedEntry advanced = someAdvanced();
        GenerationRequest expected;
        expected.dimensions.rows = rows;
        expected.count = requested;
        expected.allowRepeat = allowRepeat;
        expected.newlineRecord = newlineRecord;
        expected.advanced = advanced;
        GenerationRequest request;
        if (combination) {
            CombinationForm::Inputs in;
            in.count = count;
            in.rows = rows;
            in.allowRepeat = allowRepeat;
            in.newlineRecord = newlineRecord;
            request = CombinationForm::request(in, advanced);
            // The tag is compared as a literal text here and through ModeTag below, which ties the
            // two together.
            expected.modeTag = "cpmode";
            // A combination's parts are joined with nothing before, between or after them.
            expected.dimensions.format = PartType{3, {"", "", ""}};
            QCOMPARE(request.modeTag, ModeTag::combination());
        } else {
            MultiPartForm::Inputs in;
            in.count = count;
            in.rows = rows;
            in.formatChoice = 3;
            in.prefix = "<";
            in.separator = " ";
            in.suffix = ">";
            in.allowRepeat = allowRepeat;
            in.newlineRecord = newlineRecord;
            request = MultiPartForm::request(in, advanced);
            expected.modeTag = "dwmode";
            // The single-space separator is written as #32 in the custom format.
            expected.dimensions.format = PartType{3, {"<", "#32", ">"}};
            QCOMPARE(request.modeTag, ModeTag::multiDimension());
        }
        // The separate field comparisons name a failing field; the whole-struct check then catches
        // any other field moved away from its default.
        QCOMPARE(request.count, requested);
        QCOMPARE(request.dimensions.rows, rows);
        QCOMPARE(request.dimensions.format, expected.dimensions.format);
        QVERIFY(request == expected);
    }
};

QTEST_GUILESS_MAIN(TestMultiPartForm)
#include "test_multi_part_form.moc"
