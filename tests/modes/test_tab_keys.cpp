// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "DwTestFixture.h"
#include "modes/gui/AdvancedDialog.h"
#include "modes/gui/ListWindow.h"
#include "modes/gui/PasswordWindow.h"
#include "modes/gui/RangeWindow.h"

// Tab and Shift+Tab leave every filtered input of every window, whatever the input holds: the key
// filters let the focus keys through.
class TestTabKeys : public QObject {
    Q_OBJECT
    DwFixture fixture;
    // Each window is built anew in init and destroyed in cleanup, so every data row starts with no
    // text or focus left over from the row before.
    std::unique_ptr<RangeWindow> fw;
    std::unique_ptr<ListWindow> lj;
    std::unique_ptr<PasswordWindow> pw;
    std::unique_ptr<AdvancedDialog> high;

    // The window that holds the field, brought up in the state the row names.
    QWidget* prepare(const QString& where) {
        // Both range rows use the same window: tab index 0 of "fwmodetype" is set for "range" and
        // index 1 for "range characters". This makes the row's fields the visible ones, because
        // the test requires the input to be visible and enabled.
        if (where == "range" || where == "range characters") {
            fw->findChild<QTabWidget*>("fwmodetype")->setCurrentIndex(where == "range" ? 0 : 1);
            return fw.get();
        }
        if (where == "list")
            return lj.get();
        if (where == "password")
            return pw.get();
        if (where == "multi-dimension")
            return fixture.dw.get();
        if (where == "combination")
            return fixture.cp.get();
        // The two detail rows reuse fixture.query. The type string given to openFor decides which
        // set of fields it shows.
        if (where == "detail range") {
            fixture.query->openFor("范围类型", "");
            return fixture.query.get();
        }
        if (where == "detail password") {
            fixture.query->openFor("密码类型", "");
            return fixture.query.get();
        }
        // Every other place name falls through to here. Among the rows below, only "advanced"
        // does.
        high->showFor(1);
        // click toggles a check box, so the boxes are clicked only while unchecked. Both end
        // checked whatever state the dialog opened in.
        for (const char* name : {"randomremove", "randomaddzero"}) {
            auto* box = high->findChild<QCheckBox*>(name);
            if (!box->isChecked())
                box->click();
        }
        // Clicking the radio button checks it. The "advanced form 2" row then edits the
        // "xremoveinfo" field.
        high->findChild<QRadioButton*>("removeform2")->click();
        return high.get();
    }

private Q_SLOTS:
    // init runs before each data row, so the fixture is opened and the four windows are rebuilt
    // every time. fixture.dw starts hidden; the multi-dimension row shows it again through
    // prepare.
    void init() {
        fixture.open();
        fixture.dw->hide();
        fw = std::make_unique<RangeWindow>(*fixture.environment);
        lj = std::make_unique<ListWindow>(*fixture.environment);
        pw = std::make_unique<PasswordWindow>(*fixture.environment);
        // The advanced dialog is built from the fixture's advanced settings, the shell services
        // and the help taken from the record.
        high = std::make_unique<AdvancedDialog>(fixture.advanced, fixture.shell.services,
                                                fixture.record().help());
    }
    // Teardown runs in the reverse order of construction. The windows were built from the
    // fixture's environment, so they are destroyed before fixture.reset().
    void cleanup() {
        high.reset();
        pw.reset();
        lj.reset();
        fw.reset();
        fixture.reset();
    }

    // A row gives the place, the objectName of the input and the text put into it first. Empty
    // text, "-1.5" and "1-5" show that the focus keys pass whatever the field holds.
    void focusKeysLeaveTheField_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");  // what the field holds
        QTest::newRow("最小值") << "range"
                                << "smallvalue"
                                << "-1.5";
        QTest::newRow("最大值") << "range"
                                << "bigvalue"
                                << "";
        QTest::newRow("精确度") << "range"
                                << "precisiont"
                                << "0.1";
        QTest::newRow("随机数数量") << "range"
                                    << "randomcount"
                                    << "3";
        QTest::newRow("最小字符 holding one") << "range characters"
                                              << "smallchar"
                                              << "a";
        QTest::newRow("最大字符 empty") << "range characters"
                                        << "bigchar"
                                        << "";
        QTest::newRow("字符 随机数数量") << "range characters"
                                         << "charrandomcount"
                                         << "2";
        QTest::newRow("list count") << "list"
                                    << "randomcount"
                                    << "5";
        QTest::newRow("密码长度") << "password"
                                  << "randomlength"
                                  << "8";
        QTest::newRow("password count") << "password"
                                        << "randomcount"
                                        << "";
        QTest::newRow("随机数维数") << "multi-dimension"
                                    << "randomws"
                                    << "2";
        QTest::newRow("dimension count") << "multi-dimension"
                                         << "randomcount"
                                         << "1";
        QTest::newRow("随机数组数") << "combination"
                                    << "itemcount"
                                    << "2";
        QTest::newRow("group count") << "combination"
                                     << "randomcount"
                                     << "";
        QTest::newRow("detail 最小值") << "detail range"
                                       << "smallvalue"
                                       << "1";
        QTest::newRow("detail 精确度") << "detail range"
                                       << "precisiont"
                                       << "";
        QTest::newRow("detail 密码长度") << "detail password"
                                         << "randomlength"
                                         << "6";
        QTest::newRow("advanced digits before") << "advanced"
                                                << "azfront"
                                                << "3";
        QTest::newRow("advanced digits after") << "advanced"
                                               << "azbehind"
                                               << "";
        QTest::newRow("advanced form 2") << "advanced"
                                         << "xremoveinfo"
                                         << "1-5";
    }
    void focusKeysLeaveTheField() {
        QFETCH(QString, where);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QWidget* window = prepare(where);
        window->show();
        window->activateWindow();
        // Focus moves only inside an active window, so the row fails here rather than in a
        // hasFocus check that could never pass.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* input = window->findChild<QWidget*>(field);
        // Naming the field in the failure message identifies the row whose input was missing,
        // hidden or disabled.
        QVERIFY2(input && input->isVisible() && input->isEnabled(), qPrintable(field));
        // For a combo box, the text goes into its line edit. Every other input is cast to
        // QLineEdit.
        if (auto* combo = qobject_cast<QComboBox*>(input))
            combo->lineEdit()->setText(text);
        else
            static_cast<QLineEdit*>(input)->setText(text);
        // Qt reports Shift+Tab as Key_Backtab, so the second pair sends Backtab with the Shift
        // modifier.
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
            // Focus is put back before each key, because the Tab pass has already moved it away.
            input->setFocus(Qt::OtherFocusReason);
            // QTRY_VERIFY keeps processing events until the condition holds or its timeout ends,
            // since focus changes are delivered through the event loop.
            QTRY_VERIFY(input->hasFocus());
            QTest::keyClick(input, key, modifiers);
            // The input losing focus shows that the key filter let the key reach Qt's focus
            // handling instead of consuming it.
            QTRY_VERIFY2(!input->hasFocus(), qPrintable(field));
        }
    }
};

// QTEST_MAIN creates the application and runs each private slot. init and cleanup wrap every data
// row of the test function.
QTEST_MAIN(TestTabKeys)
#include "test_tab_keys.moc"
