// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "ModeTestFixture.h"
#include "PrecisionTyping.h"
#include "common/ValueList.h"
#include "engine/AdvancedParams.h"
#include "engine/Count.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/RangeWindow.h"
#include "services/GenerationDriver.h"
#include "shell/RecordWindow.h"

namespace {

// The range window on a record window over recording services.
struct FwFixture : ModeTestFixture<RangeWindow> {
    // The precision control is an editable combo box, so its text lives in the combo's line edit.
    // Every other name is a plain QLineEdit.
    QLineEdit* edit(const QString& name) {
        if (name == "precisiont")
            return window->findChild<QComboBox*>(name)->lineEdit();
        return window->findChild<QLineEdit*>(name);
    }
    // An empty `text` leaves the input at its prompt.
    void fill(const QString& name, const QString& text) {
        // An empty row value means "leave the prompt", so the prompt text is never overwritten
        // with an empty string.
        if (!text.isEmpty())
            edit(name)->setText(text);
    }
    // Page 0 is the number range, page 1 the character range.
    void setPage(int page) { window->findChild<QTabWidget*>("fwmodetype")->setCurrentIndex(page); }
};

// Sends one typed character to `widget` the way the keyboard does.
void typeKey(QWidget* widget, QChar key) {
    // ASCII characters have their own key codes and go through keyClick. Any other character is
    // sent as a key event carrying only its text.
    if (key.unicode() < 128)
        QTest::keyClick(widget, static_cast<char>(key.unicode()));
    else  // no key of its own: the text alone, as an input method hands it over
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(key), Qt::NoModifier);
}

}  // namespace

class TestFwMode : public QObject {
    Q_OBJECT
    FwFixture fixture;

private Q_SLOTS:
    // The fixture is reset before the folder is cleared, so a window left over from an earlier
    // test is gone before the folder empties.
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    // Each row pairs a control with its accessible name/label text and the grey prompt it shows
    // while empty. Both count fields share kCountPrompt.
    void controlsStartWithLabelsPromptsAndNoInputMethod_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("smallvalue") << "smallvalue"
                                    << "最小值："
                                    << "在这里输入最小值";
        QTest::newRow("bigvalue") << "bigvalue"
                                  << "最大值："
                                  << "在这里输入最大值";
        QTest::newRow("precisiont") << "precisiont"
                                    << "精确度："
                                    << "请输入精确度";
        QTest::newRow("randomcount") << "randomcount"
                                     << "随机数数量：" << kCountPrompt;
        QTest::newRow("smallchar") << "smallchar"
                                   << "最小字符："
                                   << "在这里输入最小字符";
        QTest::newRow("bigchar") << "bigchar"
                                 << "最大字符："
                                 << "在这里输入最大字符";
        QTest::newRow("charrandomcount") << "charrandomcount"
                                         << "随机数数量：" << kCountPrompt;
    }
    void controlsStartWithLabelsPromptsAndNoInputMethod() {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, prompt);
        RangeWindow& window = fixture.open();
        QLineEdit* edit = fixture.edit(name);
        // For precision, the accessible name, buddy and focus events belong to the combo box, the
        // line edit's parent, not to the inner edit.
        QWidget* control = name == "precisiont" ? static_cast<QWidget*>(edit->parentWidget()) : edit;
        QCOMPARE(control->accessibleName(), label);
        QVERIFY(!control->testAttribute(Qt::WA_InputMethodEnabled));
        bool labelled = false;
        // At least one QLabel must be buddied to the control and show the same text as its
        // accessible name.
        for (QLabel* caption : window.findChildren<QLabel*>())
            labelled = labelled || (caption->buddy() == control && caption->text() == label);
        QVERIFY(labelled);

        QCOMPARE(edit->text(), prompt);
        // The prompt is drawn in grey (128,128,128). Focusing clears it and switches to black, and
        // losing focus with nothing typed brings the grey prompt back.
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(128, 128, 128));
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(control, &in);
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::black));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(control, &out);
        QCOMPARE(edit->text(), prompt);
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(128, 128, 128));
    }

    void startState() {
        RangeWindow& window = fixture.open();
        auto* pages = window.findChild<QTabWidget*>("fwmodetype");
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(pages->tabText(0), QString("数值范围模式"));
        QCOMPARE(pages->tabText(1), QString("字符范围模式"));
        QCOMPARE(window.findChild<QCheckBox*>("randomrepeat")->isChecked(), true);
        QCOMPARE(window.findChild<QCheckBox*>("randomnewline")->isChecked(), false);
        QCOMPARE(window.randombotton()->text(), QString("生成随机数"));
        auto* precision = window.findChild<QComboBox*>("precisiont");
        // The precision list holds 11 preset steps, and index 6 is 0.1.
        QCOMPARE(precision->count(), 11);
        QCOMPARE(precision->itemText(6), QString("0.1"));
        QCOMPARE(window.windowTitle(), QString("Zorvane V1.7 [范围模式]"));
    }

    // Key filters through the real controls: text before, caret, typed key → text after.
    void keyFilters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("precision digit") << "precisiont"
                                         << "1" << 1 << "0"
                                         << "10";
        QTest::newRow("precision first point") << "precisiont"
                                               << "0" << 1 << "."
                                               << "0.";
        // The text already has a point, so a second one is refused wherever the caret is.
        QTest::newRow("precision second point") << "precisiont"
                                                << "0.1" << 1 << "."
                                                << "0.1";
        // A precision can never be negative, so a minus is refused even at position 0.
        QTest::newRow("precision no minus") << "precisiont"
                                            << "1" << 0 << "-"
                                            << "1";
        QTest::newRow("precision no letter") << "precisiont"
                                             << "1" << 1 << "e"
                                             << "1";
        // "\b" is a backspace. At caret 3 of "0.5" it deletes the 5, leaving "0.".
        QTest::newRow("precision backspace") << "precisiont"
                                             << "0.5" << 3 << "\b"
                                             << "0.";
        QTest::newRow("precision enter adds nothing") << "precisiont"
                                                      << "5" << 1 << "\r"
                                                      << "5";
        QTest::newRow("empty char takes a letter") << "smallchar"
                                                   << "" << 0 << "a"
                                                   << "a";
        QTest::newRow("empty char takes a Chinese one") << "bigchar"
                                                        << "" << 0 << "中"
                                                        << "中";
        QTest::newRow("empty char takes a space") << "smallchar"
                                                  << "" << 0 << " "
                                                  << " ";
        // The character fields hold a single character. With one present, any further character is
        // refused until it is deleted.
        QTest::newRow("held char refuses another") << "smallchar"
                                                   << "a" << 1 << "b"
                                                   << "a";
        QTest::newRow("held char refuses at start") << "bigchar"
                                                    << "a" << 0 << "b"
                                                    << "a";
        QTest::newRow("held char backspace") << "bigchar"
                                             << "z" << 1 << "\b"
                                             << "";
        // The minimum field accepts a minus in the middle while typing. Such a text is later
        // rejected as not a valid number, as the "minus after digits" check row shows.
        QTest::newRow("minimum minus at caret") << "smallvalue"
                                                << "12" << 1 << "-"
                                                << "1-2";
        // Typing a minus after "12-3" yields "123": neither the existing misplaced minus nor the
        // new one survives.
        QTest::newRow("maximum misplaced minus cleaned") << "bigvalue"
                                                         << "12-3" << 4 << "-"
                                                         << "123";
        // Count fields take whole numbers only, so a point is refused.
        QTest::newRow("count no point") << "randomcount"
                                        << "1" << 1 << "."
                                        << "1";
        QTest::newRow("char count digit") << "charrandomcount"
                                          << "1" << 1 << "2"
                                          << "12";
    }
    void keyFilters() {
        QFETCH(QString, name);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, key);
        QFETCH(QString, after);
        fixture.open();
        QLineEdit* edit = fixture.edit(name);
        edit->setText(before);
        edit->setCursorPosition(caret);
        // Keys go to the combo box for precision, the widget the user types into, and to the line
        // edit otherwise.
        QWidget* target = name == "precisiont" ? edit->parentWidget() : edit;
        typeKey(target, key.at(0));
        QCOMPARE(edit->text(), after);
    }

    // A held character counts even when selected: typing over it is refused, as the grids' letters are.
    void heldCharacterRefusesAKeyOverItsSelection() {
        fixture.open();
        QLineEdit* edit = fixture.edit("smallchar");
        edit->setText("a");
        // The whole character is selected. Typing 'b' would normally replace a selection, but here
        // the held character still blocks it. After a backspace empties the field, 'b' is
        // accepted.
        edit->selectAll();
        typeKey(edit, u'b');
        QCOMPARE(edit->text(), QString("a"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeKey(edit, u'b');
        QCOMPARE(edit->text(), QString("b"));
    }

    // Typed into the real list after a click, as the user does: the list shows exactly what was typed.
    void typedPrecision_data() { addPrecisionTypingRows(); }
    // The rows and the typing helper come from PrecisionTyping.h. typeIntoPrecision returns the
    // text the list shows after typing the row's keys.
    void typedPrecision() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        RangeWindow& window = fixture.open();
        QCOMPARE(typeIntoPrecision(window.findChild<QComboBox*>("precisiont"), keys), shown);
        // Leaving the list keeps the text.
        QTest::mouseClick(fixture.edit("randomcount"), Qt::LeftButton);
        // Clicking the count field moves focus off the list. An empty typed result then shows the
        // precision prompt again.
        QCOMPARE(fixture.edit("precisiont")->text(), shown.isEmpty() ? QString("请输入精确度") : shown);
    }

    // A precision of 0.5 typed into the list reaches the job as 0.5 (not 05, a step of 5).
    void typedHalfStepReachesTheJob() {
        RangeWindow& window = fixture.open();
        fixture.fill("smallvalue", "0");
        fixture.fill("bigvalue", "100");
        fixture.fill("randomcount", "8");
        QCOMPARE(typeIntoPrecision(window.findChild<QComboBox*>("precisiont"), "0.5"), QString("0.5"));
        // The request carries the precision as text, so "0.5" must reach it unchanged rather than
        // as "05".
        QCOMPARE(window.readRequest().precision, QString("0.5"));
        QTest::mouseClick(window.randombotton(), Qt::LeftButton);
        fixture.waitForJob();
        QVERIFY(fixture.shell.dialogs().shown.isEmpty());
        const QStringList drawn = ValueList::values(fixture.record().randomvalue()->wholeText());
        QCOMPARE(drawn.size(), 8);
        for (const QString& value : drawn) {
            bool ok = false;
            const double number = value.toDouble(&ok);
            // number·2 being a whole number means each drawn value lies on a 0.5 step, within
            // 0…100.
            QVERIFY2(ok && number >= 0 && number <= 100 && number * 2 == std::floor(number * 2),
                     qPrintable(value));
        }
    }

    // The number page's checks in order: the first failing one's message, or the job that starts.
    void numberPageChecks_data() {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("precision");
        QTest::addColumn<QString>("count");    // empty: left at its prompt
        QTest::addColumn<QString>("message");  // empty: the job starts
        QTest::addColumn<QString>("countAfter");
        QTest::addColumn<int>("values");
        QTest::newRow("all at prompt") << ""
                                       << ""
                                       << ""
                                       << ""
                                       << "最小值不能为空！" << kCountPrompt << 0;
        QTest::newRow("maximum empty") << "1"
                                       << ""
                                       << ""
                                       << ""
                                       << "最大值不能为空！" << kCountPrompt << 0;
        QTest::newRow("precision empty") << "1"
                                         << "5"
                                         << ""
                                         << "0"
                                         << "请输入精确度！"
                                         << "0" << 0;
        QTest::newRow("lone minus") << "-"
                                    << "5"
                                    << "1"
                                    << ""
                                    << "最小值不是有效的数字！" << kCountPrompt << 0;
        QTest::newRow("lone point") << "1"
                                    << "."
                                    << "1"
                                    << ""
                                    << "最大值不是有效的数字！" << kCountPrompt << 0;
        QTest::newRow("minus after digits") << "1"
                                            << "5-"
                                            << "1"
                                            << ""
                                            << "最大值不是有效的数字！" << kCountPrompt << 0;
        QTest::newRow("spaces") << "   "
                                << "5"
                                << "1"
                                << ""
                                << "最小值不是有效的数字！" << kCountPrompt << 0;
        QTest::newRow("precision lone point") << "1"
                                              << "5"
                                              << "."
                                              << ""
                                              << "精确度不是有效的数字！" << kCountPrompt << 0;
        // 37 digits exceed the 36-digit limit. The maximum is also too long, but the minimum is
        // checked first.
        QTest::newRow("too many digits") << QString(37, u'1') << QString(38, u'1') << "1"
                                         << ""
                                         << "最小值的有效数字不能超过36位！" << kCountPrompt << 0;
        // 5.5 > 5 fails even though both are valid numbers, so the comparison uses the decimal
        // values, not the integer parts.
        QTest::newRow("minimum above maximum") << "5.5"
                                               << "5"
                                               << "1"
                                               << ""
                                               << "最小值不可大于最大值！" << kCountPrompt << 0;
        QTest::newRow("order before precision") << "5"
                                                << "1"
                                                << "1.5"
                                                << ""
                                                << "最小值不可大于最大值！" << kCountPrompt << 0;
        QTest::newRow("precision 1.5") << "1"
                                       << "5"
                                       << "1.5"
                                       << ""
                                       << "精确度不能为大于1的小数！" << kCountPrompt << 0;
        // "0.0" and "00" are both zero in value, so both get the zero message however they are
        // written.
        QTest::newRow("precision 0.0") << "1"
                                       << "5"
                                       << "0.0"
                                       << ""
                                       << "精确度不能为0！" << kCountPrompt << 0;
        QTest::newRow("precision 00") << "1"
                                      << "5"
                                      << "00"
                                      << ""
                                      << "精确度不能为0！" << kCountPrompt << 0;
        QTest::newRow("pasted negative precision") << "1"
                                                   << "5"
                                                   << "-1"
                                                   << ""
                                                   << "精确度不能为负数！" << kCountPrompt << 0;
        QTest::newRow("count 0") << "1"
                                 << "5"
                                 << "1"
                                 << "0"
                                 << "随机数数量不能为0！"
                                 << "0" << 0;
        QTest::newRow("count 00") << "1"
                                  << "5"
                                  << "1"
                                  << "00"
                                  << "随机数数量不能为0！"
                                  << "00" << 0;
        // 2147483648 is one beyond the largest 32-bit signed int, so the limit is 2^31 − 1.
        QTest::newRow("count beyond 32 bits") << "1"
                                              << "5"
                                              << "1"
                                              << "2147483648"
                                              << "随机数数量不能大于2147483647！"
                                              << "2147483648" << 0;
        // A 20-digit count still gets the limit message rather than an invalid-number one, so an
        // over-long count is judged by size rather than failing to parse.
        QTest::newRow("count of twenty digits") << "1"
                                                << "5"
                                                << "1"
                                                << "99999999999999999999"
                                                << "随机数数量不能大于2147483647！"
                                                << "99999999999999999999" << 0;
        QTest::newRow("pasted count") << "1"
                                      << "5"
                                      << "1"
                                      << "3a"
                                      << "随机数数量必须是正整数！"
                                      << "3a" << 0;
        // Equal bounds with precision 1 give one possible value. A count left at its prompt
        // becomes "1" and one value is drawn.
        QTest::newRow("equal bounds, count at prompt") << "5"
                                                       << "5"
                                                       << "1"
                                                       << ""
                                                       << ""
                                                       << "1" << 1;
        // Leading zeros are accepted: "007" draws 7 values and the field keeps "007" as typed.
        QTest::newRow("precision 10, count 007") << "0"
                                                 << "100"
                                                 << "10"
                                                 << "007"
                                                 << ""
                                                 << "007" << 7;
        // 0…1 in steps of 0.25 has five values, enough for a count of 2.
        QTest::newRow("precision 0.25") << "0"
                                        << "1"
                                        << "0.25"
                                        << "2"
                                        << ""
                                        << "2" << 2;
    }
    void numberPageChecks() {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, precision);
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(QString, countAfter);
        QFETCH(int, values);
        RangeWindow& window = fixture.open();
        fixture.fill("smallvalue", minimum);
        fixture.fill("bigvalue", maximum);
        fixture.fill("precisiont", precision);
        fixture.fill("randomcount", count);
        // generate() returns whether a job started, which must happen exactly when no message is
        // expected. Waiting for the job then lets messages and the record settle before they are
        // compared.
        const bool started = window.generate();
        QCOMPARE(started, message.isEmpty());
        fixture.waitForJob();
        QCOMPARE(fixture.dialogs().messages(), warningsFor(message));
        // A failing check leaves the count text as it was, while a count at its prompt that passes
        // is rewritten to "1".
        QCOMPARE(fixture.edit("randomcount")->text(), countAfter);
        QCOMPARE(ValueList::values(fixture.record().randomvalue()->wholeText()).size(), values);
        // The window must be enabled again afterwards, whether the checks failed or the job ran.
        QVERIFY(window.isEnabled());
    }

    void characterPageChecks_data() {
        QTest::addColumn<QString>("smallest");
        QTest::addColumn<QString>("biggest");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("countAfter");
        QTest::addColumn<int>("values");
        QTest::newRow("all at prompt") << ""
                                       << ""
                                       << ""
                                       << "最小字符不能为空！" << kCountPrompt << 0;
        QTest::newRow("biggest empty") << "a"
                                       << ""
                                       << ""
                                       << "最大字符不能为空！" << kCountPrompt << 0;
        // The comparison uses character codes, and the message quotes both: 'z' is 122, 'a' is 97.
        QTest::newRow("z before a")
            << "z"
            << "a"
            << ""
            << "最小字符的ASCII码不可大于最大字符！\r\"z\"的ASCII码为122，\"a\"的ASCII码为97" << kCountPrompt
            << 0;
        // The code quoted for '中' is its Unicode value, 20013, well above 'a'. Its row's count of
        // 3 is never reached because the order check fails first.
        QTest::newRow("Chinese minimum")
            << "中"
            << "a"
            << "3"
            << "最小字符的ASCII码不可大于最大字符！\r\"中\"的ASCII码为20013，\"a\"的ASCII码为97"
            << "3" << 0;
        QTest::newRow("count 0") << "a"
                                 << "c"
                                 << "0"
                                 << "随机数数量不能为0！"
                                 << "0" << 0;
        QTest::newRow("count beyond 32 bits") << "a"
                                              << "c"
                                              << "4294967296"
                                              << "随机数数量不能大于2147483647！"
                                              << "4294967296" << 0;
        // As on the number page, one possible value with the count at its prompt gives "1" and a
        // single draw.
        QTest::newRow("equal, count at prompt") << "a"
                                                << "a"
                                                << ""
                                                << ""
                                                << "1" << 1;
        QTest::newRow("count 007") << "a"
                                   << "c"
                                   << "007"
                                   << ""
                                   << "007" << 7;
    }
    void characterPageChecks() {
        QFETCH(QString, smallest);
        QFETCH(QString, biggest);
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(QString, countAfter);
        QFETCH(int, values);
        RangeWindow& window = fixture.open();
        fixture.setPage(1);
        fixture.fill("smallchar", smallest);
        fixture.fill("bigchar", biggest);
        fixture.fill("charrandomcount", count);
        QCOMPARE(window.generate(), message.isEmpty());
        fixture.waitForJob();
        QCOMPARE(fixture.dialogs().messages(), warningsFor(message));
        QCOMPARE(fixture.edit("charrandomcount")->text(), countAfter);
        // Only the active page is checked: the number page's count keeps its prompt.
        QCOMPARE(fixture.edit("randomcount")->text(), kCountPrompt);
        const QStringList drawn = ValueList::values(fixture.record().randomvalue()->wholeText());
        QCOMPARE(drawn.size(), values);
        // Single-character strings compare by code, so each drawn value must lie between the two
        // bounds inclusive.
        for (const QString& value : drawn)
            QVERIFY(value >= smallest && value <= biggest);
    }

    // readCount is tested directly. An empty error means the count is accepted.
    void countLimits_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("problem");
        QTest::newRow("largest") << "2147483647"
                                 << "";
        // The 13-character text is still accepted as 2147483647, so leading zeros do not count
        // against the limit.
        QTest::newRow("largest after zeros") << "0002147483647"
                                             << "";
        QTest::newRow("one beyond") << "2147483648"
                                    << "随机数数量不能大于2147483647！";
        // Thirteen zeros are rejected as zero, not as too long.
        QTest::newRow("many zeros") << "0000000000000"
                                    << "随机数数量不能为0！";
        QTest::newRow("leading zeros") << "007"
                                       << "";
    }
    void countLimits() {
        QFETCH(QString, count);
        QFETCH(QString, problem);
        QCOMPARE(readCount(count).error, problem);
    }

    // "粘附": the showing window sits on the record window's top edge, centred, and follows it when
    // the record window moves; off, it stays where it is.
    void attachingFollowsTheRecordWindow() {
        RangeWindow& window = fixture.open();
        RecordWindow& record = fixture.record();
        record.show();
        record.move(300, 500);
        // The short waits let the move events be processed. With attaching off, the range window
        // must not move.
        QTest::qWait(20);
        const QPoint before = window.pos();
        record.move(310, 520);
        QTest::qWait(20);
        QCOMPARE(window.pos(), before);

        record.menus().adhere->setChecked(true);
        record.move(320, 540);
        const auto attachedLeft = [&] {
            // spare is the width left over when the range window is centred over the record
            // window.
            const int spare = record.frameGeometry().width() - window.frameGeometry().width();
            // Halves spare and rounds a .5 result to the even neighbour, away from zero when
            // spare/2 is odd. For example, spare 7 gives 3.5, rounded to 4; spare 5 gives 2.5,
            // rounded to 2; spare −7 gives −4.
            const int half =
                spare / 2 + ((spare % 2 != 0 && (spare / 2) % 2 != 0) ? (spare > 0 ? 1 : -1) : 0);
            return record.frameGeometry().left() + half;
        };
        // QRect::bottom() is top + height − 1, so bottom + 1 equal to the record window's top
        // means the two frames touch with no gap or overlap.
        QTRY_COMPARE(window.frameGeometry().bottom() + 1, record.frameGeometry().top());
        QCOMPARE(window.frameGeometry().left(), attachedLeft());
        // A second move checks that the window keeps following, not only snapping once when
        // attaching is switched on.
        record.move(100, 600);
        QTRY_COMPARE(window.frameGeometry().bottom() + 1, record.frameGeometry().top());
        QCOMPARE(window.frameGeometry().left(), attachedLeft());
        // Attaching is switched back off so the checked action does not carry into a later test
        // sharing the record window's menus.
        record.menus().adhere->setChecked(false);
    }

    void endToEndNumbers() {
        RangeWindow& window = fixture.open();
        fixture.fill("smallvalue", "1");
        fixture.fill("bigvalue", "10");
        fixture.fill("precisiont", "1");
        fixture.fill("randomcount", "3");
        QTest::mouseClick(window.randombotton(), Qt::LeftButton);
        // The job may finish before this line runs, so either a running generation or text already
        // in the result field counts as started.
        QVERIFY(fixture.record().generation().isRunning() ||
                !fixture.record().randomvalue()->wholeText().isEmpty());
        fixture.waitForJob();
        const QString result = fixture.record().randomvalue()->wholeText();
        const QStringList drawn = ValueList::values(result);
        QCOMPARE(drawn.size(), 3);
        for (const QString& value : drawn)
            QVERIFY(value.toInt() >= 1 && value.toInt() <= 10);
        // The record text must equal the shown result, and the mode tag "fwmode" identifies the
        // range window's output.
        QCOMPARE(fixture.record().recordText(), result);
        QCOMPARE(fixture.record().signalling().modeTag, QString("fwmode"));
        QVERIFY(window.isEnabled());
        QVERIFY(fixture.shell.dialogs().shown.isEmpty());
    }

    // The job's own checks reach the dialog service with their texts.
    void jobMessages_data() {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("precision");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("not a multiple of the precision")
            << "0.05"
            << "1"
            << "0.1"
            << "1"
            << "警告|最小值和最大值必须能被精确度整除！" << int(QMessageBox::Warning);
        // With repeats off, 1…3 at precision 1 gives only 3 distinct values against the 5 asked
        // for. These input checks pass, so generate() still starts the job, and the job reports
        // the shortage.
        QTest::newRow("availability")
            << "1"
            << "3"
            << "1"
            << "5"
            << "随机数生成出错|不允许重复情况下，可生成随机数数量小于生成的随机数总数，"
               "生成出错！\r可生成随机数数量：3\r生成的随机数总数：5"
            << int(QMessageBox::Critical);
    }
    void jobMessages() {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, precision);
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(int, icon);
        RangeWindow& window = fixture.open();
        // Pre-set record and result texts show that a failing job leaves the record text
        // untouched.
        fixture.record().setRecordText("kept");
        fixture.record().randomvalue()->setText("before");
        // Repeats must be off for the availability check in the second row to apply.
        window.findChild<QCheckBox*>("randomrepeat")->setChecked(false);
        fixture.fill("smallvalue", minimum);
        fixture.fill("bigvalue", maximum);
        fixture.fill("precisiont", precision);
        fixture.fill("randomcount", count);
        QVERIFY(window.generate());
        fixture.waitForJob();
        QCOMPARE(fixture.shell.dialogs().messages(), QStringList{message});
        QCOMPARE(int(fixture.shell.dialogs().shown.first().icon), icon);
        QCOMPARE(fixture.record().recordText(), QString("kept"));
        QVERIFY(window.isEnabled());
    }

    void advancedLinkFollowsThePage() {
        RangeWindow& window = fixture.open();
        auto* link = window.findChild<QLabel*>("randomhigh");
        QCOMPARE(link->text(), QString("高级"));
        QTest::mouseClick(link, Qt::LeftButton);
        fixture.setPage(1);
        QTest::mouseClick(link, Qt::LeftButton);
        fixture.setPage(0);
        QTest::mouseClick(link, Qt::LeftButton);
        // Each click reports the advanced context of the page showing: 1 for the number page, 4
        // for the character page, then 1 again after switching back.
        QCOMPARE(fixture.advancedShown, (QList<int>{1, 4, 1}));
    }

    // Only the active page goes to the job, with the advanced entry of its context.
    void requestOfTheActivePage() {
        RangeWindow& window = fixture.open();
        // Different RemoveContent values in contexts 1 and 4 show which entry each page's request
        // picks up.
        fixture.advanced.entry(1).RemoveContent = "3";
        fixture.advanced.entry(4).RemoveContent = "b";
        fixture.fill("smallvalue", "1");
        fixture.fill("bigvalue", "9");
        fixture.fill("precisiont", "0.5");
        fixture.fill("randomcount", "4");
        fixture.fill("smallchar", "a");
        fixture.fill("bigchar", "f");
        fixture.fill("charrandomcount", "2");
        window.findChild<QCheckBox*>("randomnewline")->setChecked(true);

        const GenerationRequest numbers = window.readRequest();
        QCOMPARE(numbers.modeTag, QString("fwmode"));
        QVERIFY(!numbers.characterSubMode);
        QCOMPARE(numbers.smallValue, QString("1"));
        QCOMPARE(numbers.bigValue, QString("9"));
        QCOMPARE(numbers.precision, QString("0.5"));
        QCOMPARE(numbers.count, QString("4"));
        // Fields of the inactive page stay empty in the request even though they were filled.
        QVERIFY(numbers.smallChar.isEmpty());
        // The two check boxes are shared by both pages. repeat starts checked and newline was
        // checked above.
        QVERIFY(numbers.allowRepeat && numbers.newlineRecord);
        QCOMPARE(numbers.advanced.RemoveContent, QString("3"));

        fixture.setPage(1);
        const GenerationRequest characters = window.readRequest();
        QVERIFY(characters.characterSubMode);
        QCOMPARE(characters.smallChar, QString("a"));
        QCOMPARE(characters.bigChar, QString("f"));
        QCOMPARE(characters.count, QString("2"));
        QVERIFY(characters.smallValue.isEmpty());
        QCOMPARE(characters.advanced.RemoveContent, QString("b"));
    }

    void picture() {
        // Pictures are saved only when the environment variable names a folder. Otherwise the test
        // is skipped.
        const QString folder = qEnvironmentVariable("ZORVANE_SHOTS");
        if (folder.isEmpty())
            QSKIP("set ZORVANE_SHOTS to a folder to save pictures of both pages");
        RangeWindow& window = fixture.open();
        window.grab().save(folder + "/fw_number.png");
        fixture.setPage(1);
        window.grab().save(folder + "/fw_character.png");
    }
};

QTEST_MAIN(TestFwMode)
#include "test_fw_mode.moc"
