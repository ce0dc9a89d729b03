// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "ModeTestFixture.h"
#include "modes/gui/ArithmeticWindow.h"
#include "modes/gui/FeasibilityTip.h"
#include "widgets/GridSet.h"
#include "modes/gui/PasswordWindow.h"
#include "modes/gui/RangeWindow.h"

namespace {

// Looks a line edit up by object name. The `template` keyword is required because findChild is a
// member template called through the dependent type `Window`.
template <typename Window>
QLineEdit* edit(Window& window, const QString& name) {
    return window.template findChild<QLineEdit*>(name);
}

}  // namespace

// The count field's tooltip (and accessible description) follows the parameters as they are typed.
class TestFeasibilityTip : public QObject {
    Q_OBJECT
    ModeTestFixture<PasswordWindow> passwords;
    // Each window kind has its own fixture, and cleanup resets all three, so a test can open any
    // of them without state from another test carrying over.
    ModeTestFixture<RangeWindow> ranges;
    ModeTestFixture<ArithmeticWindow> exercises;

private Q_SLOTS:
    // Runs before every test so each one starts from an empty program folder.
    void init() { ShellFixture::clearProgramFolder(); }
    void cleanup() {
        passwords.reset();
        ranges.reset();
        exercises.reset();
    }

    void passwordCountAndEntropy() {
        PasswordWindow& window = passwords.open();
        // With lower-case, upper-case and digit classes over 16 places the expected count is 62^16
        // (26+26+10 characters), and 16·log2(62) ≈ 95.3 bits. The draw entropy, 93.2 bits, matches
        // picking one of three classes with equal chance and then a character: 16·(log2 3 + (log2
        // 26 + log2 26 + log2 10)/3).
        edit(window, "randomlength")->setText("16");
        for (const char* name : {"optionlower", "optionupper", "optionnumber"})
            window.findChild<QCheckBox*>(name)->setChecked(true);
        QLineEdit* count = edit(window, "randomcount");
        count->setText("5");
        const QString expected =
            "可能结果数：47672401706823533450263330816\n"
            "不重复抽取：可以（需要 5，共有 47672401706823533450263330816）\n熵：95.3 位\n"
            "抽取熵：93.2 位（先等概率选类别，再选字符）";
        // QTRY_COMPARE polls because the tip can arrive after the text change. Once it has, the
        // accessible description is expected to hold the same text and is compared directly.
        QTRY_COMPARE(count->toolTip(), expected);
        QCOMPARE(count->accessibleDescription(), expected);
        // A change of the classes is counted again.
        window.findChild<QCheckBox*>("optionnumber")->setChecked(false);
        // Without digits the count becomes 52^16, the new first line of the tip.
        QTRY_VERIFY(count->toolTip().startsWith("可能结果数：2857942574656970690381479936\n"));
        // An unusable parameter shows its message.
        edit(window, "randomlength")->setText("0");
        QTRY_VERIFY(!count->toolTip().startsWith("可能结果数"));
    }

    // Both pages of the range window, and the exclusion of the advanced parameters.
    void rangePages() {
        RangeWindow& window = ranges.open();
        edit(window, "smallvalue")->setText("1");
        edit(window, "bigvalue")->setText("10000000");
        window.findChild<QComboBox*>("precisiont")->setCurrentText("1");
        edit(window, "randomcount")->setText("3");
        QTRY_COMPARE(edit(window, "randomcount")->toolTip(),
                     QString("可能结果数：10000000\n不重复抽取：可以（需要 3，共有 10000000）"));
        // The entry removes 2 to 9999999 from 1…10000000, which leaves two values, fewer than the
        // three requested. The entry is written into the fixture rather than typed, so
        // refreshNow() recounts and the result is compared at once without polling.
        ranges.advanced.entry(AdvancedContext::RangeNumbers) = {true, RemoveFormKind::Range, "2 9999999"};
        window.feasibilityTip()->refreshNow();
        QCOMPARE(edit(window, "randomcount")->toolTip(),
                 QString("可能结果数：2\n不重复抽取：不可以（需要 3，只有 2）"));

        // The character page has its own count field and tip: 'a' to 'z' gives 26 values, too few
        // for 30.
        window.findChild<QTabWidget*>("fwmodetype")->setCurrentIndex(1);
        edit(window, "smallchar")->setText("a");
        edit(window, "bigchar")->setText("z");
        edit(window, "charrandomcount")->setText("30");
        QTRY_COMPARE(edit(window, "charrandomcount")->toolTip(),
                     QString("可能结果数：26\n不重复抽取：不可以（需要 30，只有 26）"));
    }

    // The arithmetic grid is followed cell by cell; more exercises than exist are refused with the number.
    void exercisesFollowTheGrid() {
        ArithmeticWindow& window = exercises.open();
        window.findChild<QComboBox*>("testtype")->setCurrentText("乘法");
        window.findChild<QComboBox*>("testoption")->setCurrentText("a×b=(\u3000)");
        auto* grid = window.findChild<QTableWidget*>("valueset");
        // Rows 0 and 1 get the same values in columns 1 to 3. The expected count of 9 matches 3
        // choices for each factor, 3×3.
        for (int row = 0; row < 2; ++row) {
            GridSet::setCellText(grid, row, 1, "1");
            GridSet::setCellText(grid, row, 2, "3");
            GridSet::setCellText(grid, row, 3, "1");
        }
        QLineEdit* count = edit(window, "testcount");
        count->setText("10");
        QTRY_COMPARE(count->toolTip(), QString("可能结果数：9\n不重复抽取：不可以（需要 10，只有 9）"));
        // Raising row 1's column 2 to 5 gives the expected 3×5 = 15, enough for 10.
        GridSet::setCellText(grid, 1, 2, "5");
        QTRY_COMPARE(count->toolTip(), QString("可能结果数：15\n不重复抽取：可以（需要 10，共有 15）"));

        // Back to 9 possible exercises, so pressing generate must be refused with a warning naming
        // both 9 and 10.
        GridSet::setCellText(grid, 1, 2, "3");
        window.randombotton()->click();
        exercises.waitForJob();
        QCOMPARE(exercises.dialogs().messages(),
                 QStringList{"警告|按当前设置只能出9道不同的题目，少于题目数量10，无法生成！"});
    }
};

// QTEST_MAIN supplies main(), creating the application object and running every private slot as a
// test.
QTEST_MAIN(TestFeasibilityTip)
#include "test_feasibility_tip.moc"
