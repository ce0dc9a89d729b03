// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "forms/ArithmeticForm.h"

namespace {

// The blank in every form is a pair of parentheses around the ideographic space U+3000; test data
// writes it as "()".
const QString kBlank = QStringLiteral("(\u3000)");

// "a+b=()" with the real blank.
QString form(QString text) {
    // replace changes every "()", so "a÷b=()...()" gets both of its blanks.
    return text.replace("()", kBlank);
}
QStringList forms(const QStringList& texts) {
    QStringList out;
    for (const QString& text : texts)
        out.append(form(text));
    return out;
}

// "a;1;9;1" → one data row.
QList<ArithmeticRow> rowsOf(const QStringList& texts) {
    // Fields are name, minimum, maximum and precision; missing fields become empty strings through
    // `f.value`.
    QList<ArithmeticRow> rows;
    for (const QString& text : texts) {
        const QStringList f = text.split(u';');
        rows.append(ArithmeticRow{f[0], f.value(1), f.value(2), f.value(3)});
    }
    return rows;
}

// Keys typed one after another at the end of the cell's text.
QString typeInto(GridCellKeys::Rule rule, QString text, const QString& keys) {
    for (const QChar key : keys) {
        const QChar allowed = GridCellKeys::filter(rule, text, int(text.size()), 0, key);
        // At the end of the text: backspace deletes the last character, Enter changes nothing.
        if (allowed == u'\b')
            text.chop(1);
        else if (!allowed.isNull() && allowed != u'\r')
            text.append(allowed);
    }
    return text;
}

}  // namespace

// Tests of the arithmetic form's lists, rows, key rules, checks and request, all through static
// calls with no widget.
class TestFcModeForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The order of the type names is compared as well as the names themselves.
    void typesInListOrder() {
        QCOMPARE(ArithmeticForm::types(),
                 QStringList({"加法", "减法（非负）", "减法（正负）", "加减法混合", "乘法", "除法（整除）",
                              "除法（余数）", "除法（小数）"}));
    }

    // Both subtraction types share one form list. Only the remainder division type has a form with
    // two blanks, the quotient and the remainder.
    void formsOfType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("加法") << "加法" << forms({"a+b=()", "a+()=c", "()+b=c", "a+b+c=()"});
        QTest::newRow("减法（非负）") << "减法（非负）" << forms({"a-b=()", "a-()=c", "()-b=c"});
        QTest::newRow("减法（正负）") << "减法（正负）" << forms({"a-b=()", "a-()=c", "()-b=c"});
        QTest::newRow("加减法混合") << "加减法混合" << forms({"a+b-c=()", "a-b+c=()"});
        QTest::newRow("乘法") << "乘法" << forms({"a×b=()", "a×b×c=()"});
        QTest::newRow("除法（整除）") << "除法（整除）" << forms({"a÷b=()", "a÷()=c", "()÷b=c"});
        QTest::newRow("除法（余数）") << "除法（余数）" << forms({"a÷b=()...()"});
        QTest::newRow("除法（小数）") << "除法（小数）" << forms({"a÷b=()", "a÷()=c", "()÷b=c"});
    }
    void formsOfType() {
        QFETCH(QString, type);
        QFETCH(QStringList, expected);
        QCOMPARE(ArithmeticForm::formsOf(type), expected);
    }

    // A form gets one row for each letter it shows; the letter replaced by the blank gets none.
    // For example, "a+()=c" yields rows a and c.
    void rowsOfForm_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("names");
        for (const char* text : {"a+b=()", "a-b=()", "a×b=()", "a÷b=()", "a÷b=()...()"})
            QTest::newRow(text) << form(text) << QStringList({"a", "b"});
        for (const char* text : {"a+()=c", "a-()=c", "a÷()=c"})
            QTest::newRow(text) << form(text) << QStringList({"a", "c"});
        for (const char* text : {"()+b=c", "()-b=c", "()÷b=c"})
            QTest::newRow(text) << form(text) << QStringList({"b", "c"});
        for (const char* text : {"a+b+c=()", "a×b×c=()", "a+b-c=()", "a-b+c=()"})
            QTest::newRow(text) << form(text) << QStringList({"a", "b", "c"});
    }
    void rowsOfForm() {
        QFETCH(QString, form);
        QFETCH(QStringList, names);
        // A fresh RowLimitMemory remembers nothing, so every row starts with empty limits and
        // precision "1".
        const QList<ArithmeticRow> rows = ArithmeticForm::rowsFor(form, RowLimitMemory());
        QStringList got;
        for (const ArithmeticRow& row : rows) {
            got.append(row.name);
            QCOMPARE(row.precision, QString("1"));
            QVERIFY(row.minimum.isEmpty() && row.maximum.isEmpty());
        }
        QCOMPARE(got, names);
    }

    // Limits stay with the position; a dropped third row comes back with its old limits.
    void rowsKeepLimitsByPosition() {
        // Positions are 0-based and tie limits to the row's place, not its name.
        RowLimitMemory kept;
        kept.remember(0, "1", "9");
        kept.remember(1, "2", "8");
        kept.remember(2, "3", "7");
        // In "a+()=c", row c sits at position 1 and so takes "2".."8", the limits b had.
        QCOMPARE(ArithmeticForm::rowsFor(form("a+()=c"), kept), rowsOf({"a;1;9;1", "c;2;8;1"}));
        QCOMPARE(ArithmeticForm::rowsFor(form("a+b=()"), kept), rowsOf({"a;1;9;1", "b;2;8;1"}));
        QCOMPARE(ArithmeticForm::rowsFor(form("a+b+c=()"), kept), rowsOf({"a;1;9;1", "b;2;8;1", "c;3;7;1"}));
        kept.remember(1, "-5", "5");
        // After position 1 is updated, "()+b=c" gives b position 0's "1".."9" and c the new
        // "-5".."5".
        QCOMPARE(ArithmeticForm::rowsFor(form("()+b=c"), kept), rowsOf({"b;1;9;1", "c;-5;5;1"}));
    }

    // Column 0, the name, refuses every key including backspace. 加法 takes a signed decimal with
    // one minus and one point, and the minus is accepted even after digits. 减法（非负） and 加减法混合
    // refuse the minus. Both integer division types take digits only, even in precision. For
    // example, "0.1" becomes "01".
    void cellKeys_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("name column takes nothing") << "加法" << 0 << "a"
                                                   << "b1\b"
                                                   << "a";
        QTest::newRow("加法 signed decimal") << "加法" << 1 << ""
                                             << "-1.5"
                                             << "-1.5";
        QTest::newRow("加法 one minus, one point") << "加法" << 2 << ""
                                                   << "-1.5-.2"
                                                   << "-1.52";
        QTest::newRow("加法 minus anywhere") << "加法" << 1 << "12"
                                             << "-"
                                             << "12-";
        QTest::newRow("加法 letters and signs discarded") << "加法" << 1 << ""
                                                          << "a+x1"
                                                          << "1";
        QTest::newRow("加法 backspace") << "加法" << 1 << "12"
                                        << "\b"
                                        << "1";
        QTest::newRow("减法（非负） no minus") << "减法（非负）" << 1 << ""
                                               << "-2.5.5"
                                               << "2.55";
        QTest::newRow("加减法混合 no minus") << "加减法混合" << 2 << ""
                                             << "-3"
                                             << "3";
        QTest::newRow("除法（整除） digits only") << "除法（整除）" << 1 << ""
                                                  << "-1.5"
                                                  << "15";
        QTest::newRow("除法（余数） digits only") << "除法（余数）" << 2 << ""
                                                  << "2.0-"
                                                  << "20";
        QTest::newRow("除法（整除） precision digits") << "除法（整除）" << 3 << ""
                                                       << "0.1"
                                                       << "01";
        QTest::newRow("除法（小数） precision one point") << "除法（小数）" << 3 << ""
                                                          << "0.1.-5"
                                                          << "0.15";
        QTest::newRow("乘法 precision no minus") << "乘法" << 3 << "1"
                                                 << "-"
                                                 << "1";
    }
    // The rule depends on both the type and the column, so one column index can behave differently
    // per type.
    void cellKeys() {
        QFETCH(QString, type);
        QFETCH(int, column);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QCOMPARE(typeInto(ArithmeticForm::cellRule(type, column), before, keys), after);
    }

    // Enter passes where the Part allows it (it changes no text) and is discarded elsewhere.
    void enterKey() {
        // Enter passes in 加法's minimum column and 减法（非负）'s precision column. It is refused in
        // 除法（整除）'s minimum column and in any name column.
        const QChar enter = u'\r';
        QCOMPARE(GridCellKeys::filter(ArithmeticForm::cellRule("加法", 1), "1", 1, 0, enter), enter);
        QCOMPARE(GridCellKeys::filter(ArithmeticForm::cellRule("减法（非负）", 3), "1", 1, 0, enter), enter);
        QVERIFY(GridCellKeys::filter(ArithmeticForm::cellRule("除法（整除）", 1), "1", 1, 0, enter).isNull());
        QVERIFY(GridCellKeys::filter(ArithmeticForm::cellRule("加法", 0), "a", 1, 0, enter).isNull());
        // Typing over a selection that holds the only point may bring a new one.
        QCOMPARE(GridCellKeys::filter(ArithmeticForm::cellRule("加法", 1), "1.5", 1, 2, u'.'), QChar(u'.'));
    }

    // Even when a row fails, an empty count still reports setToOne ("minimum empty"). "0.0" counts
    // as zero. A count of 2147483648 is refused as one past the largest 32-bit int. Rows are
    // checked in order, each through all its checks, so row a's failure wins over any later row's.
    void checks_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("setToOne");
        QTest::newRow("passes, count at prompt") << "" << QStringList{"a;1;9;1", "b;1.5;3;0.5"} << "" << true;
        QTest::newRow("count 0") << "0" << QStringList{"a;;;"} << "随机数数量不能为0！" << false;
        QTest::newRow("count 000") << "000" << QStringList{"a;1;9;1"} << "随机数数量不能为0！" << false;
        QTest::newRow("count beyond 32 bits")
            << "2147483648" << QStringList{"a;1;9;1"} << "随机数数量不能大于2147483647！" << false;
        QTest::newRow("minimum empty") << "" << QStringList{"a;;;"} << "【a】最小值不能为空！" << true;
        QTest::newRow("maximum empty") << "2" << QStringList{"a;1;;"} << "【a】最大值不能为空！" << false;
        QTest::newRow("precision empty")
            << "2" << QStringList{"a;1;2;"} << "【a】精确度不能为空或为0！" << false;
        QTest::newRow("precision 0") << "2" << QStringList{"a;1;2;0"} << "【a】精确度不能为空或为0！"
                                     << false;
        QTest::newRow("precision 0.0")
            << "2" << QStringList{"a;1;2;0.0"} << "【a】精确度不能为空或为0！" << false;
        QTest::newRow("minimum above maximum")
            << "2" << QStringList{"a;1;9;1", "b;5;3;1"} << "【b】最小值不可大于最大值！" << false;
        QTest::newRow("decimal precision above 1")
            << "2" << QStringList{"a;1;9;1.5"} << "【a】精确度不能为大于1的小数！" << false;
        QTest::newRow("not multiples") << "2" << QStringList{"a;1;9;1", "c;1;10;3"}
                                       << "【c】最小值和最大值必须能被精确度整除！" << false;
        // 0.3 and 0.9 are exact multiples of 0.1 (3 and 9 times), so this row passes.
        QTest::newRow("exact decimals pass") << "2" << QStringList{"a;0.3;0.9;0.1"} << "" << false;
        QTest::newRow("first failing row decides")
            << "2" << QStringList{"a;;;", "b;5;3;1"} << "【a】最小值不能为空！" << false;
        QTest::newRow("row order before check order")
            << "2" << QStringList{"a;5;3;1", "b;;;"} << "【a】最小值不可大于最大值！" << false;
        // The key rule lets a minus follow digits, so "5-" reaches the check and is refused there
        // as not a number.
        QTest::newRow("a minus typed last")
            << "2" << QStringList{"a;5-;9;1"} << "【a】最小值不是有效的数字（最多36位有效数字）！" << false;
        // The precision column refuses the minus key, but text placed by other means is still
        // refused here.
        QTest::newRow("pasted negative precision")
            << "2" << QStringList{"a;1;9;-1"} << "【a】精确度不能为负数！" << false;
    }
    // The type and form stay fixed while the rows vary, and single-row cases pass against the
    // two-letter form a+b=().
    void checks() {
        QFETCH(QString, count);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        QFETCH(bool, setToOne);
        ArithmeticForm::Inputs in;
        in.testType = "加法";
        in.testOption = form("a+b=()");
        in.rows = rowsOf(rows);
        in.count = count;
        const ModeCheck outcome = ArithmeticForm::check(in);
        QCOMPARE(outcome.error, message);
        QCOMPARE(outcome.countSetToOne, setToOne);
    }

    // The request copies type, form and rows unchanged under tag "fcmode". The count left empty
    // becomes "1", and newlineRecord passes through as set.
    void requestCarriesTheWindow() {
        ArithmeticForm::Inputs in;
        in.testType = "除法（余数）";
        in.testOption = form("a÷b=()...()");
        in.rows = rowsOf({"a;10;20;1", "b;2;5;1"});
        in.newlineRecord = true;
        const GenerationRequest request = ArithmeticForm::request(in);
        QCOMPARE(request.modeTag, QString("fcmode"));
        QCOMPARE(request.arithmetic, (ArithmeticRequest{in.testType, in.testOption, in.rows}));
        QCOMPARE(request.count, QString("1"));
        QVERIFY(request.newlineRecord);
    }
};

// Runs these slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFcModeForm)
#include "test_fc_mode_form.moc"
