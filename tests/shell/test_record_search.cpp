// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "ShellFixture.h"
#include "processing/gui/RecordEditor.h"
#include "processing/gui/RecordSearchCommands.h"
#include "processing/gui/SearchDialog.h"

// Each slot runs on a shared fixture; init and cleanup reset it so every test starts from a fresh
// window, with init also emptying the program folder.
class TestRecordSearch : public QObject {
    Q_OBJECT
    ShellFixture fixture;

    SearchDialog& dialog() { return fixture.window->search().dialog(); }
    // The dialog is opened through the search menu action before the text is set, so later clicks
    // act on a shown dialog; results are then read from the record box's selection.
    void find(const QString& text) {
        fixture.window->menus().search->trigger();
        dialog().searchinginfo()->setText(text);
        QTest::mouseClick(dialog().findButton(), Qt::LeftButton);
    }
    QString selected() { return fixture.window->randrecord()->selectedText(); }
    // Converted to int so it compares directly against the int positions used in the tests.
    int selectionStart() { return int(fixture.window->randrecord()->selectionStart()); }

private Q_SLOTS:
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    void dialogControls() {
        fixture.open();
        fixture.window->menus().search->trigger();
        QCOMPARE(dialog().windowTitle(), QString("查找随机数"));
        QVERIFY(dialog().isVisible());
        QVERIFY(dialog().searchingdown()->isChecked());
        QVERIFY(dialog().fromfront()->isChecked());
        QCOMPARE(dialog().searchinginfo()->accessibleName(), QString("查找随机数："));
        // Focus starts on the case-sensitivity check box, not on the text field.
        QCOMPARE(dialog().focusWidget(), static_cast<QWidget*>(dialog().xupperlower()));
        // The field shows its whole prompt, not just the end of it.
        QLineEdit* field = dialog().searchinginfo();
        QCOMPARE(field->text(), SearchDialog::prompt());
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect inner = field->style()
                                ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                                .marginsRemoved(field->textMargins());
        // The inner content width, less the frame and text margins, must exceed the prompt's
        // advance by four pixels (two per side), or the prompt would be clipped.
        QVERIFY2(inner.width() - 2 * 2 >= field->fontMetrics().horizontalAdvance(SearchDialog::prompt()),
                 qPrintable(QString::number(inner.width())));
        // Focusing the field clears its prompt; the space key is not taken.
        dialog().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog()));
        dialog().searchinginfo()->setFocus();
        // Typing "1 2" yields "12": the prompt was cleared on focus and the space never enters the
        // field.
        QTest::keyClicks(dialog().searchinginfo(), "1 2");
        QCOMPARE(dialog().searchinginfo()->text(), QString("12"));
    }

    // A line break separates items like two spaces; selections are positions in the record, where the
    // line break counts two.
    void findsTheWholeItemAcrossLines() {
        // In "12  1\r\n21  1  " the lone 1 sits at index 4; \r\n fills 5 and 6, "21" fills 7 and
        // 8, two spaces fill 9 and 10, so the last 1 is at 11.
        fixture.open().setRecordText("12  1\r\n21  1  ");
        find("1");
        QCOMPARE(selected(), QString("1"));
        QCOMPARE(selectionStart(), 4);
        fixture.window->menus().searchNext->trigger();  // F4: the last item, not the 1 inside 21
        QCOMPARE(selected(), QString("1"));
        QCOMPARE(selectionStart(), 11);
        fixture.window->menus().searchNext->trigger();  // F4: nothing after, wraps to the first find
        QCOMPARE(selectionStart(), 4);
        // Wrapping back to the first match raises no message.
        QVERIFY(fixture.dialogs().messages().isEmpty());
    }

    // A find far down a long record is scrolled into view.
    void findScrollsTheItemIntoView() {
        // The items are "0  1  … 19999  ", so the target is the very last item, far below the
        // first visible row.
        QString record;
        for (int i = 0; i < 20000; ++i)
            record += QString::number(i) + "  ";
        RecordWindow& window = fixture.open();
        window.setRecordText(record);
        find("19999");
        RecordEditor* box = window.randrecord();
        QCOMPARE(selected(), QString("19999"));
        const qsizetype row = box->model().rowOf(box->caret());
        QVERIFY(row > 0);
        QVERIFY(box->topRow() <= row);
        // topRow alone would not prove visibility; the caret's rectangle must also end inside the
        // viewport.
        QVERIFY(box->characterRect(box->caret()).bottom() <= box->viewport()->height());
    }

    // A huge record is searched on a worker; the find and the not-found message arrive as for a small one.
    void hugeRecordSearchedInTheBackground() {
        QString record;
        // One million 7-digit items plus two spaces each make 9,000,000 characters, and "\r\nend
        // " adds 7; the reserve covers them.
        record.reserve(9000001 + 12);
        for (int i = 0; i < 1000000; ++i)
            record += QString::number(1000000 + i) + "  ";
        record += "\r\nend  ";
        RecordWindow& window = fixture.open();
        window.setRecordText(record);
        // "END" matches "end" because case folding is on by default.
        find("END");
        // The search runs off the GUI thread, so the test polls isSearching for up to 30 seconds
        // before reading the result.
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.window->search().isSearching(), 30000);
        QCOMPARE(selected(), QString("end"));
        // "end  " is the last five characters, so its 'e' starts at size − 5.
        QCOMPARE(selectionStart(), int(record.size() - 5));
        find("x");
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.window->search().isSearching(), 30000);
        // The list holds only this message, so the successful find before it raised none.
        QCOMPARE(fixture.dialogs().messages(), QStringList{"信息|找不到随机数\"x\"！"});
    }

    void caseFoldingAndNotFound() {
        fixture.open().setRecordText("A  ");
        find("a");
        QCOMPARE(selected(), QString("A"));
        // With case sensitivity on, clicking find again reuses the "a" still in the field and now
        // misses "A".
        dialog().xupperlower()->setChecked(true);
        QTest::mouseClick(dialog().findButton(), Qt::LeftButton);
        QCOMPARE(fixture.dialogs().messages(), QStringList{"信息|找不到随机数\"a\"！"});
    }

    void emptyTextAlerts() {
        fixture.open().setRecordText("1  ");
        // Empty text gives a warning rather than the not-found information message.
        find("");
        QCOMPARE(fixture.dialogs().messages(), QStringList{"警告|查找的随机数不能为空！"});
    }

    void findNextBeforeAnySearch() {
        fixture.open().setRecordText("1  ");
        fixture.window->menus().searchNext->trigger();
        // With no earlier search the text is empty, and the not-found message shows empty quotes.
        QCOMPARE(fixture.dialogs().messages(), QStringList{"信息|找不到随机数\"\"！"});
    }

    void backwardFromTheBeginningFindsNothing() {
        fixture.open().setRecordText("1  1  ");
        fixture.window->menus().search->trigger();
        // The upward direction is set before find reopens the dialog through the menu, so the
        // choice survives; starting from the front, nothing lies before position 0.
        dialog().searchingup()->setChecked(true);
        find("1");
        QCOMPARE(fixture.dialogs().messages(), QStringList{"信息|找不到随机数\"1\"！"});
    }
};

QTEST_MAIN(TestRecordSearch)
#include "test_record_search.moc"
