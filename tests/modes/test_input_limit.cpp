// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include "widgets/InputLimit.h"

namespace {
QColor textColour(const QLineEdit& edit) {
    return edit.palette().color(QPalette::Text);
}
// Delivers a synthetic focus event straight to the edit, so the prompt's focus handling runs
// without showing a window or waiting for activation.
void focus(QLineEdit& edit, QEvent::Type type) {
    QFocusEvent event(type);
    QApplication::sendEvent(&edit, &event);
}
// The colour the prompt text is expected to have; real input is expected in black.
const QColor grey(128, 128, 128);
}  // namespace

class TestInputLimit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each key is typed into a real edit with the filter; `accepted` is the pure filter's verdict.
    void numberKeys_data() {
        // Each row types one key at `caret` into `before`: `after` is the edit's text afterwards
        // and `accepted` is what allowedNumberKey says about that key alone.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0 minus at start") << 0 << "12" << 0 << "-"
                                          << "-12" << true;
        QTest::newRow("0 minus at end") << 0 << "12" << 2 << "-"
                                        << "12-" << true;
        QTest::newRow("0 minus inside") << 0 << "12" << 1 << "-"
                                        << "1-2" << true;
        // A leading minus is already there, so a second one at the end is refused and the text
        // stays "-12".
        QTest::newRow("0 second minus after leading") << 0 << "-12" << 3 << "-"
                                                      << "-12" << false;
        // The refused minus is not the only effect: the minus already at index 2 of "12-3" is also
        // removed, giving "123".
        QTest::newRow("0 misplaced minus is removed") << 0 << "12-3" << 4 << "-"
                                                      << "123" << false;
        // Both minus signs of "-1-2" go, including the leading one, even though the typed one
        // would land at the start.
        QTest::newRow("0 two misplaced minus removed") << 0 << "-1-2" << 0 << "-"
                                                       << "12" << false;
        QTest::newRow("0 decimal point") << 0 << "15" << 1 << "."
                                         << "1.5" << true;
        QTest::newRow("0 second decimal point") << 0 << "1.5" << 3 << "."
                                                << "1.5" << false;
        QTest::newRow("0 digit") << 0 << "12" << 2 << "7"
                                 << "127" << true;
        QTest::newRow("0 letter") << 0 << "12" << 2 << "a"
                                  << "12" << false;
        QTest::newRow("0 space") << 0 << "12" << 2 << " "
                                 << "12" << false;
        QTest::newRow("0 backspace") << 0 << "12" << 2 << "\b"
                                     << "1" << true;
        // In mode 0 Enter is accepted but leaves the text as it was.
        QTest::newRow("0 enter") << 0 << "12" << 2 << "\r"
                                 << "12" << true;
        // Mode 1 takes digits and Backspace only; a minus, a point and even Enter are refused.
        QTest::newRow("1 digit") << 1 << "12" << 0 << "9"
                                 << "912" << true;
        QTest::newRow("1 backspace") << 1 << "12" << 1 << "\b"
                                     << "2" << true;
        QTest::newRow("1 minus") << 1 << "12" << 0 << "-"
                                 << "12" << false;
        QTest::newRow("1 decimal point") << 1 << "12" << 2 << "."
                                         << "12" << false;
        QTest::newRow("1 enter") << 1 << "12" << 2 << "\r"
                                 << "12" << false;
        // Mode 2 applies no number rule, so a letter gets through.
        QTest::newRow("other mode lets letters in") << 2 << "ab" << 2 << "c"
                                                    << "abc" << true;
    }
    void numberKeys() {
        QFETCH(int, mode);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, key);
        QFETCH(QString, after);
        QFETCH(bool, accepted);
        // Only the first character is used; "\b" and "\r" stand for Backspace and Return.
        const QChar typed = key.at(0);
        // A rejected key comes back as a null QChar; the third argument is the selection length, 0
        // here.
        QCOMPARE(!InputLimit::allowedNumberKey(before, caret, 0, typed, mode).isNull(), accepted);

        QLineEdit edit(before);
        InputLimit::installNumberFilter(&edit, mode);
        edit.setCursorPosition(caret);
        // Backspace and Return are sent as key codes, since keyClicks would send them as text.
        if (typed == u'\b')
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else if (typed == u'\r')
            QTest::keyClick(&edit, Qt::Key_Return);
        else
            QTest::keyClicks(&edit, key);
        // The text is checked as well as the verdict, because removing misplaced minus signs shows
        // only in the edit.
        QCOMPARE(edit.text(), after);
    }

    // A selected decimal point is replaced by the typed one, so the text keeps a single point.
    void selectionReplacedByKey() {
        // Caret 1 with length 1 selects the "." of "1.5", so the typed point replaces it; in "-5"
        // the selected leading minus is replaced the same way.
        QCOMPARE(InputLimit::allowedNumberKey("1.5", 1, 1, u'.', 0), QChar(u'.'));
        QCOMPARE(InputLimit::allowedNumberKey("-5", 0, 1, u'-', 0), QChar(u'-'));
    }

    void promptComesAndGoes() {
        QLineEdit edit;
        // On an empty edit the prompt becomes the text, drawn in grey, and isEmptyOrPrompt treats
        // it as no input.
        InputLimit::installPrompt(&edit, "请输入最小值");
        QCOMPARE(edit.text(), QString("请输入最小值"));
        QCOMPARE(textColour(edit), grey);
        QVERIFY(InputLimit::isEmptyOrPrompt(&edit, "请输入最小值"));

        // Focus in clears the prompt and turns the text black; focus out with nothing typed puts
        // the grey prompt back.
        focus(edit, QEvent::FocusIn);
        QCOMPARE(edit.text(), QString());
        QCOMPARE(textColour(edit), QColor(Qt::black));
        focus(edit, QEvent::FocusOut);
        QCOMPARE(edit.text(), QString("请输入最小值"));
        QCOMPARE(textColour(edit), grey);
    }

    void promptKeepsRealInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterLeaving");
        QTest::addColumn<bool>("emptyForChecks");
        QTest::addColumn<QString>("afterReturning");
        // Spaces are kept and count as input; typing the prompt's own text counts as empty and is
        // cleared again on returning.
        QTest::newRow("number") << "12"
                                << "12" << false << "12";
        QTest::newRow("spaces stay") << "  "
                                     << "  " << false << "  ";
        QTest::newRow("the prompt typed counts as empty") << "提示"
                                                          << "提示" << true << "";
    }
    void promptKeepsRealInput() {
        QFETCH(QString, typed);
        QFETCH(QString, afterLeaving);
        QFETCH(bool, emptyForChecks);
        QFETCH(QString, afterReturning);
        QLineEdit edit;
        InputLimit::installPrompt(&edit, "提示");
        focus(edit, QEvent::FocusIn);
        edit.setText(typed);
        focus(edit, QEvent::FocusOut);
        QCOMPARE(edit.text(), afterLeaving);
        QCOMPARE(InputLimit::isEmptyOrPrompt(&edit, "提示"), emptyForChecks);
        focus(edit, QEvent::FocusIn);
        QCOMPARE(edit.text(), afterReturning);
    }

    void realDefaultStartsBlack() {
        // A real starting text is kept in black; once cleared, leaving the edit shows the prompt.
        QLineEdit edit("2");
        InputLimit::installPrompt(&edit, "维数");
        QCOMPARE(edit.text(), QString("2"));
        QCOMPARE(textColour(edit), QColor(Qt::black));
        edit.clear();
        focus(edit, QEvent::FocusOut);
        QCOMPARE(edit.text(), QString("维数"));
    }

    // Tab and Shift+Tab move on from a filtered edit in both modes: the keyboard never gets stuck there.
    void tabLeavesFilteredEdits() {
        // Each filter mode gets its own window and pair of edits.
        for (const int mode : {0, 1}) {
            QWidget window;
            auto* first = new QLineEdit(&window);
            auto* second = new QLineEdit(&window);
            second->move(0, 40);
            InputLimit::installNumberFilter(first, mode);
            InputLimit::installNumberFilter(second, mode);
            window.show();
            window.activateWindow();
            // Tab traversal and key clicks need an active window, unlike the focus events sent
            // directly above.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            first->setFocus();
            QTest::keyClick(first, Qt::Key_Tab);
            QVERIFY2(second->hasFocus(), qPrintable(QString::number(mode)));
            QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(first->hasFocus());
        }
    }
};

QTEST_MAIN(TestInputLimit)
#include "test_input_limit.moc"
