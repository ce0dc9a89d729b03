// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "ModeTestFixture.h"
#include "common/ValueList.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/PasswordWindow.h"
#include "services/GenerationDriver.h"

// Registers PwdOption with the meta-type system so it can be a QTest data column and be read back
// with QFETCH in optionsFollowTheBoxes.
Q_DECLARE_METATYPE(PwdOption)

namespace {

// The length edit shows this prompt as its real text while empty, not as placeholder text. The
// tests compare edit->text() against it, and checks() treats a row whose length is left at this
// prompt as an empty length.
const QString kLengthPrompt = "请输入密码长度";

// The password window on a record window over recording services.
struct PwFixture : ModeTestFixture<PasswordWindow> {
    // Looks the edit up by object name among all descendants of the window. Callers use the
    // pointer directly, so the names passed must match the window's controls.
    QLineEdit* edit(const QString& name) { return window->findChild<QLineEdit*>(name); }
    QCheckBox* box(const QString& name) { return window->findChild<QCheckBox*>(name); }
    // An empty string means "leave the edit alone". The edit then keeps its gray prompt, which
    // lets data rows test how the window reads an untouched field.
    void fill(const QString& name, const QString& text) {
        if (!text.isEmpty())
            edit(name)->setText(text);
    }
    // "lund": the letters of the boxes to check (lower, upper, number, sign).
    void choose(const QString& options) {
        // Every box is set either way, so earlier state is overwritten. For example, "us" checks
        // upper and sign and clears lower and number, and an empty string clears all four.
        box("optionlower")->setChecked(options.contains('l'));
        box("optionupper")->setChecked(options.contains('u'));
        box("optionnumber")->setChecked(options.contains('n'));
        box("optionsign")->setChecked(options.contains('s'));
    }
};

}  // namespace

// A single fixture lives for the whole test object. init() and cleanup() reset it around every
// test function and every data row, so no window or recorded dialog carries over.
class TestPwMode : public QObject {
    Q_OBJECT
    PwFixture fixture;

private Q_SLOTS:
    void init() {
        // Clearing the program folder as well as the fixture means no file written by an earlier
        // test is read by the next window.
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    // Checks the window title, both edits' prompts, their gray prompt colour, accessible names and
    // input-method setting, the focus behaviour of the prompt, the six boxes' captions and
    // defaults, and the button caption.
    void controlsAndDefaults() {
        PasswordWindow& window = fixture.open();
        QCOMPARE(window.windowTitle(), QString("Zorvane V1.7 [密码模式]"));
        // Each tuple holds an object name, the accessible label and the prompt that edit must
        // show. The label is a C string, so it is wrapped in QString before comparing.
        for (const auto& [name, label, prompt] : {std::tuple{"randomlength", "密码长度：", kLengthPrompt},
                                                  std::tuple{"randomcount", "随机数数量：", kCountPrompt}}) {
            QLineEdit* edit = fixture.edit(name);
            QCOMPARE(edit->text(), prompt);
            // Gray text marks the prompt state. endToEnd checks that the count edit turns black
            // once the window replaces its prompt with a real value.
            QCOMPARE(edit->palette().color(QPalette::Text), QColor(128, 128, 128));
            QCOMPARE(edit->accessibleName(), QString(label));
            // With input methods off, text can only arrive as key events, which the key filters in
            // keyFilters act on.
            QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
            // The focus events are sent straight to the edit, so the check does not depend on
            // window activation. Focus-in clears the prompt to an empty edit, and focus-out on an
            // empty edit puts the prompt back.
            QFocusEvent in(QEvent::FocusIn);
            QApplication::sendEvent(edit, &in);
            QVERIFY(edit->text().isEmpty());
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(edit, &out);
            QCOMPARE(edit->text(), prompt);
        }
        // Of the six boxes, only the repeat box starts checked. The four character-class boxes all
        // start unchecked, which is why every generating test calls choose().
        for (const auto& [name, caption, checked] :
             {std::tuple{"optionlower", "小写字母", false}, std::tuple{"optionupper", "大写字母", false},
              std::tuple{"optionnumber", "数字", false}, std::tuple{"optionsign", "特殊符号", false},
              std::tuple{"randomrepeat", "是否允许重复？", true},
              std::tuple{"randomnewline", "是否换行记录？", false}}) {
            QCheckBox* box = fixture.box(name);
            // Names the missing box in the failure, rather than crashing on the next line's
            // dereference.
            QVERIFY2(box != nullptr, name);
            QCOMPARE(box->text(), QString(caption));
            QCOMPARE(box->isChecked(), checked);
        }
        QCOMPARE(window.randombotton()->text(), QString("生成随机数"));
    }

    // Mode 1 on both edits: digits and backspace only.
    void keyFilters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        // The caret is at 0, so the digit goes before the existing one: "1" becomes "21".
        QTest::newRow("length digit") << "randomlength"
                                      << "1" << 0 << int(Qt::Key_2) << "2"
                                      << "21";
        QTest::newRow("length no minus") << "randomlength"
                                         << "1" << 0 << int(Qt::Key_Minus) << "-"
                                         << "1";
        // Backspace with the caret after "12" removes the '2'.
        QTest::newRow("length backspace") << "randomlength"
                                          << "12" << 2 << int(Qt::Key_Backspace) << "\b"
                                          << "1";
        // The count edit also refuses a decimal point, so "1" is unchanged.
        QTest::newRow("count no point") << "randomcount"
                                        << "1" << 1 << int(Qt::Key_Period) << "."
                                        << "1";
    }
    void keyFilters() {
        QFETCH(QString, name);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QString, after);
        fixture.open();
        QLineEdit* edit = fixture.edit(name);
        edit->setText(before);
        // setText leaves the caret at the end, so it is moved explicitly before the key arrives.
        edit->setCursorPosition(caret);
        // keyClick delivers a press and a release to the edit itself, bypassing focus.
        QTest::keyClick(edit, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(edit->text(), after);
    }

    // The rows show the order of the checks: length emptiness, then zero, then sign, then the
    // 10000 limit, then the count, then the options. The countAfter column shows when a count left
    // at its prompt has been replaced by "1".
    void checks_data() {
        QTest::addColumn<QString>("length");  // empty: left at its prompt
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("message");  // empty: the job starts
        QTest::addColumn<QString>("countAfter");
        QTest::newRow("both at prompt") << ""
                                        << ""
                                        << "lund"
                                        << "密码长度不能为空！" << kCountPrompt;
        QTest::newRow("length 0") << "0"
                                  << ""
                                  << "l"
                                  << "密码长度不能为0！" << kCountPrompt;
        // Both fields are zero, but only the length message appears. This shows that "00" counts
        // as zero and that length is checked before count.
        QTest::newRow("length 00 before count 0") << "00"
                                                  << "0"
                                                  << "l"
                                                  << "密码长度不能为0！"
                                                  << "0";
        // setText bypasses the key filter the way a paste would, so a negative value can reach the
        // check.
        QTest::newRow("pasted length") << "-3"
                                       << ""
                                       << "l"
                                       << "密码长度必须是正整数！" << kCountPrompt;
        QTest::newRow("length beyond the generator") << "10001"
                                                     << ""
                                                     << "l"
                                                     << "密码长度最高不可超过10000！" << kCountPrompt;
        QTest::newRow("count 0") << "8"
                                 << "0"
                                 << "l"
                                 << "随机数数量不能为0！"
                                 << "0";
        // 12345678901 is above 2147483647, so the count is checked against the 32-bit signed
        // maximum.
        QTest::newRow("count beyond 32 bits") << "8"
                                              << "12345678901"
                                              << "l"
                                              << "随机数数量不能大于2147483647！"
                                              << "12345678901";
        // Length passes here, so the count prompt has already become "1" when the missing-option
        // check refuses.
        QTest::newRow("no option, count at prompt") << "8"
                                                    << ""
                                                    << ""
                                                    << "至少要选中一个密码选项！"
                                                    << "1";
        QTest::newRow("starts") << "6"
                                << "2"
                                << "us"
                                << ""
                                << "2";
    }
    // Fills the fields, ticks the boxes, then asks the window to generate. It checks the return
    // value, the warnings, the count edit and how many values landed in the record window.
    void checks() {
        QFETCH(QString, length);
        QFETCH(QString, count);
        QFETCH(QString, options);
        QFETCH(QString, message);
        QFETCH(QString, countAfter);
        PasswordWindow& window = fixture.open();
        fixture.fill("randomlength", length);
        fixture.fill("randomcount", count);
        fixture.choose(options);
        // generate() returns true exactly when the checks pass and a job starts.
        QCOMPARE(window.generate(), message.isEmpty());
        // The test waits even when refused, so that a job started by a passing row has finished
        // before its result is read.
        fixture.waitForJob();
        QCOMPARE(fixture.dialogs().messages(), warningsFor(message));
        QCOMPARE(fixture.edit("randomcount")->text(), countAfter);
        // ValueList::values splits the record box text into values. The one starting row asks for
        // "2", so two values are expected, and none for any refused row.
        QCOMPARE(ValueList::values(fixture.record().randomvalue()->wholeText()).size(),
                 message.isEmpty() ? 2 : 0);
    }

    // The letters map onto PwdOption's four fields in the order lower, upper, number, sign.
    void optionsFollowTheBoxes_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<PwdOption>("expected");
        QTest::newRow("lower") << "l" << PwdOption{true, false, false, false};
        QTest::newRow("upper and signs") << "us" << PwdOption{false, true, false, true};
        QTest::newRow("digits") << "n" << PwdOption{false, false, true, false};
        QTest::newRow("all") << "luns" << PwdOption{true, true, true, true};
    }
    void optionsFollowTheBoxes() {
        QFETCH(QString, options);
        QFETCH(PwdOption, expected);
        PasswordWindow& window = fixture.open();
        // A marker in advanced entry 5 proves the request carries that entry's advanced
        // parameters.
        fixture.advanced.entry(5).RemoveContent = "x";
        fixture.fill("randomlength", "12");
        fixture.fill("randomcount", "3");
        fixture.choose(options);
        // readRequest() collects the controls without starting a job. Length and count stay
        // strings exactly as typed.
        const GenerationRequest request = window.readRequest();
        QCOMPARE(request.modeTag, QString("pwmode"));
        QVERIFY(request.passwordOptions == expected);
        QCOMPARE(request.randomLength, QString("12"));
        QCOMPARE(request.count, QString("3"));
        QCOMPARE(request.advanced.RemoveContent, QString("x"));
    }

    // Length 8, count at its prompt, digits only: one eight-digit password in both boxes.
    void endToEnd() {
        PasswordWindow& window = fixture.open();
        fixture.fill("randomlength", "8");
        fixture.choose("n");
        QTest::mouseClick(window.randombotton(), Qt::LeftButton);
        fixture.waitForJob();
        QCOMPARE(fixture.edit("randomcount")->text(), QString("1"));
        QCOMPARE(fixture.edit("randomcount")->palette().color(QPalette::Text), QColor(Qt::black));
        const QString result = fixture.record().randomvalue()->wholeText();
        const QStringList drawn = ValueList::values(result);
        QCOMPARE(drawn.size(), 1);
        // The match must be exactly eight digits. On failure the whole result text is printed.
        QVERIFY2(QRegularExpression("^[0-9]{8}$").match(drawn.first()).hasMatch(), qPrintable(result));
        QCOMPARE(fixture.record().recordText(), result);
        QCOMPARE(fixture.record().signalling().modeTag, QString("pwmode"));
        QVERIFY(fixture.shell.dialogs().shown.isEmpty());
        QVERIFY(window.isEnabled());
    }

    // With one-character passwords from digits only, at most 10 distinct values exist. Asking for
    // 11 with repeats off lets the job start (generate() is true), but the job fails. The result
    // is one critical dialog naming 10 available and 11 requested, an empty value box, and the old
    // record text left untouched.
    void availabilityErrorReachesTheDialog() {
        PasswordWindow& window = fixture.open();
        fixture.record().setRecordText("kept");
        fixture.fill("randomlength", "1");
        fixture.fill("randomcount", "11");
        fixture.choose("n");
        fixture.box("randomrepeat")->setChecked(false);
        QVERIFY(window.generate());
        fixture.waitForJob();
        QCOMPARE(
            fixture.shell.dialogs().messages(),
            QStringList{"随机数生成出错|不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！"
                        "\r可生成随机数数量：10\r生成的随机数总数：11"});
        QCOMPARE(fixture.shell.dialogs().shown.first().icon, QMessageBox::Critical);
        QVERIFY(fixture.record().randomvalue()->wholeText().isEmpty());
        QCOMPARE(fixture.record().recordText(), QString("kept"));
        QVERIFY(window.isEnabled());
    }

    // Clicking the "randomhigh" label asks for the advanced settings, and advancedShown records
    // which entry was requested.
    void advancedLinkOpensContext5() {
        PasswordWindow& window = fixture.open();
        QTest::mouseClick(window.findChild<QLabel*>("randomhigh"), Qt::LeftButton);
        QCOMPARE(fixture.advancedShown, QList<int>{5});
    }

    // Saves a screenshot only when the environment variable names a folder, and is skipped
    // otherwise. grab() renders the opened window to a pixmap.
    void picture() {
        const QString folder = qEnvironmentVariable("ZORVANE_SHOTS");
        if (folder.isEmpty())
            QSKIP("set ZORVANE_SHOTS to a folder to save a picture of the window");
        fixture.open().grab().save(folder + "/pw.png");
    }
};

// QTEST_MAIN builds a QApplication, which the widget tests need.
QTEST_MAIN(TestPwMode)
#include "test_pw_mode.moc"
