// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include "GridTyping.h"
#include "ModeTestFixture.h"
#include "common/ValueList.h"
#include "modes/gui/ArithmeticWindow.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/PasswordWindow.h"

namespace {

// Text the count field shows before a number is entered; checks expects it to become "1" after
// generate, even when a check fails.
const QString kTestCountPrompt = "请输入题目数量";

QString form(QString text) {
    return text.replace("()", QStringLiteral("(\u3000)"));
}

// Each helper looks its widget up by name on each call, so no pointer outlives the window it came
// from.
struct FcFixture : ModeTestFixture<ArithmeticWindow> {
    QComboBox* list(const QString& name) { return window->findChild<QComboBox*>(name); }
    QTableWidget* grid() { return window->findChild<QTableWidget*>("valueset"); }
    QLineEdit* count() { return window->findChild<QLineEdit*>("testcount"); }
    // The type is set first because changing it refills testoption and selects its first form. An
    // empty layout keeps that first form.
    void choose(const QString& type, const QString& layout = {}) {
        list("testtype")->setCurrentText(type);
        if (!layout.isEmpty())
            list("testoption")->setCurrentText(form(layout));
    }
    QStringList items(const QString& name) {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts.append(list(name)->itemText(i));
        return texts;
    }
    // "a;1;9;1" per row, as the grid shows them.
    QStringList rows() {
        QStringList texts;
        for (int row = 0; row < grid()->rowCount(); ++row) {
            QStringList cells;
            // Exactly four columns are read, matching the grid's four titles: name, minimum,
            // maximum, precision.
            for (int column = 0; column < 4; ++column)
                cells.append(GridSet::cellText(grid(), row, column));
            texts.append(cells.join(u';'));
        }
        return texts;
    }
    // Precision defaults to "1", the value an untouched row shows.
    void setRow(int row, const QString& minimum, const QString& maximum, const QString& precision = "1") {
        GridSet::setCellText(grid(), row, 1, minimum);
        GridSet::setCellText(grid(), row, 2, maximum);
        GridSet::setCellText(grid(), row, 3, precision);
    }
};

}  // namespace

// Every slot uses the one shared fixture; reset in both init and cleanup, it gives each test a
// fresh window, dialogs and record.
class TestFcMode : public QObject {
    Q_OBJECT
    FcFixture fixture;

private Q_SLOTS:
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    void controlsAndDefaults() {
        ArithmeticWindow& window = fixture.open();
        QCOMPARE(window.windowTitle(), QString("Zorvane V1.7 [四则运算模式]"));
        QCOMPARE(window.findChild<QWidget*>("info")->property("title").toString(),
                 QString("请设置题目类型、填空选项、取值范围和题目数量"));
        QCOMPARE(fixture.list("testtype")->currentText(), QString("加法"));
        QCOMPARE(fixture.list("testoption")->currentText(), form("a+b=()"));
        QCOMPARE(fixture.rows(), QStringList({"a;;;1", "b;;;1"}));
        QCOMPARE(fixture.count()->text(), kTestCountPrompt);
        // Input methods are off for the count field, so keys go straight into it without
        // composition.
        QVERIFY(!fixture.count()->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(window.randombotton()->text(), QString("开始"));
        QCOMPARE(window.findChild<QCheckBox*>("randomnewline")->text(), QString("是否换行记录？"));
        QVERIFY(!window.findChild<QCheckBox*>("randomnewline")->isChecked());
        // No repeat switch, no "高级", no animation menu.
        QVERIFY(window.findChild<QCheckBox*>("randomrepeat") == nullptr);
        QVERIFY(window.findChild<QLabel*>("randomhigh") == nullptr);
        QVERIFY(window.menus().menu("xanimate") == nullptr);
        // Every input is named by its label; the grid's columns by their titles.
        for (const auto& [name, label] :
             {std::pair{"testtype", "题目类型："}, std::pair{"testoption", "填空选项："},
              std::pair{"valueset", "取值设置："}, std::pair{"testcount", "题目数量："}})
            QCOMPARE(window.findChild<QWidget*>(name)->accessibleName(), QString(label));
        QStringList titles;
        for (int column = 0; column < 4; ++column)
            titles.append(fixture.grid()->horizontalHeaderItem(column)->text());
        QCOMPARE(titles, QStringList({"", "最小值", "最大值", "精确度"}));
    }

    // Tab walks every input top to bottom, then the button and the switch; the grid lets Tab go.
    void keyboardWalk() {
        ArithmeticWindow& window = fixture.open();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        fixture.list("testtype")->setFocus();
        QStringList walked{QApplication::focusWidget()->objectName()};
        // Five Tab presses visit six widgets; the grid takes a single press, so Tab leaves it
        // instead of walking its cells.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(walked, QStringList({"testtype", "testoption", "valueset", "testcount", "randombotton",
                                      "randomnewline"}));
    }

    // Choosing a type offers its forms and the first form's rows.
    void typeToFormsToRows_data() {
        // forms is how many layouts the type offers, layout is one of them, and rows are the
        // operand names it uses. A blank operand gets no row: "a+()=c" gives rows a and c.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("forms");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("乘法") << "乘法" << 2 << "a×b=()" << QStringList{"a;;;1", "b;;;1"};
        QTest::newRow("除法（余数）")
            << "除法（余数）" << 1 << "a÷b=()...()" << QStringList{"a;;;1", "b;;;1"};
        QTest::newRow("加减法混合") << "加减法混合" << 2 << "a+b-c=()"
                                    << QStringList{"a;;;1", "b;;;1", "c;;;1"};
        QTest::newRow("加法 a+()=c") << "加法" << 4 << "a+()=c" << QStringList{"a;;;1", "c;;;1"};
        QTest::newRow("减法（正负） ()-b=c")
            << "减法（正负）" << 3 << "()-b=c" << QStringList{"b;;;1", "c;;;1"};
        QTest::newRow("除法（小数） a÷()=c")
            << "除法（小数）" << 3 << "a÷()=c" << QStringList{"a;;;1", "c;;;1"};
    }
    void typeToFormsToRows() {
        QFETCH(QString, type);
        QFETCH(int, forms);
        QFETCH(QString, layout);
        QFETCH(QStringList, rows);
        fixture.open();
        fixture.choose(type);
        QCOMPARE(fixture.items("testoption").size(), forms);
        // The first offered form is the one selected after a type change.
        QCOMPARE(fixture.items("testoption").first(), fixture.list("testoption")->currentText());
        fixture.choose(type, layout);
        QCOMPARE(fixture.rows(), rows);
    }

    void rowsKeepTheirLimits() {
        fixture.open();
        // Trace: rows a, b, c are set to 1..9 with precision 0.5, 2..8 and 3..7. Switching to
        // a+b=() keeps the first two limits and resets precision to 1.
        fixture.choose("加法", "a+b+c=()");
        fixture.setRow(0, "1", "9", "0.5");
        fixture.setRow(1, "2", "8");
        fixture.setRow(2, "3", "7");
        fixture.choose("加法", "a+b=()");
        QCOMPARE(fixture.rows(), QStringList({"a;1;9;1", "b;2;8;1"}));
        // "a+()=c" renames row 1 to c but keeps its 2..8, and a three-operand product brings back
        // row 2's 3..7. Limits follow row position, not operand name or type.
        fixture.choose("加法", "a+()=c");
        QCOMPARE(fixture.rows(), QStringList({"a;1;9;1", "c;2;8;1"}));
        fixture.choose("乘法", "a×b×c=()");
        QCOMPARE(fixture.rows(), QStringList({"a;1;9;1", "b;2;8;1", "c;3;7;1"}));
    }

    // Typing typed over the list is discarded; the arrow keys still choose.
    void listsTakeNoTyping() {
        fixture.open();
        QComboBox* type = fixture.list("testtype");
        // Letter and digit keys leave the type unchanged; Down moves to the next type and resets
        // testoption to that type's first form.
        QTest::keyClick(type, Qt::Key_C);
        QTest::keyClick(type, Qt::Key_1);
        QCOMPARE(type->currentText(), QString("加法"));
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(type->currentText(), QString("减法（非负）"));
        QCOMPARE(fixture.list("testoption")->currentText(), form("a-b=()"));
    }

    // Each row types `keys` into cell (0, column) of row a after choosing `type`; the allowed
    // characters depend on the type.
    void cellKeys_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        // Column 0 holds the name and takes no typing.
        QTest::newRow("name cell") << "加法" << 0 << "a"
                                   << "b\b"
                                   << "a";
        // One leading minus and one dot are allowed; the second '-' and '.' are dropped.
        QTest::newRow("加法 -1.5") << "加法" << 1 << ""
                                   << "-1.5-."
                                   << "-1.5";
        // For 减法（非负） no minus is accepted, so "-2.5" becomes "2.5".
        QTest::newRow("减法（非负） no minus") << "减法（非负）" << 2 << ""
                                               << "-2.5"
                                               << "2.5";
        // For 除法（整除） only digits are accepted, so "-1.5" becomes "15".
        QTest::newRow("除法（整除） digits") << "除法（整除）" << 1 << ""
                                             << "-1.5"
                                             << "15";
        // Here the precision takes digits only: the '.' is refused and the '5' is removed again by
        // the backspace.
        QTest::newRow("除法（余数） precision digits") << "除法（余数）" << 3 << "1"
                                                       << ".5\b"
                                                       << "1";
        QTest::newRow("乘法 precision") << "乘法" << 3 << ""
                                        << "-0.25"
                                        << "0.25";
    }
    void cellKeys() {
        QFETCH(QString, type);
        QFETCH(int, column);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        fixture.open();
        fixture.choose(type);
        QCOMPARE(typeIntoCell(fixture.grid(), 0, column, before, keys), after);
    }

    // Each row gives the count text ("" leaves the prompt), "minimum;maximum;precision" for rows a
    // and b, the first expected warning, and the count field's text afterwards.
    void checks_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("countAfter");
        QTest::newRow("count at prompt, a empty")
            << "" << QStringList{";;1", "1;2;1"} << "【a】最小值不能为空！"
            << "1";
        // b's minimum 5 exceeds its maximum 3.
        QTest::newRow("b above") << "2" << QStringList{"1;2;1", "5;3;1"} << "【b】最小值不可大于最大值！"
                                 << "2";
        // "0.0" is refused like "0" as a precision.
        QTest::newRow("precision 0.0")
            << "2" << QStringList{"1;2;0.0", "1;2;1"} << "【a】精确度不能为空或为0！"
            << "2";
        // A count of 0 is refused and left in the field as "0".
        QTest::newRow("count 0") << "0" << QStringList{"1;2;1", "1;2;1"} << "随机数数量不能为0！"
                                 << "0";
        // 1.5..3 are both multiples of 0.5, so this row passes and the prompt becomes "1".
        QTest::newRow("b 1.5 to 3 by 0.5 passes") << "" << QStringList{"1;9;1", "1.5;3;0.5"} << ""
                                                  << "1";
    }
    void checks() {
        QFETCH(QString, count);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        QFETCH(QString, countAfter);
        ArithmeticWindow& window = fixture.open();
        for (int row = 0; row < rows.size(); ++row) {
            const QStringList f = rows[row].split(u';');
            fixture.setRow(row, f[0], f[1], f[2]);
        }
        // An empty count leaves the prompt text in the field.
        if (!count.isEmpty())
            fixture.count()->setText(count);
        QCOMPARE(window.generate(), message.isEmpty());
        fixture.waitForJob();
        QCOMPARE(fixture.dialogs().messages(), warningsFor(message));
        QCOMPARE(fixture.count()->text(), countAfter);
        // The output box is empty exactly when a warning was expected.
        QCOMPARE(fixture.record().randomvalue()->wholeText().isEmpty(), !message.isEmpty());
    }

    // "开始" and F1 make the exercises; both boxes show them; the newline switch starts a new line.
    void generatesIntoBothBoxes() {
        ArithmeticWindow& window = fixture.open();
        // Remainder division with dividends 10..20 and divisors 2..5; five exercises are
        // requested.
        fixture.choose("除法（余数）");
        fixture.setRow(0, "10", "20");
        fixture.setRow(1, "2", "5");
        fixture.count()->setText("5");
        QTest::mouseClick(window.randombotton(), Qt::LeftButton);
        fixture.waitForJob();
        QVERIFY(window.isEnabled());
        const QString first = fixture.record().randomvalue()->wholeText();
        const QStringList exercises = ValueList::values(first);
        QCOMPARE(exercises.size(), 5);
        // All five exercises are distinct.
        QCOMPARE(QSet<QString>(exercises.begin(), exercises.end()).size(), 5);
        const QRegularExpression shape(QStringLiteral("^(\\d+)÷(\\d+)=\\(\u3000\\)\\.\\.\\.\\(\u3000\\)$"));
        for (const QString& exercise : exercises) {
            const auto match = shape.match(exercise);
            QVERIFY2(match.hasMatch(), qPrintable(exercise));
            QVERIFY(match.captured(2).toInt() < match.captured(1).toInt());
            QVERIFY(match.captured(1).toInt() % match.captured(2).toInt() != 0);
        }
        QCOMPARE(fixture.record().recordText(), first);

        // With the newline switch on, F1 pressed on the grid makes a second batch, which the
        // record appends after "\r\n".
        window.findChild<QCheckBox*>("randomnewline")->setChecked(true);
        QTest::keyClick(fixture.grid(), Qt::Key_F1);
        fixture.waitForJob();
        const QString second = fixture.record().randomvalue()->wholeText();
        QCOMPARE(fixture.record().recordText(), first + "\r\n" + second);
        QVERIFY(fixture.dialogs().messages().isEmpty());
    }

    // The engine's pre-check of "减法（非负）" speaks through the same warning and places nothing.
    void nonNegativeSubtractionPreCheck() {
        ArithmeticWindow& window = fixture.open();
        // a ranges over 1..5 and b over 6..9. a's maximum 5 is below b's minimum 6, so no
        // non-negative a-b exists.
        fixture.choose("减法（非负）", "a-b=()");
        fixture.setRow(0, "1", "5");
        fixture.setRow(1, "6", "9");
        // generate still returns true; the warning comes from the started work and appears only
        // after waitForJob, with the window enabled again.
        QVERIFY(window.generate());
        fixture.waitForJob();
        QCOMPARE(fixture.dialogs().messages(), warningsFor("a的最大值不可小于b最小值！"));
        QVERIFY(fixture.record().randomvalue()->wholeText().isEmpty());
        QVERIFY(window.isEnabled());
    }

    // "四则运算模式(&C)" of another window shows this one.
    void reachedFromTheModeMenu() {
        ArithmeticWindow& window = fixture.open();
        // `other` lives on the stack and is registered with fixture.windows; the last line shows
        // the arithmetic window again before `other` is destroyed.
        PasswordWindow other(*fixture.environment);
        fixture.windows->add(&other);
        fixture.windows->show(&other);
        other.menus().action("fcmode")->trigger();
        QCOMPARE(fixture.windows->current(), &window);
        QVERIFY(window.isVisible());
        QVERIFY(!other.isVisible());
        // The window's own item does nothing.
        QVERIFY(!fixture.windows->switchTo("fcmode"));
        fixture.windows->show(&window);
    }
};

// QTEST_MAIN creates the application and runs every private slot; the .moc include is needed
// because TestFcMode is declared with Q_OBJECT in this .cpp.
QTEST_MAIN(TestFcMode)
#include "test_fc_mode.moc"
