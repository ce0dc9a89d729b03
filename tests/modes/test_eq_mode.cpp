// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include "GridTyping.h"
#include "ModeTestFixture.h"
#include "common/ValueList.h"
#include "forms/EquationForm.h"
#include "modes/gui/EquationWindow.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/RangeWindow.h"

namespace {

// Text the count field shows before the user enters a number; controlsAndDefaults expects
// testcount to start with it, and checks expects it to read "1" after generate, even when a check
// fails.
const QString kTestCountPrompt = "请输入题目数量";

// Each helper looks its widget up by object name on every call instead of keeping a pointer, so
// nothing points into a window left over from an earlier test.
struct EqFixture : ModeTestFixture<EquationWindow> {
    // A `which` of 1 selects the coefficient grid "elementset1", and any other value selects
    // "elementset2"; grid(0) and grid(2) both return the second grid.
    QTableWidget* grid(int which) {
        return window->findChild<QTableWidget*>(which == 1 ? "elementset1" : "elementset2");
    }
    QLineEdit* edit(const QString& name) { return window->findChild<QLineEdit*>(name); }
    // Flattens a grid into one string per row, with cells joined by ';' across every column the
    // grid has. The first grid has five columns, so its default first row reads "k[1];a;;;1". The
    // second grid has four, so its first row reads "x[1];;;1".
    QStringList rows(int which) {
        QStringList texts;
        QTableWidget* g = grid(which);
        for (int row = 0; row < g->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < g->columnCount(); ++column)
                cells.append(GridSet::cellText(g, row, column));
            texts.append(cells.join(u';'));
        }
        return texts;
    }
    // Sets the element count and presses `setelementcount`.
    void applyCount(const QString& count) {
        // The text is set before the click, so the button applies the new count; tests see no
        // change in the grids until the click.
        edit("elementcount")->setText(count);
        QTest::mouseClick(window->findChild<QPushButton*>("setelementcount"), Qt::LeftButton);
    }
    // "x;1;9;1" → letter, minimum, maximum, precision of k row `row`; "1;9;1" → x row `row`.
    void setK(int row, const QString& text) {
        // Fields go into columns 1 to 4, leaving the row name in column 0 untouched. Callers must
        // pass four ';'-separated fields, because f[i] is read for i up to 3.
        const QStringList f = text.split(u';');
        for (int i = 0; i < 4; ++i)
            GridSet::setCellText(grid(1), row, i + 1, f[i]);
    }
    // The second grid has no letter column, so three fields fill columns 1 to 3: "-5;5;1" sets
    // minimum -5, maximum 5 and precision 1.
    void setX(int row, const QString& text) {
        const QStringList f = text.split(u';');
        for (int i = 0; i < 3; ++i)
            GridSet::setCellText(grid(2), row, i + 1, f[i]);
    }
};

}  // namespace

// Every slot works on the one shared fixture; init and cleanup both reset it, so no slot sees the
// window, dialogs or record of another.
class TestEqMode : public QObject {
    Q_OBJECT
    EqFixture fixture;

private Q_SLOTS:
    // Runs before each test function: besides the reset, it clears the program folder through
    // ShellFixture.
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    // The default count of 2 gives rows k[1] and k[2] with letters a and b, empty limits and
    // precision 1. The controls this mode lacks are expected to be absent: findChild and menu()
    // must return nullptr.
    void controlsAndDefaults() {
        EquationWindow& window = fixture.open();
        QCOMPARE(window.windowTitle(), QString("Zorvane V1.7 [一次方程模式]"));
        QCOMPARE(window.findChild<QWidget*>("info")->property("title").toString(),
                 QString("请设置方程元数、取值范围和题目数量"));
        QLineEdit* count = fixture.edit("elementcount");
        QCOMPARE(count->text(), QString("2"));
        QCOMPARE(count->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(count->accessibleName(), QString("方程元数："));
        QLineEdit* query = fixture.edit("eqquery");
        QVERIFY(query->isReadOnly());
        QCOMPARE(query->text(), QString("x[1] \u00B7 k[1] + x[2] \u00B7 k[2] = y"));
        QCOMPARE(fixture.rows(1), QStringList({"k[1];a;;;1", "k[2];b;;;1"}));
        QCOMPARE(fixture.rows(2), QStringList({"x[1];;;1", "x[2];;;1"}));
        QCOMPARE(fixture.edit("testcount")->text(), kTestCountPrompt);
        QCOMPARE(window.randombotton()->text(), QString("开始"));
        QVERIFY(window.findChild<QCheckBox*>("randomrepeat") == nullptr);
        QVERIFY(window.findChild<QLabel*>("randomhigh") == nullptr);
        QVERIFY(window.menus().menu("xanimate") == nullptr);
        // Casting every entry to QWidget* gives the braced list a single element type so the
        // range-for can deduce it; the object name in the failure message tells which widget lacks
        // an accessible name.
        for (QWidget* input : {static_cast<QWidget*>(fixture.grid(1)), static_cast<QWidget*>(fixture.grid(2)),
                               window.findChild<QWidget*>("setelementcount"), static_cast<QWidget*>(query),
                               static_cast<QWidget*>(fixture.edit("testcount"))})
            QVERIFY2(!input->accessibleName().isEmpty(), qPrintable(input->objectName()));
        QStringList titles;
        // Only the first grid's five titles are checked; column 0, which holds the row names, has
        // an empty title.
        for (int column = 0; column < 5; ++column)
            titles.append(fixture.grid(1)->horizontalHeaderItem(column)->text());
        QCOMPARE(titles, QStringList({"", "未知数", "最小值", "最大值", "精确度"}));
    }

    // Tab walks every input top to bottom, then the button and the switch; the grids let Tab go.
    void keyboardWalk() {
        EquationWindow& window = fixture.open();
        // The window must be active before focus and Tab keys act as they do for a user, hence the
        // wait for activation.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        fixture.edit("elementcount")->setFocus();
        QStringList walked{QApplication::focusWidget()->objectName()};
        // Seven Tab presses from elementcount visit the eight names below. Each grid takes a
        // single press, which shows that Tab leaves a grid rather than moving between its cells.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(walked, QStringList({"elementcount", "setelementcount", "eqquery", "elementset1",
                                      "elementset2", "testcount", "randombotton", "randomnewline"}));
    }

    // Each row gives the typed count, the expected warning (empty for none) and how many rows both
    // grids must then have. Refused counts leave the default 2 rows.
    void elementCount_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::newRow("prompt") << ""
                                << "方程元数不能为空！" << 2;
        // "00" shows that a zero written with a leading zero is still refused as zero.
        QTest::newRow("0") << "00"
                           << "方程元数不能为0！" << 2;
        // 27 is one past the 26-row limit; "26" and "1" below are the accepted bounds.
        QTest::newRow("27") << "27"
                            << "方程元数最大不可超过26！" << 2;
        QTest::newRow("26") << "26"
                            << "" << 26;
        QTest::newRow("1") << "1"
                           << "" << 1;
    }
    void elementCount() {
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(int, rows);
        fixture.open();
        fixture.applyCount(count);
        QCOMPARE(fixture.dialogs().messages(), warningsFor(message));
        QCOMPARE(fixture.grid(1)->rowCount(), rows);
        QCOMPARE(fixture.grid(2)->rowCount(), rows);
        // At 26 rows the letters reach z and the names reach k[26] and x[26]. At 1 row the form
        // shrinks to a single term with no " + ".
        if (rows == 26) {
            QCOMPARE(fixture.rows(1).last(), QString("k[26];z;;;1"));
            QCOMPARE(fixture.rows(2).last(), QString("x[26];;;1"));
        }
        if (rows == 1)
            QCOMPARE(fixture.edit("eqquery")->text(), QString("x[1] \u00B7 k[1] = y"));
    }

    // A new count keeps the limits by position, resets letters and precisions.
    void countKeepsLimits() {
        fixture.open();
        // Trace: count 3 gives rows a, b, c. Row 0 becomes 1..9 with precision 0.5, and row 2
        // becomes -3..3 with precision 2 and letter q. Shrinking to 1 keeps row 0's 1..9 but
        // resets its letter to a and its precision to 1.
        fixture.applyCount("3");
        fixture.setK(0, "x;1;9;0.5");
        fixture.setK(2, "q;-3;3;2");
        fixture.setX(2, "-5;5;1");
        fixture.applyCount("1");
        QCOMPARE(fixture.rows(1), QStringList({"k[1];a;1;9;1"}));
        // Growing back to 3 restores row 2's -3..3, so the limits of a dropped row survive the
        // shrink, while row 1, never set, stays empty.
        fixture.applyCount("3");
        QCOMPARE(fixture.rows(1), QStringList({"k[1];a;1;9;1", "k[2];b;;;1", "k[3];c;-3;3;1"}));
        QCOMPARE(fixture.rows(2).last(), QString("x[3];-5;5;1"));
        QCOMPARE(fixture.edit("eqquery")->text(),
                 QString("x[1] \u00B7 k[1] + x[2] \u00B7 k[2] + x[3] \u00B7 k[3] = y"));
    }

    // Each row types `keys` into cell (0, column) of grid `which`, which starts as `before`;
    // `after` is what the cell must then hold.
    void cellKeys_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        // Column 0 holds the row name and takes no typing.
        QTest::newRow("k name") << 1 << 0 << "k[1]"
                                << "5"
                                << "k[1]";
        // The letter cell holds one letter, so a second letter is refused.
        QTest::newRow("k second letter") << 1 << 1 << "a"
                                         << "b"
                                         << "a";
        // Backspace empties the cell, "X" and "1" are refused, and the lower-case "y" is taken.
        QTest::newRow("k letter after backspace") << 1 << 1 << "a"
                                                  << "\bX1y"
                                                  << "y";
        // A minimum takes one leading minus and one dot: from "-1.5-.5" the second '-' and '.' are
        // dropped, leaving "-1.55".
        QTest::newRow("k minimum") << 1 << 2 << ""
                                   << "-1.5-.5"
                                   << "-1.55";
        // Precision takes no minus sign, so "-0.5" becomes "0.5".
        QTest::newRow("k precision") << 1 << 4 << ""
                                     << "-0.5"
                                     << "0.5";
        // In the second grid column 2 is the maximum; of the two '-' only the first is kept.
        QTest::newRow("x maximum") << 2 << 2 << ""
                                   << "--9"
                                   << "-9";
        // Column 3 of the second grid is its precision; the second '.' is dropped.
        QTest::newRow("x precision") << 2 << 3 << ""
                                     << "1..5"
                                     << "1.5";
    }
    void cellKeys() {
        QFETCH(int, which);
        QFETCH(int, column);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        fixture.open();
        QCOMPARE(typeIntoCell(fixture.grid(which), 0, column, before, keys), after);
    }

    // Typing starts on a selected "未知数" cell as the user does it (the key opens the editor, the
    // letter selected): a held letter takes only backspace, also in an editor opened by F2 or a double click.
    void letterCellTakesOnlyBackspace_data() {
        QTest::addColumn<int>("opening");  // 0 a typed key, 1 F2, 2 the editor opened as a double click does
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("typed over the letter") << 0 << "q"
                                               << "a";
        QTest::newRow("typed after F2") << 1 << "q"
                                        << "a";
        QTest::newRow("typed after a double click") << 2 << "q"
                                                    << "a";
        QTest::newRow("backspace, then a letter") << 1 << "\bq"
                                                  << "q";
        QTest::newRow("backspace, then two letters") << 2 << "\bqr"
                                                     << "q";
        QTest::newRow("upper case and digits refused") << 1 << "\bQ1q"
                                                       << "q";
    }
    void letterCellTakesOnlyBackspace() {
        QFETCH(int, opening);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        EquationWindow& window = fixture.open();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Row 0's letter cell must hold its default "a" before any key, so each `after` below is
        // measured from that start.
        QTableWidget* grid = fixture.grid(1);
        QCOMPARE(GridSet::cellText(grid, 0, 1), QString("a"));
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        // With opening 0 no editor is opened beforehand; the first typed key opens it.
        if (opening == 1) {
            QTest::keyClick(grid, Qt::Key_F2);
        } else if (opening == 2) {
            grid->editItem(grid->item(0, 1));  // what a double click does
        }
        // After F2 or editItem the focus must sit in a QLineEdit inside the grid; otherwise the
        // keys would reach the grid itself and the case would not cover an open editor.
        if (opening != 0) {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY2(editor && grid->isAncestorOf(editor), "the cell's editor has the focus");
        }
        // The target is looked up again for each key, because in case 0 the first key moves the
        // focus from the grid to the new editor. The keys are all ASCII, so the char cast keeps
        // them.
        for (const QChar key : keys) {
            QWidget* target = QApplication::focusWidget();
            QVERIFY(target);
            if (key == u'\b')
                QTest::keyClick(target, Qt::Key_Backspace);
            else
                QTest::keyClick(target, static_cast<char>(key.unicode()));
        }
        QCOMPARE(GridSet::cellText(grid, 0, 1), after);
    }

    // Two rows are written to both grids. The first failing rule is reported, with the row's name
    // in brackets.
    void checks_data() {
        QTest::addColumn<QStringList>("k");
        QTest::addColumn<QStringList>("x");
        QTest::addColumn<QString>("message");
        QTest::newRow("k[1] letter empty") << QStringList{";1;9;1", "y;1;9;1"}
                                           << QStringList{"1;2;1", "1;2;1"} << "【k[1]】未知数不能为空！";
        // 1..10 by 3 fails in an x row because 10 is not a multiple of 3.
        QTest::newRow("x[2] not multiples")
            << QStringList{"x;1;9;1", "y;1;9;1"} << QStringList{"1;2;1", "1;10;3"}
            << "【x[2]】最小值和最大值必须能被精确度整除！";
        // The same 1..10 by 3 is accepted in a k row, so that multiples rule does not reject it
        // there.
        QTest::newRow("k[2] same values pass")
            << QStringList{"x;1;9;1", "y;1;10;3"} << QStringList{"1;2;1", "1;2;1"} << "";
    }
    void checks() {
        QFETCH(QStringList, k);
        QFETCH(QStringList, x);
        QFETCH(QString, message);
        EquationWindow& window = fixture.open();
        for (int row = 0; row < 2; ++row) {
            fixture.setK(row, k[row]);
            fixture.setX(row, x[row]);
        }
        // generate returns true exactly when no warning is expected. waitForJob lets any started
        // work finish before the dialogs and the count field are read.
        QCOMPARE(window.generate(), message.isEmpty());
        fixture.waitForJob();
        QCOMPARE(fixture.dialogs().messages(), warningsFor(message));
        QCOMPARE(fixture.edit("testcount")->text(), QString("1"));
    }

    // "开始" and F3 write the systems into both boxes.
    void generatesIntoBothBoxes() {
        // Two unknowns x and y with coefficients in -9..9 and values in -5..5; four systems are
        // requested.
        EquationWindow& window = fixture.open();
        fixture.setK(0, "x;-9;9;1");
        fixture.setK(1, "y;-9;9;1");
        fixture.setX(0, "-5;5;1");
        fixture.setX(1, "-5;5;1");
        fixture.edit("testcount")->setText("4");
        QTest::mouseClick(window.randombotton(), Qt::LeftButton);
        fixture.waitForJob();
        const QString first = fixture.record().randomvalue()->wholeText();
        // ValueList::values splits the output box text into one entry per generated system.
        const QStringList systems = ValueList::values(first);
        QCOMPARE(systems.size(), 4);
        // A system is two equations separated by the full-width comma '，'. Each equation contains
        // x and y and ends in '=' with an optional minus and digits; [^，] keeps each part from
        // spanning the comma.
        const QRegularExpression shape(QStringLiteral("^[^，]*x[^，]*y=-?\\d+，[^，]*x[^，]*y=-?\\d+$"));
        for (const QString& system : systems)
            QVERIFY2(shape.match(system).hasMatch(), qPrintable(system));
        // After the first run, the record box holds exactly the same text as the output box.
        QCOMPARE(fixture.record().recordText(), first);

        // F1 is not this window's key; F3 is, from the grid too.
        QTest::keyClick(fixture.grid(2), Qt::Key_F1);
        // The output box is unchanged after F1, so the key started nothing.
        QCOMPARE(fixture.record().randomvalue()->wholeText(), first);
        // With randomnewline checked, the second batch is appended to the record after "\r\n",
        // while the output box holds only the second batch.
        window.findChild<QCheckBox*>("randomnewline")->setChecked(true);
        QTest::keyClick(fixture.grid(2), Qt::Key_F3);
        fixture.waitForJob();
        const QString second = fixture.record().randomvalue()->wholeText();
        QCOMPARE(ValueList::values(second).size(), 4);
        QCOMPARE(fixture.record().recordText(), first + "\r\n" + second);
        QVERIFY(fixture.dialogs().messages().isEmpty());
    }

    // With 26 unknowns the form is far wider than its field: the field shows its start, the tooltip
    // the whole form.
    void longFormShowsItsStartAndAllInTheTooltip() {
        fixture.open();
        fixture.applyCount("26");
        // `form` stays valid across both applyCount calls below, which change its text in place.
        QLineEdit* form = fixture.edit("eqquery");
        QCOMPARE(form->text(), EquationForm::query(26));
        // A cursor at 0 means the field shows the start of the long form.
        QCOMPARE(form->cursorPosition(), 0);
        QString tip = form->toolTip();
        // The tooltip breaks the form over at least five lines. Each break is a literal " +\n", so
        // replacing it with " + " must give back the one-line form.
        QVERIFY(tip.count(u'\n') >= 4);
        QCOMPARE(tip.replace(QStringLiteral(" +\n"), QStringLiteral(" + ")), EquationForm::query(26));
        fixture.applyCount("1");
        // With one unknown the tooltip is the short form itself, with no breaks.
        QCOMPARE(form->toolTip(), QString("x[1] \u00B7 k[1] = y"));
    }

    void pictures() {
        // Skipped unless ZORVANE_SHOTS names a folder, because the picture needs a real screen.
        const QString folder = qEnvironmentVariable("ZORVANE_SHOTS");
        if (folder.isEmpty())
            QSKIP("set ZORVANE_SHOTS to a folder (and run on a real screen) to save the form's tooltip");
        EquationWindow& window = fixture.open();
        fixture.applyCount("26");
        window.move(40, 40);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit* form = fixture.edit("eqquery");
        // The tooltip is shown by hand, 20 px in from the field's left edge and just below it. The
        // 500 ms wait lets it paint before grabWindow(0) captures the whole screen.
        QToolTip::showText(form->mapToGlobal(QPoint(20, form->height())), form->toolTip(), form);
        QTest::qWait(500);
        window.screen()->grabWindow(0).save(folder + "/eq_form_tooltip.png");
        QToolTip::hideText();
    }

    void reachedFromTheModeMenu() {
        EquationWindow& window = fixture.open();
        // `other` lives on the stack and is added to fixture.windows, so it is destroyed when this
        // slot returns; the last line shows the fixture's window again before that happens.
        RangeWindow other(*fixture.environment);
        fixture.windows->add(&other);
        fixture.windows->show(&other);
        // Triggering "eqmode" from the other window must make the equation window current and
        // visible.
        other.menus().action("eqmode")->trigger();
        QCOMPARE(fixture.windows->current(), &window);
        QVERIFY(window.isVisible());
        fixture.windows->show(&window);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The .moc include after it is
// needed because TestEqMode is declared with Q_OBJECT in this .cpp.
QTEST_MAIN(TestEqMode)
#include "test_eq_mode.moc"
