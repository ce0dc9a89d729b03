// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "processing/gui/RecordEditor.h"

namespace {
// An editor in a window of its own, shown and focused.
struct Editor {
    // Tests RecordEditor, a multi-line text box for records in which a CR LF line break counts as
    // a single step for the caret and the editing keys. The Editor helper puts a box in its own
    // shown and focused 300 by 200 window so that key and mouse events reach it. KeyCounter
    // watches that window to see which keys the box passes on. The tests cover typing and erasing,
    // selection by keys and mouse, paging, clipboard and undo, large pastes run on a worker with
    // cancel, read-only mode, input methods, appends and chops at the end, sliced row indexing of
    // huge records and the accessibility interface.
    QWidget window;
    // Created as a child of window, so the window owns it and deletes it.
    RecordEditor* box;
    explicit Editor(const QString& text = {}) : box(new RecordEditor(&window)) {
        box->setAccessibleName(QStringLiteral("记录框"));
        // The box and the window share one size, so the box fills the window.
        box->setGeometry(0, 0, 300, 200);
        window.resize(300, 200);
        box->setText(text);
        window.show();
        // Makes the window active and gives the box focus, so key clicks are handled as a user's
        // typing would be.
        QApplication::setActiveWindow(&window);
        box->setFocus();
    }
    // Sends each character of typed as a separate key click.
    void keys(const QString& typed) { QTest::keyClicks(box, typed); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(box, key, modifiers);
    }
};

// Counts the key presses that reach the object it watches.
struct KeyCounter : QObject {
    int presses = 0;
    // Returns false so every event still reaches its target; only presses are counted, not
    // releases.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        return false;
    }
};

// Builds items 0 to items minus one, each followed by two spaces: longRecord(3) gives "0  1  2  ".
QString longRecord(int items) {
    QString text;
    for (int i = 0; i < items; ++i)
        text += QString::number(i) + "  ";
    return text;
}
}  // namespace

class TestRecordEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Typing, Enter and the erasing keys; a line break is CR LF and goes as one character.
    void editingKeys_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("typing") << "12  " << 4 << "3" << 0 << "12  3" << 5;
        // Enter at caret 1 in 12 gives 1, CR, LF, 2, with the caret at 3 after both break
        // characters.
        QTest::newRow("Enter inserts CR LF") << "12" << 1 << "" << int(Qt::Key_Return) << "1\r\n2" << 3;
        // Backspace from 3 removes CR and LF together and brings the caret back to 1.
        QTest::newRow("Backspace over a line break")
            << "1\r\n2" << 3 << "" << int(Qt::Key_Backspace) << "12" << 1;
        QTest::newRow("Delete before a line break")
            << "1\r\n2" << 1 << "" << int(Qt::Key_Delete) << "12" << 1;
        // Erasing past either end of the text changes nothing.
        QTest::newRow("Backspace at the start") << "1" << 0 << "" << int(Qt::Key_Backspace) << "1" << 0;
        QTest::newRow("Delete at the end") << "1" << 1 << "" << int(Qt::Key_Delete) << "1" << 1;
        // The emoji takes two UTF-16 units at positions 1 and 2, so Backspace from 3 removes both
        // and lands at 1.
        QTest::newRow("Backspace over a surrogate pair")
            << "a\U0001F600" << 3 << "" << int(Qt::Key_Backspace) << "a" << 1;
        // insertText with two Chinese characters moves the caret forward by two.
        QTest::newRow("Chinese text") << "" << 0 << "红黄" << 0 << "红黄" << 2;
    }
    void editingKeys() {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, result);
        QFETCH(int, caretAfter);
        Editor editor(start);
        editor.box->setCaret(caret);
        // Typed text goes in through insertText rather than key clicks, and a key of 0 means no
        // key is sent.
        if (!typed.isEmpty())
            editor.box->insertText(typed);
        if (key != 0)
            editor.key(Qt::Key(key));
        QCOMPARE(editor.box->text(), result);
        QCOMPARE(editor.box->caret(), qsizetype(caretAfter));
    }

    void selectionKeysAndMouse() {
        // Positions: 12 is at 0-1, spaces at 2-3, 345 at 4-6, CR LF at 7-8, and 67 starts at 9.
        Editor editor("12  345\r\n67  ");
        editor.box->setCaret(4);
        editor.key(Qt::Key_Right, Qt::ShiftModifier);
        editor.key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(editor.box->selectedText(), QString("34"));
        editor.key(Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(editor.box->selectedText(), QString("345"));
        editor.key(Qt::Key_Right);  // collapses to the selection's end
        QVERIFY(!editor.box->hasSelection());
        QCOMPARE(editor.box->caret(), qsizetype(7));
        // Position 7 is the CR, so one Right step skips both break characters and lands at 9.
        editor.key(Qt::Key_Right);  // over CR LF
        QCOMPARE(editor.box->caret(), qsizetype(9));
        // At 9 the caret is already at the start of the second row, so Shift+Home selects nothing.
        editor.key(Qt::Key_Home, Qt::ShiftModifier);
        QVERIFY(!editor.box->hasSelection());
        // Up from the second row moves the caret into row 0.
        editor.key(Qt::Key_Up);
        QCOMPARE(editor.box->model().rowOf(editor.box->caret()), qsizetype(0));
        editor.key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor.box->selectionEnd(), editor.box->text().size());
        editor.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(editor.box->selectedText(), editor.box->text());

        // A double click selects the item under the mouse; a click places the caret.
        const QRect three = editor.box->characterRect(5);
        QTest::mouseDClick(editor.box->viewport(), Qt::LeftButton, {}, three.center());
        QCOMPARE(editor.box->selectedText(), QString("345"));
        // Clicking the top-left of character 1 places the caret before it, at 1.
        QTest::mouseClick(editor.box->viewport(), Qt::LeftButton, {}, editor.box->characterRect(1).topLeft());
        QCOMPARE(editor.box->caret(), qsizetype(1));
        QVERIFY(!editor.box->hasSelection());
    }

    void pageKeysMoveThroughALongRecord() {
        // Five thousand items give enough rows for a page step to move more than three rows.
        Editor editor(longRecord(5000));
        editor.key(Qt::Key_PageDown);
        const qsizetype afterOnePage = editor.box->model().rowOf(editor.box->caret());
        QVERIFY(afterOnePage > 3);
        editor.key(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(editor.box->caret(), editor.box->text().size());
        // Ctrl+End also scrolls the view to the bottom.
        QCOMPARE(editor.box->verticalScrollBar()->value(), editor.box->verticalScrollBar()->maximum());
        editor.key(Qt::Key_PageUp);
        // Page Up leaves the caret more than three rows above the last row.
        QVERIFY(editor.box->model().rowOf(editor.box->caret()) < editor.box->model().rowCount() - 3);
        editor.key(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(editor.box->caret(), qsizetype(0));
        QCOMPARE(editor.box->verticalScrollBar()->value(), 0);
    }

    void clipboardAndUndo() {
        Editor editor("12  34  ");
        // Selects 34 and its two trailing spaces, positions 4 to 8.
        editor.box->setSelection(4, 8);
        editor.box->cut();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("34  "));
        QCOMPARE(editor.box->text(), QString("12  "));
        QGuiApplication::clipboard()->setText("5\n6");
        editor.box->paste();  // a lone LF becomes CR LF
        QCOMPARE(editor.box->text(), QString("12  5\r\n6"));
        editor.keys("78");
        editor.box->setText("new");  // one step, however big
        // Ctrl+Z undoes the setText and brings back the text typed before it.
        editor.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.box->text(), QString("12  5\r\n678"));
        editor.box->undo();  // typing undoes as one step
        QCOMPARE(editor.box->text(), QString("12  5\r\n6"));
        editor.box->undo();
        QCOMPARE(editor.box->text(), QString("12  "));
        editor.box->undo();
        QCOMPARE(editor.box->text(), QString("12  34  "));
        // Undoing the cut restores the selection it removed as well as the text.
        QCOMPARE(editor.box->selectedText(), QString("34  "));
        // Appends and chops from placing results are steps too.
        editor.box->append("9  ");
        // The append and the chop are undone one at a time, so two undos return to the text before
        // the append.
        editor.box->chop(1);
        editor.box->undo();
        editor.box->undo();
        QCOMPARE(editor.box->text(), QString("12  34  "));
    }

    // A paste of millions of characters is converted on a worker: the box takes no edits until it lands
    // where the selection is; cancelled from its wait panel, it leaves the record as it was.
    void bigPasteLandsOrIsCancelled() {
        // 300000 lines of eight characters, 2.4 million characters in all, which the box pastes on
        // its worker.
        const QString lines = QStringLiteral("1234567\n").repeated(300000);
        QString expected = lines;
        // The expected text has each LF replaced by CR LF, as the paste does.
        expected.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        QGuiApplication::clipboard()->setText(lines);

        Editor editor("12  34  ");
        editor.box->setSelection(4, 8);
        // Ctrl+V replaces the selected 34 and its spaces, so only 12 and two spaces remain before
        // the pasted text.
        editor.key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(editor.box->isPasting());
        editor.keys("9");  // no edit while the paste is under way
        QTRY_VERIFY(!editor.box->isPasting());
        QCOMPARE(editor.box->text(), QStringLiteral("12  ") + expected);
        // The caret ends after the pasted text, which is the end of the model here.
        QCOMPARE(editor.box->caret(), editor.box->model().size());
        // The whole paste is undone in a single step.
        editor.box->undo();
        QCOMPARE(editor.box->text(), QString("12  34  "));

        // Cancelled through the panel's button, when the conversion is still running once it shows (tens
        // of megabytes take longer than the panel's delay on all but the fastest machines).
        const QString huge = QStringLiteral("1\n").repeated(40000000);
        QGuiApplication::clipboard()->setText(huge);
        Editor other("5  ");
        other.box->moveCaretToEnd();
        other.box->paste();
        QVERIFY(other.box->isPasting());
        auto* cancel = other.box->findChild<QPushButton*>(QStringLiteral("pastewaitcancel"));
        // The panel may not exist yet, so waits until it appears or until the paste has already
        // finished.
        if (cancel == nullptr) {
            QTRY_VERIFY(other.box->findChild<QPushButton*>(QStringLiteral("pastewaitcancel")) != nullptr ||
                        !other.box->isPasting());
            cancel = other.box->findChild<QPushButton*>(QStringLiteral("pastewaitcancel"));
        }
        // If the paste finished first, the button check is skipped and the test goes on to Escape.
        if (cancel != nullptr && other.box->isPasting()) {
            QVERIFY(cancel->isVisible());
            QCOMPARE(cancel->text(), QString("取消"));
            cancel->click();
            // Clicking ends the paste at once; the short wait lets anything still queued from the
            // worker arrive, so that any change to the text would show.
            QVERIFY(!other.box->isPasting());
            QTest::qWait(50);
            QCOMPARE(other.box->text(), QString("5  "));
        }
        // Escape cancels too, before the panel shows.
        other.box->paste();
        QVERIFY(other.box->isPasting());
        // Sent straight after paste starts, with no turn of the event loop in between.
        QTest::keyClick(other.box, Qt::Key_Escape);
        QVERIFY(!other.box->isPasting());
        QTest::qWait(50);
        QCOMPARE(other.box->text(), QString("5  "));
    }

    void readOnlyKeepsTheText() {
        Editor editor("12  ");
        // Typing, Backspace, paste and del all leave a read-only text unchanged, while select-all
        // still works.
        editor.box->setReadOnly(true);
        editor.keys("3");
        editor.key(Qt::Key_Backspace);
        editor.box->paste();
        editor.box->del();
        QCOMPARE(editor.box->text(), QString("12  "));
        editor.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(editor.box->selectedText(), QString("12  "));
    }

    // The keys the box takes stop there; any other key goes on to the window around it.
    void untakenKeysReachTheWindow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("reachesWindow");
        QTest::addColumn<QString>("result");
        // A digit stays in an editable box, but a read-only box passes it on to the window.
        QTest::newRow("typing") << int(Qt::Key_3) << 0 << false << false << "123";
        QTest::newRow("typing, read-only") << int(Qt::Key_3) << 0 << true << true << "12";
        // Alt and Ctrl combinations the box does not use go on to the window, as F5 does.
        QTest::newRow("Alt with a digit") << int(Qt::Key_3) << int(Qt::AltModifier) << false << true << "12";
        QTest::newRow("Ctrl with a letter of no command")
            << int(Qt::Key_Q) << int(Qt::ControlModifier) << false << true << "12";
        QTest::newRow("F5") << int(Qt::Key_F5) << 0 << false << true << "12";
        // Editing and caret keys stay in a read-only box even though they change nothing.
        QTest::newRow("Backspace, read-only") << int(Qt::Key_Backspace) << 0 << true << false << "12";
        QTest::newRow("Enter, read-only") << int(Qt::Key_Return) << 0 << true << false << "12";
        QTest::newRow("Left, read-only") << int(Qt::Key_Left) << 0 << true << false << "12";
    }
    void untakenKeysReachTheWindow() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, readOnly);
        QFETCH(bool, reachesWindow);
        QFETCH(QString, result);
        Editor editor("12");
        editor.box->setCaret(2);
        editor.box->setReadOnly(readOnly);
        KeyCounter window;
        // The filter on the window sees the key presses that the box passes on to its parent.
        editor.window.installEventFilter(&window);
        editor.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Only whether a press arrived is compared, not how many arrived.
        QCOMPARE(window.presses > 0, reachesWindow);
        QCOMPARE(editor.box->text(), result);
    }

    void inputMethodCommits() {
        Editor editor("1");
        editor.box->setCaret(1);
        // An event with an empty preedit and a commit string inserts the committed text at the
        // caret.
        QInputMethodEvent event(QString(), {});
        event.setCommitString("汉字");
        QApplication::sendEvent(editor.box, &event);
        QCOMPARE(editor.box->text(), QString("1汉字"));
        // The position reported through the input-method query counts the committed characters: 1
        // plus 2 gives 3.
        QCOMPARE(static_cast<QWidget*>(editor.box)->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
    }

    // Appending and chopping at the end leave a caret and a selection elsewhere where they are.
    void appendAndChopKeepTheCaret() {
        Editor editor("12  34  ");
        // The selection 0 to 2 is 12 at the start, away from the end where the edits happen.
        editor.box->setSelection(0, 2);
        editor.box->append("56  ");
        // chop(2) removes the two spaces just appended after 56.
        editor.box->chop(2);
        QCOMPARE(editor.box->text(), QString("12  34  56"));
        QCOMPARE(editor.box->selectedText(), QString("12"));
        editor.box->moveCaretToEnd();
        // With the caret at the end, a chop pulls the caret back to the new end.
        editor.box->chop(4);
        QCOMPARE(editor.box->caret(), editor.box->text().size());
    }

    // A huge record is indexed in slices after it is placed; once done every row is known and the
    // end can be shown.
    void hugeRecordIsIndexedInSlices() {
        Editor editor;
        // 400000 items come to about 3.1 million characters, enough that indexing is not complete
        // right after the text is placed.
        const QString record = longRecord(400000);
        editor.box->setText(record);
        QVERIFY(!editor.box->model().indexComplete());
        QVERIFY(editor.box->text().isSharedWith(record));  // kept once, not copied
        // Clearing first checks the same sharing when a result is appended to an empty record.
        editor.box->clear();
        editor.box->append(record);  // a result placed into an empty record too
        QVERIFY(editor.box->text().isSharedWith(record));
        QVERIFY(!editor.box->model().indexComplete());
        // Asked for before indexing is done; the view reaches the bottom once the slices finish.
        editor.box->moveCaretToEnd();
        QTRY_VERIFY_WITH_TIMEOUT(editor.box->model().indexComplete(), 20000);
        QTRY_COMPARE(editor.box->verticalScrollBar()->value(), editor.box->verticalScrollBar()->maximum());
        const qsizetype lastRow = editor.box->model().rowCount() - 1;
        QCOMPARE(editor.box->model().rowOf(editor.box->caret()), lastRow);
        // Narrower: the rows are indexed again, and the row in view stays in view.
        editor.box->verticalScrollBar()->setValue(int(lastRow / 2));
        const qsizetype topPosition = editor.box->model().rowStart(lastRow / 2);
        // A narrower box wraps the text into more rows, so indexing starts over.
        editor.box->resize(200, 200);
        QTRY_VERIFY_WITH_TIMEOUT(editor.box->model().indexComplete(), 20000);
        QTRY_COMPARE(editor.box->topRow(), editor.box->model().rowOf(topPosition));
        // More rows after narrowing show that the text was wrapped again.
        QVERIFY(editor.box->model().rowCount() > lastRow);
    }

    void accessibleText() {
        Editor editor("12  345\r\n67  ");
        // The selection 4 to 7 covers 345, with the caret at its end, 7.
        editor.box->setSelection(4, 7);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor.box);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), QString("记录框"));
        QCOMPARE(accessible->text(QAccessible::Value), editor.box->text());
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().multiLine);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), int(editor.box->text().size()));
        QCOMPARE(text->cursorPosition(), 7);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 4);
        QCOMPARE(end, 7);
        // text(9, 11) reads 67, the start of the second line after the CR LF at 7-8.
        QCOMPARE(text->text(9, 11), QString("67"));
        QCOMPARE(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end), QString("345"));
        // The line around offset 10 is 67 and its two spaces, starting at 9.
        QCOMPARE(text->textAtOffset(10, QAccessible::LineBoundary, &start, &end), QString("67  "));
        QCOMPARE(start, 9);
        // The line before offset 10 includes its CR LF.
        QCOMPARE(text->textBeforeOffset(10, QAccessible::LineBoundary, &start, &end), QString("12  345\r\n"));
        text->setSelection(0, 0, 2);
        QCOMPARE(editor.box->selectedText(), QString("12"));
        // Setting the cursor position through the interface also drops the selection.
        text->setCursorPosition(9);
        QCOMPARE(editor.box->caret(), qsizetype(9));
        QVERIFY(!editor.box->hasSelection());
        // A screen point maps back through the viewport, so the centre of character 10 gives
        // offset 10.
        QCOMPARE(
            text->offsetAtPoint(editor.box->viewport()->mapToGlobal(editor.box->characterRect(10).center())),
            10);
    }
};

// Runs every private slot of TestRecordEditor as a test within one QApplication.
QTEST_MAIN(TestRecordEditor)
#include "test_record_editor.moc"
