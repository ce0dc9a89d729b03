// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>

#include "DwTestFixture.h"
#include "ModeTestFixture.h"
#include "PrecisionTyping.h"
#include "common/ValueList.h"

namespace {

const QString kIdItemPrompt = "在这里输入编号集合，各个编号之间用空格隔开";

// Sets the dialog's inputs from "name=value" texts: edits and lists take the text, boxes and radio
// buttons "1" to be checked (through a click, as the user does), the memo of the popup its lines.
void fillDialog(DwFixture& fixture, const QStringList& inputs) {
    // Inputs are applied in list order, so a radio button listed first (idtype2=1) is clicked
    // before the combo it enables (iditem=...) gets its text.
    for (const QString& input : inputs) {
        // section('=', 0, 0) keeps the text before the first '=', and section('=', 1) keeps
        // everything after it, later '=' signs included. For example, "rowsitem2=a\nb\nc" gives
        // the name "rowsitem2" and the value "a\nb\nc". An input with no '=' gives an empty value.
        const QString name = input.section('=', 0, 0);
        const QString value = input.section('=', 1);
        // rowsitem2 belongs to the popup rather than the dialog, so it is matched by name before
        // any dialog lookup is tried.
        if (name == "rowsitem2") {
            fixture.popup->rowsitem2()->setPlainText(value);
        } else if (auto* box = fixture.dialogChild<QCheckBox>(name)) {
            // The box is clicked only when its state differs from the wanted one. "1" on a checked
            // box leaves it alone, and any other value on a checked box unchecks it. click() emits
            // clicked, so the dialog reacts exactly as it would to the mouse.
            if (box->isChecked() != (value == "1"))
                box->click();
        } else if (auto* radio = fixture.dialogChild<QRadioButton>(name)) {
            // Radio buttons are always clicked; the value after '=' is not read.
            radio->click();
        } else if (auto* combo = fixture.dialogChild<QComboBox>(name)) {
            // Text goes into the combo's line edit instead of picking an item, so values outside
            // the preset list, such as "00" for precisiont, reach the dialog exactly as typed.
            combo->lineEdit()->setText(value);
        } else {
            QLineEdit* edit = fixture.dialogChild<QLineEdit>(name);
            // An unknown name fails the test with that name as the message, and filling stops at
            // that entry.
            QVERIFY2(edit, qPrintable(name));
            edit->setText(value);
        }
    }
}

}  // namespace

// Drives the two mode windows the fixture opens: open(false) gives the window titled 多维模式 and
// open(true) the one titled 组合模式. Both share one grid model, one detail dialog (query) and its
// multi-row popup. Each test function and data row starts from a reset fixture.
class TestDwMode : public QObject {
    Q_OBJECT
    DwFixture fixture;

private Q_SLOTS:
    // QtTest calls init before every test function and every data row. The fixture and the program
    // folder are reset first, so rows do not see state or files left by earlier ones.
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    // Resetting again after each row means windows and dialogs opened by the row do not stay open
    // into the next test function.
    void cleanup() { fixture.reset(); }

    // One row per window. The count edit, the grid and the grid's first column title all have
    // different names in the two windows.
    void controlsAndDefaults_data() {
        QTest::addColumn<bool>("combination");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("countName");
        QTest::addColumn<QString>("countLabel");
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<QString>("firstTitle");
        QTest::newRow("multi-dimension") << false << "Zorvane V1.7 [多维模式]"
                                         << "randomws"
                                         << "随机数维数："
                                         << "maininfo"
                                         << "维数";
        QTest::newRow("combination") << true << "Zorvane V1.7 [组合模式]"
                                     << "itemcount"
                                     << "随机数组数："
                                     << "iteminfo"
                                     << "组数";
    }
    void controlsAndDefaults() {
        QFETCH(bool, combination);
        QFETCH(QString, title);
        QFETCH(QString, countName);
        QFETCH(QString, countLabel);
        QFETCH(QString, gridName);
        QFETCH(QString, firstTitle);
        // open returns the window it showed. The later checks look up widgets by object name
        // inside the fixture.
        ModeWindow& window = fixture.open(combination);
        QCOMPARE(window.windowTitle(), title);
        auto* count = fixture.child<QLineEdit>(countName);
        // The count starts at "2", and the grid below is built with that many rows.
        QCOMPARE(count->text(), QString("2"));
        QCOMPARE(count->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(count->accessibleName(), countLabel);
        // kCountPrompt is the prompt that randomcount shows while empty, and generateChecks relies
        // on it being left there.
        QCOMPARE(fixture.child<QLineEdit>("randomcount")->text(), kCountPrompt);
        QCOMPARE(fixture.child<QLineEdit>("randomcount")->accessibleName(), QString("随机数数量："));
        auto* grid = fixture.child<QTableView>(gridName);
        QVERIFY(grid);
        QCOMPARE(grid->model()->rowCount(), 2);
        QStringList titles;
        // Only the first column title depends on the window; the other three titles are shared.
        for (int column = 0; column < 4; ++column)
            titles << grid->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{firstTitle, "生成类型", "详细参数", "允许重复？"}));
        // The first column numbers the rows from one, so the row at index 1 shows "2".
        QCOMPARE(fixture.model().cell(1, 0), QString("2"));
        QVERIFY(!grid->accessibleName().isEmpty());
        QCOMPARE(fixture.child<QCheckBox>("randomrepeat")->isChecked(), true);
        QCOMPARE(fixture.child<QCheckBox>("randomnewline")->isChecked(), false);
        QCOMPARE(window.randombotton()->text(), QString("生成随机数"));
        QCOMPARE(
            fixture.child<QPushButton>(combination ? "setitemcount" : "setws")->accessibleName().isEmpty(),
            false);
        // Only the multi-dimension window has the randomtype1 radio button; in the combination
        // window the lookup finds nothing.
        QCOMPARE(fixture.child<QRadioButton>("randomtype1") != nullptr, !combination);
        // The combination window alone can be resized.
        QCOMPARE(window.minimumSize() == window.maximumSize(), !combination);
    }

    void formatTemplate() {
        // The seven format edits are disabled until the third format type is chosen.
        fixture.open();
        for (const char* name : {"rantype3query1", "rantype3query2", "rantype3query3", "rantype3query4",
                                 "rantypetext1", "rantypetext2", "rantypetext3"})
            QVERIFY2(!fixture.child<QLineEdit>(name)->isEnabled(), name);
        // Choosing randomtype3 enables the template edits, but rantype3query3 stays read-only
        // because it mirrors rantype3query2.
        QTest::mouseClick(fixture.child<QRadioButton>("randomtype3"), Qt::LeftButton);
        QVERIFY(fixture.child<QLineEdit>("rantype3query2")->isEnabled());
        QVERIFY(fixture.child<QLineEdit>("rantype3query3")->isReadOnly());
        QStringList shown;
        for (const char* name : {"rantype3query1", "rantypetext1", "rantype3query2", "rantypetext2",
                                 "rantype3query3", "rantypetext3", "rantype3query4"})
            shown << fixture.child<QLineEdit>(name)->text();
        // The default pieces, read in screen order with the fixed texts between them, spell out
        // "(a,b,c)".
        QCOMPARE(shown.join(""), QString("(a,b,c)"));
        fixture.child<QLineEdit>("rantype3query1")->setText("[");
        fixture.child<QLineEdit>("rantype3query2")->setText(" | ");
        fixture.child<QLineEdit>("rantype3query4")->setText("]");
        // Typing into the second separator is copied straight into the third, read-only one.
        QCOMPARE(fixture.child<QLineEdit>("rantype3query3")->text(), QString(" | "));
        // In the request, spaces inside a separator are written as "#32". Here " | " becomes
        // "#32|#32", with the typed brackets as the first and last parts and type 3.
        QCOMPARE(fixture.dw->readRequest().dimensions.format, (PartType{3, {"[", "#32|#32", "]"}}));
        QTest::mouseClick(fixture.child<QRadioButton>("randomtype2"), Qt::LeftButton);
        QVERIFY(!fixture.child<QLineEdit>("rantype3query1")->isEnabled());
        // After switching back to randomtype2, the template edits are disabled and the request
        // carries type 2 with a "-" separator and empty ends, whatever was typed before.
        QCOMPARE(fixture.dw->readRequest().dimensions.format, (PartType{2, {"", "-", ""}}));
    }

    // setws and setitemcount: the messages, and the grid left unchanged by a failed count.
    void countRules_data() {
        QTest::addColumn<bool>("combination");
        QTest::addColumn<QString>("count");  // "prompt": left showing its prompt
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::newRow("dim prompt") << false << "prompt"
                                    << "随机数维数不能为空！" << 2;
        QTest::newRow("dim 0") << false << "0"
                               << "随机数维数不能为0！" << 2;
        // "00" is refused as zero like "0", so the check is numeric rather than on the text.
        QTest::newRow("dim 00") << false << "00"
                                << "随机数维数不能为0！" << 2;
        // 10000 is the highest count accepted; 10001 gets the limit warning.
        QTest::newRow("dim 10001") << false << "10001"
                                   << "随机数维数最高不可超过10000！" << 2;
        // A valid count produces no message, and the grid takes that many rows.
        QTest::newRow("dim 3") << false << "3"
                               << "" << 3;
        QTest::newRow("group prompt") << true << "prompt"
                                      << "随机数组数不能为空！" << 2;
        QTest::newRow("group 10001") << true << "10001"
                                     << "随机数组数最高不可超过10000！" << 2;
        QTest::newRow("group 1") << true << "1"
                                 << "" << 1;
    }
    void countRules() {
        QFETCH(bool, combination);
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(int, rows);
        fixture.open(combination);
        auto* edit = fixture.child<QLineEdit>(combination ? "itemcount" : "randomws");
        // To test the empty case, the edit is cleared and sent a FocusOut. The edit then puts its
        // prompt back, and the set button must treat that prompt as empty.
        if (count == "prompt") {
            edit->clear();
            QFocusEvent out(QEvent::FocusOut);
            // sendEvent delivers the event at once, so the prompt is already showing when the next
            // line checks it.
            QApplication::sendEvent(edit, &out);
            QCOMPARE(edit->text(), QString(combination ? "请输入随机数组数" : "请输入随机数维数"));
        } else {
            edit->setText(count);
        }
        QTest::mouseClick(fixture.child<QPushButton>(combination ? "setitemcount" : "setws"), Qt::LeftButton);
        // The shown messages must equal exactly what warningsFor builds from the expected text, so
        // a valid count must show nothing at all.
        QCOMPARE(fixture.dialogs().messages(), warningsFor(message));
        QCOMPARE(fixture.model().rowCount(), rows);
    }

    // Shrinking the count keeps the data of the hidden rows. Growing back brings row 1 (固定值 with
    // "B") and row 2 (a range with 1;9;1) back unchanged, and the untouched row 0 stays empty.
    void rowsComeBack() {
        fixture.open();
        auto* edit = fixture.child<QLineEdit>("randomws");
        auto* setws = fixture.child<QPushButton>("setws");
        fixture.choose(1, "固定值");
        fixture.model().setDetail(1, "B");
        edit->setText("3");
        QTest::mouseClick(setws, Qt::LeftButton);
        QCOMPARE(fixture.model().cell(2, 0), QString("3"));
        fixture.choose(2, "范围类型");
        fixture.model().setDetail(2, "1;9;1");
        edit->setText("1");
        QTest::mouseClick(setws, Qt::LeftButton);
        // With the count at 1, the request reads only the first row, even though the model still
        // holds the others.
        QCOMPARE(fixture.dw->readRequest().dimensions.rows.size(), 1);
        edit->setText("3");
        QTest::mouseClick(setws, Qt::LeftButton);
        // Rows compare as type, detail and repeat mark; the numbering column is not part of them.
        // The range row holds 允许 while the fixed-value row holds no mark.
        QCOMPARE(fixture.model().rows(),
                 (PartList{{"", "", ""}, {"固定值", "B", ""}, {"范围类型", "1;9;1", "允许"}}));
    }

    // The repeat rule runs on every selection, whichever cell.
    void repeatRuleOnSelection() {
        fixture.open(true);
        // setRows places the rows without the repeat rule. Selecting any cell, here row 2's
        // number, then brings the marks into line.
        fixture.model().setRows({{"编号", "数字;", "允许"}, {"范围类型", "1;2;1", ""}, {"", "", "不允许"}});
        fixture.select(2, 0);
        // The numbering row (编号) loses its mark, the range row with an empty mark receives 允许, and
        // the row without a type keeps 不允许.
        QCOMPARE(fixture.model().cell(0, 3), QString());
        QCOMPARE(fixture.model().cell(1, 3), QString("允许"));
        QCOMPARE(fixture.model().cell(2, 3), QString("不允许"));
        // Selecting a number cell does not open the detail dialog.
        QVERIFY(!fixture.query->isVisible());
        // Choosing numbering in a row empties its mark at once; the mark is no longer a choice there.
        fixture.choose(1, "编号");
        QCOMPARE(fixture.model().cell(1, 3), QString());
        // The mark cell of a numbering row is also made non-editable.
        QVERIFY(!(fixture.model().flags(fixture.model().index(1, 3)) & Qt::ItemIsEditable));
    }

    // Typed characters never reach a cell nor move the selection.
    void typingIsDiscarded() {
        fixture.open();
        fixture.choose(0, "固定值");
        fixture.model().setDetail(0, "x");
        fixture.select(1, 1);
        const PartList before = fixture.model().rows();
        for (const char* text : {"a", "1", "固"}) {
            // The key code is 0 and only the text is set, as text delivered by an input method
            // arrives. The three texts cover a Latin letter, a digit and a Chinese character.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
            QApplication::sendEvent(fixture.view(), &press);
        }
        QCOMPARE(fixture.model().rows(), before);
        // The key presses do not move the current index away from row 1, column 1, and no editor
        // opens on that cell.
        QCOMPARE(fixture.view()->currentIndex(), fixture.model().index(1, 1));
        QVERIFY(!fixture.view()->isPersistentEditorOpen(fixture.model().index(1, 1)));
        // The view has no edit triggers at all, so every cell change has to go through the type
        // choice or the detail dialog.
        QVERIFY(fixture.view()->editTriggers() == QAbstractItemView::NoEditTriggers);
    }

    // Each OK as a table: the inputs, then the warning, or the detail text written into the cell.
    void detailOk_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        // The range checks run in this order: minimum, maximum, precision, then min ≤ max,
        // fractions above 1, zero, and divisibility. Each row below passes all the earlier checks.
        QTest::newRow("range empty") << "范围类型" << QStringList{} << "最小值不能为空！"
                                     << "";
        QTest::newRow("range no max") << "范围类型" << QStringList{"smallvalue=1"} << "最大值不能为空！"
                                      << "";
        QTest::newRow("range no precision")
            << "范围类型" << QStringList{"smallvalue=1", "bigvalue=2"} << "精确度不能为空！"
            << "";
        QTest::newRow("range order") << "范围类型"
                                     << QStringList{"smallvalue=3", "bigvalue=2", "precisiont=1"}
                                     << "最小值不可大于最大值！"
                                     << "";
        // A precision of 1.5 is refused even though 1 and 2 are in order.
        QTest::newRow("range 1.5") << "范围类型"
                                   << QStringList{"smallvalue=1", "bigvalue=2", "precisiont=1.5"}
                                   << "精确度不能为大于1的小数！"
                                   << "";
        QTest::newRow("range 0") << "范围类型" << QStringList{"smallvalue=1", "bigvalue=2", "precisiont=00"}
                                 << "精确度不能为0！"
                                 << "";
        // 1 is not a whole multiple of 3, so the range 1..10 with precision 3 is refused.
        QTest::newRow("range multiple")
            << "范围类型" << QStringList{"smallvalue=1", "bigvalue=10", "precisiont=3"}
            << "最小值和最大值必须能被精确度整除！"
            << "";
        // 0.5 and 2.5 are both multiples of 0.5, so the range is stored as
        // minimum;maximum;precision, giving "0.5;2.5;0.5".
        QTest::newRow("range halves")
            << "范围类型" << QStringList{"smallvalue=0.5", "bigvalue=2.5", "precisiont=0.5"} << ""
            << "0.5;2.5;0.5";
        QTest::newRow("list empty") << "列举类型" << QStringList{} << "随机数集合不能为空！"
                                    << "";
        // A single-line list is stored as "0;" plus the text, with its spaces kept.
        QTest::newRow("list single") << "列举类型" << QStringList{"randomitem=red green blue"} << ""
                                     << "0;red green blue";
        QTest::newRow("list rows empty") << "列举类型" << QStringList{"userows=1"} << "随机数集合不能为空！"
                                         << "";
        // A multi-row list is stored as "1;" plus the lines joined by "//newline//": the lines a,
        // b and c become "a//newline//b//newline//c".
        QTest::newRow("list rows") << "列举类型" << QStringList{"userows=1", "rowsitem2=a\nb\nc"} << ""
                                   << "1;a//newline//b//newline//c";
        // One option is checked, but the length is still empty, so the length check fires first.
        QTest::newRow("password empty") << "密码类型" << QStringList{"optionlower=1"} << "密码长度不能为空！"
                                        << "";
        // Length 0 with no option checked shows the zero warning, so the zero check comes before
        // the option check.
        QTest::newRow("password 0") << "密码类型" << QStringList{"randomlength=0"} << "密码长度不能为0！"
                                    << "";
        QTest::newRow("password no option")
            << "密码类型" << QStringList{"randomlength=8"} << "至少要选中一个密码选项！"
            << "";
        // The checked options are joined with commas after the length: optionupper and optionsign
        // give "12;Upper,Sign".
        QTest::newRow("password") << "密码类型"
                                  << QStringList{"randomlength=12", "optionupper=1", "optionsign=1"} << ""
                                  << "12;Upper,Sign";
        // Numbering accepts the dialog untouched and writes "数字;".
        QTest::newRow("numbers") << "编号" << QStringList{} << ""
                                 << "数字;";
        // Choosing the custom numbering (idtype2) with an empty list is refused.
        QTest::newRow("custom empty") << "编号" << QStringList{"idtype2=1"} << "编号集合不能为空！"
                                      << "";
        QTest::newRow("custom preset")
            << "编号" << QStringList{"idtype2=1", "iditem=Ⅰ Ⅱ Ⅲ Ⅳ Ⅴ Ⅵ Ⅶ Ⅷ Ⅸ Ⅹ"} << ""
            << "自定义;Ⅰ Ⅱ Ⅲ Ⅳ Ⅴ Ⅵ Ⅶ Ⅷ Ⅸ Ⅹ";
    }
    void detailOk() {
        QFETCH(QString, type);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        fixture.open();
        fixture.choose(1, type);
        fixture.select(1, 2);
        // openGroup names the group the dialog shows for the chosen type, and that name picks the
        // OK button to click below.
        const QString group = fixture.openGroup();
        QVERIFY2(!group.isEmpty(), "the dialog opens on the detail cell");
        fillDialog(fixture, inputs);
        const char* ok = group == "fwinfo"   ? "fwok"
                         : group == "ljinfo" ? "ljok"
                         : group == "pwinfo" ? "pwok"
                                             : "idok";
        QTest::mouseClick(fixture.dialogChild<QPushButton>(ok), Qt::LeftButton);
        QCOMPARE(fixture.dialogs().messages(), warningsFor(message));
        QCOMPARE(fixture.model().cell(1, 2), detail);
        // A refused OK keeps the dialog open for correction; an accepted OK hides it.
        QCOMPARE(fixture.query->isVisible(), !message.isEmpty());
    }

    // Opening a filled detail cell fills the dialog; OK writes the same text back.
    void reopenRoundTrips_data() {
        // These details test splitting and spacing. In "0;red green;blue" only the first ';'
        // separates the kind from the items. Rows keep leading, trailing and doubled spaces, and a
        // trailing "//newline//". A custom list keeps a further ";x".
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("group");
        QTest::newRow("range") << "范围类型"
                               << "-1.5;2.5;0.5"
                               << "fwinfo";
        QTest::newRow("single list") << "列举类型"
                                     << "0;red green;blue"
                                     << "ljinfo";
        QTest::newRow("rows with spaces") << "列举类型"
                                          << "1;first line//newline// two  spaces //newline//3"
                                          << "ljinfo";
        QTest::newRow("rows final break") << "列举类型"
                                          << "1;a//newline//b//newline//"
                                          << "ljinfo";
        QTest::newRow("password") << "密码类型"
                                  << "8;Lower,Number"
                                  << "pwinfo";
        QTest::newRow("numbers") << "编号"
                                 << "数字;"
                                 << "idinfo";
        QTest::newRow("custom") << "编号"
                                << "自定义;① ② ③;x"
                                << "idinfo";
    }
    void reopenRoundTrips() {
        QFETCH(QString, type);
        QFETCH(QString, detail);
        QFETCH(QString, group);
        fixture.open();
        // Inputs left over from an earlier opening must not leak into the reopened cell.
        fixture.query->openFor("密码类型", "4;Upper,Sign");
        fixture.query->hide();
        fixture.model().setRows({{type, detail, ""}, {"范围类型", "", ""}});
        fixture.select(0, 2);
        QCOMPARE(fixture.openGroup(), group);
        // The cell is emptied before OK, so an equal value afterwards can only have been written
        // by OK from the reopened fields.
        fixture.model().setDetail(0, "");
        const char* ok = group == "fwinfo"   ? "fwok"
                         : group == "ljinfo" ? "ljok"
                         : group == "pwinfo" ? "pwok"
                                             : "idok";
        QTest::mouseClick(fixture.dialogChild<QPushButton>(ok), Qt::LeftButton);
        QCOMPARE(fixture.dialogs().messages(), QStringList());
        QCOMPARE(fixture.model().cell(0, 2), detail);
    }

    void reopenedFieldsShow() {
        fixture.open();
        // Three filled rows, each reopened in turn, check that the dialog's fields are loaded from
        // the stored detail text.
        fixture.model().setRows({{"列举类型", "1;a b//newline//c", "允许"},
                                 {"编号", "自定义;Ⅰ Ⅱ", ""},
                                 {"范围类型", "1;100;1", "允许"}});
        fixture.select(0, 2);
        QCOMPARE(fixture.query->windowTitle(), QString("列举类型的详细参数"));
        auto* item = fixture.dialogChild<QLineEdit>("randomitem");
        // A multi-row list shows the read-only text "多行" in the single-line input, and its lines
        // go to the popup with "//newline//" turned back into line breaks.
        QCOMPARE(item->text(), QString("多行"));
        QVERIFY(item->isReadOnly());
        QCOMPARE(fixture.popup->rowsitem2()->toPlainText(), QString("a b\nc"));
        fixture.select(1, 2);
        QCOMPARE(fixture.query->windowTitle(), QString("编号的详细参数"));
        QVERIFY(fixture.dialogChild<QRadioButton>("idtype2")->isChecked());
        QVERIFY(fixture.dialogChild<QComboBox>("iditem")->isEnabled());
        QCOMPARE(fixture.dialogChild<QComboBox>("iditem")->currentText(), QString("Ⅰ Ⅱ"));
        // The custom numbering combo holds four entries, one of which is the stored "Ⅰ Ⅱ".
        QCOMPARE(fixture.dialogChild<QComboBox>("iditem")->count(), 4);
        fixture.select(2, 2);
        QCOMPARE(fixture.query->windowTitle(), QString("范围类型的详细参数"));
        QCOMPARE(fixture.dialogChild<QLineEdit>("smallvalue")->text(), QString("1"));
        QCOMPARE(fixture.dialogChild<QComboBox>("precisiont")->currentText(), QString("1"));
        // The precision combo offers 16 entries; the stored "1" is shown as the current text.
        QCOMPARE(fixture.dialogChild<QComboBox>("precisiont")->count(), 16);
        // A row without a type opens nothing.
        fixture.query->hide();
        fixture.model().setRows({{"", "", ""}});
        fixture.select(0, 2);
        QVERIFY(!fixture.query->isVisible());
    }

    // The dialog writes into the current row of the showing window at the moment of OK.
    void okWritesIntoTheCurrentRow() {
        fixture.open();
        fixture.model().setRows({{"范围类型", "", ""}, {"范围类型", "", ""}});
        // The dialog is opened from row 0. Selecting the type cell of row 1 moves the current row
        // without opening anything new.
        fixture.select(0, 2);
        fixture.select(1, 1);
        fillDialog(fixture, {"smallvalue=1", "bigvalue=9", "precisiont=1"});
        QTest::mouseClick(fixture.dialogChild<QPushButton>("fwok"), Qt::LeftButton);
        // OK fills row 1, the current row when OK was clicked, and leaves row 0 empty. The type in
        // row 1 stays 范围类型.
        QCOMPARE(fixture.model().cell(1, 2), QString("1;9;1"));
        QCOMPARE(fixture.model().cell(1, 1), QString("范围类型"));
        QCOMPARE(fixture.model().cell(0, 2), QString());
        // After OK the minimum is empty, the others show their prompts again.
        QCOMPARE(fixture.dialogChild<QLineEdit>("bigvalue")->text(), QString("在这里输入最大值"));
        QCOMPARE(fixture.dialogChild<QComboBox>("precisiont")->currentText(), QString("请输入精确度"));
    }

    // The range and list group captions name a dimension (维) in one window and a group (组) in the
    // other.
    void captionsFollowTheShowingWindow_data() {
        QTest::addColumn<bool>("combination");
        QTest::addColumn<QString>("caption");
        QTest::newRow("dimension") << false << "设置详细参数：当前维的最小值、最大值、精确度";
        QTest::newRow("group") << true << "设置详细参数：当前组的最小值、最大值、精确度";
    }
    void captionsFollowTheShowingWindow() {
        QFETCH(bool, combination);
        QFETCH(QString, caption);
        fixture.open(combination);
        fixture.choose(0, "范围类型");
        fixture.select(0, 2);
        QCOMPARE(fixture.dialogChild<QGroupBox>("fwinfo")->title(), caption);
        QCOMPARE(
            fixture.dialogChild<QGroupBox>("ljinfo")->title().contains(combination ? "当前组" : "当前维"),
            true);
    }

    // The purpose text, quoted exactly as shown, appears in the title, the notice and the
    // empty-value warning.
    void fixedValueThroughTheInputDialog_data() {
        QTest::addColumn<bool>("combination");
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("notice");
        QTest::newRow("dimension") << false << "当前维的的固定值"
                                   << "在这里输入当前维的固定值。";
        QTest::newRow("group") << true << "当前组的的固定值"
                               << "在这里输入当前组的固定值。";
    }
    void fixedValueThroughTheInputDialog() {
        QFETCH(bool, combination);
        QFETCH(QString, purpose);
        QFETCH(QString, notice);
        fixture.open(combination);
        fixture.model().setRows({{"固定值", "old", ""}});
        // The detail cell of a fixed-value row opens the input dialog instead of the detail
        // dialog, filled with the stored value "old".
        fixture.select(0, 2);
        InputDialog& input = fixture.record().nameDialog();
        QVERIFY(input.isVisible());
        QCOMPARE(input.purpose(), purpose);
        QCOMPARE(input.windowTitle(), "请输入" + purpose);
        QCOMPARE(input.findChild<QLabel*>("notice")->text(), notice);
        auto* text = input.findChild<QLineEdit*>("information");
        QCOMPARE(text->text(), QString("old"));
        text->setText("");
        input.okClick();
        // Messages are recorded as "kind|text". An empty value gives one warning, and the input
        // dialog stays open.
        QCOMPARE(fixture.dialogs().messages(), QStringList{"警告|" + purpose + "不能为空！"});
        text->setText("A;B C");
        input.okClick();
        QVERIFY(!input.isVisible());
        // The value is stored exactly as typed, with its ';' and space, so a fixed value is not
        // split like the other details.
        QCOMPARE(fixture.model().cell(0, 2), QString("A;B C"));
    }

    // The range group's precision list shows exactly what was typed into it.
    void typedPrecision_data() { addPrecisionTypingRows(); }
    // Each row from addPrecisionTypingRows gives a key sequence and the text the combo must show
    // afterwards; typeIntoPrecision returns the text shown.
    void typedPrecision() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        fixture.open();
        fixture.choose(1, "范围类型");
        fixture.select(1, 2);
        QCOMPARE(fixture.openGroup(), QString("fwinfo"));
        QCOMPARE(typeIntoPrecision(fixture.dialogChild<QComboBox>("precisiont"), keys), shown);
    }

    // Minimum 1, maximum 10 and a typed precision of 0.5 make a valid detail (05 would be refused).
    void typedHalfStepIsStored() {
        fixture.open();
        fixture.choose(1, "范围类型");
        fixture.select(1, 2);
        fillDialog(fixture, {"smallvalue=1", "bigvalue=10"});
        // Typed key by key, "0.5" stays "0.5" in the combo, and OK stores it as the third part of
        // the detail.
        QCOMPARE(typeIntoPrecision(fixture.dialogChild<QComboBox>("precisiont"), "0.5"), QString("0.5"));
        QTest::mouseClick(fixture.dialogChild<QPushButton>("fwok"), Qt::LeftButton);
        QCOMPARE(fixture.dialogs().messages(), QStringList());
        QCOMPARE(fixture.model().cell(1, 2), QString("1;10;0.5"));
    }

    // The custom numbering list keeps what was typed too: no preset completes it.
    void typedNumberingIsKept() {
        fixture.open();
        fixture.choose(1, "编号");
        fixture.select(1, 2);
        // The custom list combo (iditem) only accepts input once idtype2 is chosen.
        fixture.dialogChild<QRadioButton>("idtype2")->click();
        auto* list = fixture.dialogChild<QComboBox>("iditem");
        // The dialog window has to be active for the mouse click to give the combo real keyboard
        // focus. The key is then sent to whichever widget holds that focus.
        fixture.query->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.query.get()));
        QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == list || focus == list->lineEdit());
        // Only the text "Ⅰ" is sent, with no key code, and the line edit must hold that text
        // alone, not a preset starting with it.
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString("Ⅰ"), Qt::NoModifier);
        QCOMPARE(list->lineEdit()->text(), QString("Ⅰ"));
    }

    // The open multi-row popup hangs under the input and leaves "多行", "导入" and "确定" clear: each
    // stays clickable, and a click on "多行" moves the focus away, which closes the popup.
    void popupLeavesTheButtonsClear() {
        fixture.open();
        fixture.choose(0, "列举类型");
        fixture.select(0, 2);
        fixture.query->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.query.get()));
        auto* item = fixture.dialogChild<QLineEdit>("randomitem");
        auto* rows = fixture.dialogChild<QCheckBox>("userows");
        // userows is checked first, so a click in the input opens the multi-row popup.
        rows->click();
        QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(fixture.popup->isVisible());
        const QRect popup = fixture.popup->frameGeometry();
        // The popup's top-left corner sits at the input's bottom-left corner in global
        // coordinates.
        QCOMPARE(popup.top(), item->mapToGlobal(QPoint(0, item->height())).y());
        QCOMPARE(popup.left(), item->mapToGlobal(QPoint(0, 0)).x());
        for (const char* name : {"userows", "ljlead", "ljok"}) {
            QWidget* button = fixture.dialogChild<QWidget>(name);
            // Each button's rectangle is mapped to global coordinates so it can be compared with
            // the popup's frame geometry.
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(!popup.intersects(onScreen), name);
        }
        // The click lands on the uncovered userows box: the popup closes and the box becomes
        // unchecked.
        QTest::mouseClick(rows, Qt::LeftButton);
        QVERIFY(!fixture.popup->isVisible());
        QVERIFY(!rows->isChecked());
    }

    void listGroupPopupAndImport() {
        fixture.open();
        fixture.choose(0, "列举类型");
        fixture.select(0, 2);
        auto* item = fixture.dialogChild<QLineEdit>("randomitem");
        fixture.dialogChild<QCheckBox>("userows")->click();
        // In rows mode, the popup shows the multi-line editor (rowsitem2) and hides the
        // single-line one (rowsitem).
        QVERIFY(fixture.popup->rowsitem2()->isVisibleTo(fixture.popup.get()));
        QVERIFY(!fixture.popup->rowsitem()->isVisibleTo(fixture.popup.get()));
        // Clicks on the input toggle the popup open, shut and open again. While open, the popup is
        // as wide as the input.
        QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(fixture.popup->isVisible());
        QCOMPARE(fixture.popup->width(), item->width());
        QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(!fixture.popup->isVisible());
        QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(fixture.popup->isVisible());
        // Closing the dialog hides the popup.
        fixture.query->close();
        QVERIFY(!fixture.popup->isVisible());

        const QString path = QDir(ProgramFolder::path()).filePath("three.txt");
        // The file uses CRLF line ends and a trailing line end, which the import must normalise.
        writeBytes(path, "one\r\ntwo 2\r\nthree\r\n");
        fixture.select(0, 2);
        // fileAnswers supplies the path that the next file dialog returns.
        fixture.dialogs().fileAnswers.enqueue(path);
        QTest::mouseClick(fixture.dialogChild<QPushButton>("ljlead"), Qt::LeftButton);
        // In rows mode, the import turns each CRLF into "\n", keeping inner spaces and the final
        // break.
        QCOMPARE(fixture.popup->rowsitem2()->toPlainText(), QString("one\ntwo 2\nthree\n"));
        fixture.dialogChild<QCheckBox>("userows")->click();
        // Leaving rows mode empties the multi-row text.
        QVERIFY(fixture.popup->rowsitem2()->toPlainText().isEmpty());
        fixture.dialogs().fileAnswers.enqueue(path);
        QTest::mouseClick(fixture.dialogChild<QPushButton>("ljlead"), Qt::LeftButton);
        // In single-line mode, the same file fills the input with its first line only.
        QCOMPARE(item->text(), QString("one"));
        QCOMPARE(fixture.dialogs().shown.last().file.filters, QStringList{"文本文件 (*.txt)"});
    }

    // The generate checks of both windows, in order.
    void generateChecks_data() {
        // count is empty when randomcount is left at its prompt; countAfter is the count edit's
        // text after generate.
        QTest::addColumn<bool>("combination");
        QTest::addColumn<QString>("count");  // empty: left at its prompt
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("countAfter");
        // Row texts have the form type|detail|mark. The ready rows pass every check.
        const QStringList ready{"范围类型|1;9;1|允许", "固定值|X|"};
        QTest::newRow("count 0") << false << "0" << ready << "随机数数量不能为0！"
                                 << "0";
        // A count left at its prompt is replaced by "1", and then the second row, which has no
        // type, is refused.
        QTest::newRow("row 2 without type")
            << false << "" << QStringList{"范围类型|1;9;1|允许", "||"} << "请选择生成类型！"
            << "1";
        QTest::newRow("row 2 without detail")
            << true << "2" << QStringList{"范围类型|1;9;1|允许", "固定值||"} << "请输入详细参数！"
            << "2";
        // Both rows are faulty, but the first row's missing detail is reported rather than the
        // second row's missing type, so rows are checked from the top.
        QTest::newRow("row 1 decides") << true << "2" << QStringList{"固定值||", "||"} << "请输入详细参数！"
                                       << "2";
        QTest::newRow("starts") << true << "" << ready << ""
                                << "1";
    }
    void generateChecks() {
        QFETCH(bool, combination);
        QFETCH(QString, count);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        QFETCH(QString, countAfter);
        ModeWindow& window = fixture.open(combination);
        PartList table;
        for (const QString& row : rows)
            table.append(*PartEntry::fromRowText(row));
        fixture.model().setRows(table);
        if (!count.isEmpty())
            fixture.child<QLineEdit>("randomcount")->setText(count);
        // generate returns true only when generation starts, which is exactly when no warning is
        // expected.
        QCOMPARE(window.generate(), message.isEmpty());
        // waitForJob waits for the generation started above, so the messages and the count are
        // read only after it ends.
        fixture.waitForJob();
        QCOMPARE(fixture.dialogs().messages(), warningsFor(message));
        QCOMPARE(fixture.child<QLineEdit>("randomcount")->text(), countAfter);
    }

    // Every kind of row through the windows: both boxes receive the results.
    void endToEnd_data() {
        QTest::addColumn<bool>("combination");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("pattern");
        // The multi-dimension window formats each value with the default (a,b,c) template. A range
        // of 1..3 with step 1 draws 1, 2 or 3.
        QTest::newRow("range and fixed, (a,b,c)")
            << false << QStringList{"范围类型|1;3;1|允许", "固定值|X|"} << "2"
            << "^\\([1-3],X\\)$";
        // With a count of 2, numbering gives 1 or 2, the list rows give "a b" or "c", and a
        // password of length 3 with numbers only gives three digits.
        QTest::newRow("numbers, list rows, password")
            << false
            << QStringList{"编号|数字;|", "列举类型|1;a b//newline//c|不允许", "密码类型|3;Number|允许"}
            << "2"
            << "^\\([12],(a b|c),[0-9]{3}\\)$";
        // The combination window joins the parts with no separator, for example "7A".
        QTest::newRow("combination range and list")
            << true << QStringList{"范围类型|1;9;1|允许", "列举类型|0;A B|允许"} << "3"
            << "^[1-9][AB]$";
        // Custom numbering draws from ①, ② and ③, the fixed value adds "-", and the password adds
        // two capitals.
        QTest::newRow("combination custom numbering")
            << true << QStringList{"编号|自定义;① ② ③|", "固定值|-|", "密码类型|2;Upper|不允许"} << "3"
            << "^[①②③]-[A-Z]{2}$";
    }
    void endToEnd() {
        QFETCH(bool, combination);
        QFETCH(QStringList, rows);
        QFETCH(QString, count);
        QFETCH(QString, pattern);
        ModeWindow& window = fixture.open(combination);
        PartList table;
        for (const QString& row : rows)
            table.append(*PartEntry::fromRowText(row));
        fixture.model().setRows(table);
        fixture.child<QLineEdit>("randomcount")->setText(count);
        QTest::mouseClick(window.randombotton(), Qt::LeftButton);
        fixture.waitForJob();
        QCOMPARE(fixture.dialogs().messages(), QStringList());
        // wholeText is split by ValueList::values. There must be as many values as the count, and
        // each must match the row's pattern.
        const QString result = fixture.record().randomvalue()->wholeText();
        const QStringList drawn = ValueList::values(result);
        QCOMPARE(drawn.size(), count.toInt());
        for (const QString& value : drawn)
            QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(result));
        // The record receives the same text as the result box, tagged with the mode of the window
        // that produced it.
        QCOMPARE(fixture.record().recordText(), result);
        QCOMPARE(fixture.record().signalling().modeTag, QString(combination ? "cpmode" : "dwmode"));
        // The window is enabled again once the job has ended.
        QVERIFY(window.isEnabled());
    }

    void advancedContexts() {
        fixture.open();
        // The randomhigh label is clicked once in each window. advancedShown must record 3 for the
        // first click and 6 for the second, in that order.
        QTest::mouseClick(fixture.child<QLabel>("randomhigh"), Qt::LeftButton);
        fixture.dw->hide();
        fixture.cp->show();
        QTest::mouseClick(fixture.child<QLabel>("randomhigh"), Qt::LeftButton);
        QCOMPARE(fixture.advancedShown, (QList<int>{3, 6}));
    }

    // Not a timed test: bench/dw_grid.sh runs it with ZORVANE_BENCH set and reads the figures it prints.
    void gridBuildFigures() {
        // The test is skipped unless ZORVANE_BENCH is set, so ordinary runs do not build the large
        // grid.
        if (qEnvironmentVariableIsEmpty("ZORVANE_BENCH"))
            QSKIP("run by bench/dw_grid.sh");
        fixture.open();
        // Pending events from opening the window are handled before the clock starts, so they are
        // not counted in the build time.
        QApplication::processEvents();
        QElapsedTimer clock;
        auto* edit = fixture.child<QLineEdit>("randomws");
        edit->setText("10000");
        clock.start();
        QTest::mouseClick(fixture.child<QPushButton>("setws"), Qt::LeftButton);
        QApplication::processEvents();
        // repaint paints at once, so the painting of the new rows falls inside the measured time.
        fixture.dw->repaint();
        const qint64 build = clock.nsecsElapsed();
        QCOMPARE(fixture.model().rowCount(), 10000);
        clock.restart();
        fixture.view()->scrollToBottom();
        // Row 9999 is the last of the 10000 rows, reached after scrolling to the bottom.
        fixture.choose(9999, "固定值");
        fixture.select(9999, 0);
        QApplication::processEvents();
        fixture.dw->repaint();
        const qint64 lastRow = clock.nsecsElapsed();
        clock.restart();
        // Shrinking to 2 and growing back to 10000 must keep row 9999's type, as the check below
        // confirms.
        edit->setText("2");
        QTest::mouseClick(fixture.child<QPushButton>("setws"), Qt::LeftButton);
        edit->setText("10000");
        QTest::mouseClick(fixture.child<QPushButton>("setws"), Qt::LeftButton);
        QApplication::processEvents();
        fixture.dw->repaint();
        const qint64 shrinkGrow = clock.nsecsElapsed();
        QCOMPARE(fixture.model().cell(9999, 1), QString("固定值"));
        clock.restart();
        const GenerationRequest request = fixture.dw->readRequest();
        const qint64 read = clock.nsecsElapsed();
        // The request reads all 10000 rows.
        QCOMPARE(request.dimensions.rows.size(), 10000);
        // nsecsElapsed counts nanoseconds, so dividing by 1e6 gives milliseconds.
        qInfo("grid of 10000 rows built and painted: %.1f ms", build / 1e6);
        qInfo("scroll to row 10000, choose its type, select it, repaint: %.1f ms", lastRow / 1e6);
        qInfo("count 2 then 10000 again (rows kept), repaint: %.1f ms", shrinkGrow / 1e6);
        qInfo("request of 10000 rows read: %.1f ms", read / 1e6);
    }

    // The whole screen with the list group and its open popup (run on a real screen, e.g. Xvfb).
    void popupPicture() {
        const QString folder = qEnvironmentVariable("ZORVANE_SHOTS");
        if (folder.isEmpty())
            QSKIP("set ZORVANE_SHOTS to a folder (and run on a real screen) to save the open popup");
        fixture.open();
        fixture.choose(0, "列举类型");
        fixture.select(0, 2);
        // The dialog must be exposed before the popup is opened, so the popup is placed against
        // real geometry.
        QVERIFY(QTest::qWaitForWindowExposed(fixture.query.get()));
        fixture.dialogChild<QCheckBox>("userows")->click();
        fixture.popup->rowsitem2()->setPlainText("红\n黄\n蓝");
        QTest::mouseClick(fixture.dialogChild<QLineEdit>("randomitem"), Qt::LeftButton);
        // The 500 ms wait lets the popup show and paint before the screen is grabbed.
        QTest::qWait(500);
        // grabWindow(0) grabs the whole screen, since the popup is a window of its own outside the
        // dialog.
        fixture.query->screen()->grabWindow(0).save(folder + "/dwquery_popup.png");
    }

    // Pictures are saved only when ZORVANE_SHOTS names a folder: one window with five kinds of
    // row, the detail dialog for four of them, then the other window.
    void pictures() {
        const QString folder = qEnvironmentVariable("ZORVANE_SHOTS");
        if (folder.isEmpty())
            QSKIP("set ZORVANE_SHOTS to a folder to save pictures of the windows and the dialog");
        fixture.open();
        fixture.model().setRows({{"范围类型", "1;100;1", "允许"},
                                 {"列举类型", "0;红 黄 蓝", "不允许"},
                                 {"密码类型", "8;Lower,Number", "允许"},
                                 {"编号", "自定义;① ② ③", ""},
                                 {"固定值", "ABC", ""}});
        fixture.dw->grab().save(folder + "/dw.png");
        // Only the first four rows are selected. The fifth, 固定值, opens the input dialog rather
        // than the detail dialog.
        for (int row = 0; row < 4; ++row) {
            fixture.select(row, 2);
            fixture.query->grab().save(folder + QString("/dwquery%1.png").arg(row + 1));
        }
        fixture.query->hide();
        fixture.dw->hide();
        fixture.cp->show();
        fixture.model().setRows({{"密码类型", "2;Upper", "允许"}, {"范围类型", "1000;9999;1", "不允许"}});
        // The combination window is the resizable one, so the resize takes effect before the grab.
        fixture.cp->resize(640, 520);
        fixture.cp->grab().save(folder + "/cp.png");
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDwMode)
#include "test_dw_mode.moc"
