// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ModeTestFixture.h"
#include "common/ValueList.h"
#include "modes/gui/ArithmeticWindow.h"
#include "modes/gui/EquationWindow.h"
#include "widgets/GridSet.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/WorksheetDialog.h"
#include "modes/gui/WorksheetExport.h"
#include "support/PdfText.h"

namespace {

// This is the message the fixture records when the command runs before anything was generated.
// Recorded messages have the form "title|text".
const QString kNothingYet = "警告|还没有可导出的题目，请先点击“开始”生成题目！";

// Runs the window's command through its menu item and answers its dialog with `title` and `columns`;
// the save dialog is answered with `path` (empty: cancelled).
template <typename Fixture>
void exportThroughMenu(Fixture& fixture, const QString& title, int columns, const QString& path) {
    // The window's type depends on Fixture, so findChild has to be called with the template
    // keyword.
    auto* window = fixture.window.get();
    QAction* command = window->template findChild<QAction*>("worksheetexporting");
    QVERIFY(command);
    // trigger runs the action as if it had been chosen from the menu, which opens the worksheet
    // dialog or the warning.
    command->trigger();
    auto* dialog = window->template findChild<WorksheetDialog*>("worksheetdialog");
    QVERIFY(dialog && dialog->isVisible());
    dialog->template findChild<QLineEdit*>("worksheettitle")->setText(title);
    dialog->template findChild<QSpinBox*>("worksheetcolumns")->setValue(columns);
    // The file answer is queued before the click because the save dialog is asked for during the
    // click. An empty path is taken as a cancelled dialog.
    fixture.dialogs().fileAnswers.enqueue(path);
    QTest::mouseClick(dialog->template findChild<QPushButton*>("exportbutton"), Qt::LeftButton);
    // The dialog has to close as soon as export is clicked, even when the save dialog was
    // cancelled.
    QVERIFY(!dialog->isVisible());
    // Writing finishes off the click's path. The helper waits up to 60 seconds for isWriting to
    // turn false, so callers read the file only once it is complete.
    QTRY_VERIFY_WITH_TIMEOUT(!window->worksheet().isWriting(), 60000);
}

// The type and the operand rows of the arithmetic window: "a;10;99" per row, precision 1.
void setExercises(ArithmeticWindow& window, const QString& type, const QStringList& rows) {
    window.findChild<QComboBox*>("testtype")->setCurrentText(type);
    auto* grid = window.findChild<QTableWidget*>("valueset");
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList f = rows[row].split(u';');
        GridSet::setCellText(grid, row, 1, f[1]);
        GridSet::setCellText(grid, row, 2, f[2]);
    }
}

// Two unknowns x and y from −9 to 9, coefficients from −5 to 5.
void setTwoUnknowns(EquationWindow& window) {
    // Row 0 of the value grid gets "x", -9, 9, 1 in columns 1 to 4, and row 1 the same with "y".
    // Both rows of the coefficient grid get -5, 5, 1 in columns 1 to 3.
    auto* values = window.findChild<QTableWidget*>("elementset1");
    auto* coefficients = window.findChild<QTableWidget*>("elementset2");
    for (int row = 0; row < 2; ++row) {
        const QStringList k = {row == 0 ? "x" : "y", "-9", "9", "1"};
        const QStringList x = {"-5", "5", "1"};
        for (int i = 0; i < k.size(); ++i)
            GridSet::setCellText(values, row, i + 1, k[i]);
        for (int i = 0; i < x.size(); ++i)
            GridSet::setCellText(coefficients, row, i + 1, x[i]);
    }
}

}  // namespace

// The two fixtures live for the whole test object, and cleanup resets them after each function.
// The temporary folder holds every written PDF and is removed together with the object.
class TestWorksheetExport : public QObject {
    Q_OBJECT
    ModeTestFixture<ArithmeticWindow> arithmetic;
    ModeTestFixture<EquationWindow> equations;
    QTemporaryDir folder;

private Q_SLOTS:
    void cleanup() {
        arithmetic.reset();
        equations.reset();
    }

    // The command sits in the tools menu with its accelerator; its dialog names every input for a
    // screen reader and offers three columns and the mode's title.
    void commandAndDialog() {
        ArithmeticWindow& window = arithmetic.open();
        QAction* command = window.findChild<QAction*>("worksheetexporting");
        QVERIFY(command);
        QCOMPARE(command->text(), QString("导出练习卷(&W)…"));
        QVERIFY(window.menus().menu("xtools")->actions().contains(command));

        command->trigger();
        // With nothing generated, the command shows only the warning, and the dialog stays hidden.
        QCOMPARE(arithmetic.dialogs().messages(), QStringList{kNothingYet});
        QVERIFY(!window.findChild<WorksheetDialog*>("worksheetdialog")->isVisible());

        // Four addition exercises are generated so the command opens the dialog, whose defaults
        // and accessible names are then checked.
        setExercises(window, "加法", {"a;1;9", "b;1;9"});
        window.findChild<QLineEdit*>("testcount")->setText("4");
        QVERIFY(window.generate());
        arithmetic.waitForJob();
        command->trigger();
        auto* dialog = window.findChild<WorksheetDialog*>("worksheetdialog");
        QVERIFY(dialog->isVisible());
        auto* title = dialog->findChild<QLineEdit*>("worksheettitle");
        auto* columns = dialog->findChild<QSpinBox*>("worksheetcolumns");
        QCOMPARE(title->text(), QString("口算练习"));
        QCOMPARE(title->accessibleName(), QString("标题："));
        QCOMPARE(columns->value(), 3);
        QCOMPARE(columns->accessibleName(), QString("列数："));
        // The column count is limited to the range 1 to 6.
        QCOMPARE(columns->minimum(), 1);
        QCOMPARE(columns->maximum(), 6);
        dialog->findChild<QPushButton*>("cancelbutton")->click();
        QVERIFY(!dialog->isVisible());
    }

    // The last generation's exercises, with their key on a page of its own; a cancelled save dialog
    // writes nothing and says nothing.
    void writesTheLastGeneration() {
        ArithmeticWindow& window = arithmetic.open();
        setExercises(window, "除法（余数）", {"a;10;99", "b;2;9"});
        window.findChild<QLineEdit*>("testcount")->setText("30");
        QVERIFY(window.generate());
        arithmetic.waitForJob();
        // Generating twice and comparing against the values placed afterwards checks that the
        // export uses the latest generation, not the first.
        QVERIFY(window.generate());  // the second generation is the one exported
        arithmetic.waitForJob();
        // The 30 exercises are read back from the record's randomvalue text, in order, to compare
        // with what the worksheet kept.
        const QStringList placed = ValueList::values(arithmetic.record().randomvalue()->wholeText());
        QCOMPARE(placed.size(), 30);

        // The cancelled export opens exactly one save dialog with the PDF filter and records no
        // message.
        exportThroughMenu(arithmetic, "", 3, QString());
        QCOMPARE(arithmetic.dialogs().shown.size(), 1);
        QCOMPARE(arithmetic.dialogs().shown.first().kind, QString("save"));
        QCOMPARE(arithmetic.dialogs().shown.first().file.filters, QStringList{"PDF 文件 (*.pdf)"});
        QVERIFY(arithmetic.dialogs().messages().isEmpty());

        // The second export writes into the temporary folder, and its success message quotes the
        // full path.
        const QString path = folder.filePath("余数.pdf");
        exportThroughMenu(arithmetic, "余数练习", 2, path);
        QCOMPARE(arithmetic.dialogs().messages(), QStringList{"导出成功|练习卷已保存到“" + path + "”。"});

        const PdfText pdf = readPdf(path);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        // Two pages are expected: the exercises on page 0 and the key on page 1.
        QCOMPARE(pdf.pages, 2);
        const QString sheet = pdfPage(pdf, 0);
        const QString key = pdfPage(pdf, 1);
        QVERIFY(sheet.contains("余数练习"));
        QVERIFY(sheet.contains("姓名："));
        const ExerciseList& kept = window.worksheet().kept();
        QCOMPARE(kept.size(), 30);
        // Exercise i must equal placed[i]. The sheet must contain the first blank-free piece of
        // the exercise, the key its filled form, and both pages the number "i+1.".
        for (int i = 0; i < placed.size(); ++i) {
            QCOMPARE(kept[i].text, placed[i]);
            const QString number = QString::number(i + 1) + ".";
            QVERIFY2(sheet.contains(blankFreePieces(placed[i]).first()), qPrintable(placed[i]));
            QVERIFY2(key.contains(kept[i].filled), qPrintable(kept[i].filled));
            QVERIFY(sheet.contains(number) && key.contains(number));
        }
    }

    // A file that cannot be written is reported, and the command is ready again.
    void writeFailureIsReported() {
        EquationWindow& window = equations.open();
        setTwoUnknowns(window);
        window.findChild<QLineEdit*>("testcount")->setText("3");
        QVERIFY(window.generate());
        equations.waitForJob();
        // The "missing" subfolder is never created, so the file cannot be written.
        const QString path = folder.filePath("missing/方程.pdf");
        exportThroughMenu(equations, "方程组", 3, path);
        const QStringList messages = equations.dialogs().messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith("导出失败|无法写入练习卷“" + path + "”："),
                 qPrintable(messages.first()));
        // A failed write leaves no file, and the command stays enabled for another try.
        QVERIFY(!QFile::exists(path));
        QVERIFY(window.findChild<QAction*>("worksheetexporting")->isEnabled());
    }

    // The equation window's sheet: each system, then its solution in the key.
    void equationSheet() {
        EquationWindow& window = equations.open();
        setTwoUnknowns(window);
        window.findChild<QLineEdit*>("testcount")->setText("6");
        QVERIFY(window.generate());
        equations.waitForJob();
        const QString path = folder.filePath("equations.pdf");
        exportThroughMenu(equations, "方程组练习", 3, path);
        const PdfText pdf = readPdf(path);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QCOMPARE(pdf.pages, 2);
        const ExerciseList& kept = window.worksheet().kept();
        QCOMPARE(kept.size(), 6);
        // A system's text is split on the full-width comma. Each equation must appear on the sheet
        // and the system's solution on the key page.
        for (const Exercise& system : kept) {
            for (const QString& equation : system.text.split(u'，'))
                QVERIFY2(pdfPage(pdf, 0).contains(equation), qPrintable(equation));
            QVERIFY2(pdfPage(pdf, 1).contains(system.solution), qPrintable(system.solution));
        }
    }
};

// QTEST_MAIN creates the application and runs each private slot, with cleanup after every test
// function.
QTEST_MAIN(TestWorksheetExport)
#include "test_worksheet_export.moc"
