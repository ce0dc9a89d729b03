// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "ShellFixture.h"
#include "common/RandomSource.h"
#include "processing/gui/FilterDialog.h"
#include "processing/gui/Md5Dialog.h"
#include "processing/gui/NewLineDialog.h"
#include "processing/gui/ProcessingDriver.h"
#include "processing/gui/RecordEditor.h"
#include "processing/gui/RecordProcessing.h"
#include "processing/gui/ReplaceDialog.h"
#include "services/GenerationDriver.h"
#include "services/JobSignalling.h"
#include "services/WaitPages.h"

namespace {
// Looks up a child by object name. A missing child logs a warning and returns null, and the caller
// decides what to check.
template <typename T>
T* child(QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        qWarning("no child %s", name);
    return found;
}

// Finds a push button by object name and clicks it; a missing button marks the test failed at the
// QVERIFY.
void click(QWidget* dialog, const char* button) {
    QPushButton* target = child<QPushButton>(dialog, button);
    QVERIFY(target != nullptr);
    target->click();
}
}  // namespace

// The record window's record and data commands: dialogs, prompts, key filters, tabs, the jobs with
// their wait page, and the record placed back.
class TestRecordProcessing : public QObject {
    Q_OBJECT
    ShellFixture fixture;

    RecordWindow& openWith(const QString& record) {
        RecordWindow& window = fixture.open();
        window.setRecordText(record);
        return window;
    }
    void waitForJob(RecordWindow& window) {
        // jobTag is cleared when a job ends, so an empty tag means the worker is done and the
        // record has been placed back. 60 seconds covers the largest jobs here.
        QTRY_VERIFY_WITH_TIMEOUT(window.signalling().jobTag.isEmpty(), 60000);
    }
    // Offscreen windows get no focus events unless their window is the active one.
    static void focusInto(QWidget* widget) {
        QApplication::setActiveWindow(widget->window());
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
    }
    // Every finished job must leave the caret after the last character, with no selection.
    static void verifyCaretAtEnd(const RecordWindow& window) {
        const RecordEditor* box = window.randrecord();
        QVERIFY(!box->hasSelection());
        QCOMPARE(box->caret(), box->text().size());
    }

private Q_SLOTS:
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    // Only the window is reset here; init resets the whole fixture.
    void cleanup() { fixture.window.reset(); }

    void delRepeatFromTheMenu() {
        RecordWindow& window = openWith(QStringLiteral("1  2  \r\n1  3  "));
        window.menus().delRepeat->trigger();
        // The tag is set and the random tab is disabled while the job runs, so both are checked
        // before waiting.
        QCOMPARE(window.signalling().recordOperationTag, QStringLiteral("delrepeat"));
        QVERIFY(!window.randomtab()->isEnabled());
        waitForJob(window);
        // The second 1 is dropped, and the line break goes as well: "1  2  \r\n1  3  " becomes "1
        // 2  3  ".
        QCOMPARE(window.recordText(), QStringLiteral("1  2  3  "));
        verifyCaretAtEnd(window);
        QVERIFY(window.randomtab()->isEnabled());
        // This command shows no dialog or message.
        QVERIFY(fixture.dialogs().shown.isEmpty());
    }

    void delNewlineFromTheMenu() {
        RecordWindow& window = openWith(QStringLiteral("1  2  \r\n3  "));
        window.menus().delNewline->trigger();
        waitForJob(window);
        QCOMPARE(window.recordText(), QStringLiteral("1  2  3  "));
    }

    void newLineSettings_data() {
        QTest::addColumn<QByteArray>("file");  // empty: no file
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("autoNewline");
        // newline.dat is read when the window starts: the first number is the auto switch and the
        // second is the count. "1 3" gives 3 with auto on, and "0 007" gives 7 with auto off. A
        // zero count or unparsable text falls back to 1 with auto off.
        QTest::newRow("missing") << QByteArray() << "1" << false;
        QTest::newRow("malformed") << QByteArray("yes please\r\n") << "1" << false;
        QTest::newRow("zero count") << QByteArray("1 0\r\n") << "1" << false;
        QTest::newRow("auto, three") << QByteArray("1 3\r\n") << "3" << true;
        QTest::newRow("off, leading zeros") << QByteArray("0 007") << "7" << false;
    }
    void newLineSettings() {
        QFETCH(QByteArray, file);
        QFETCH(QString, field);
        QFETCH(bool, autoNewline);
        if (!file.isEmpty())
            ShellFixture::writeFile(QStringLiteral("newline.dat"), file);
        RecordWindow& window = fixture.open();
        NewLineDialog& dialog = window.processing().newLineDialog();
        QCOMPARE(dialog.linerecord()->text(), field);
        QCOMPARE(dialog.lineauto()->isChecked(), autoNewline);
        // newLineUse follows the check box, so generation knows whether to batch.
        QCOMPARE(window.generation().newLineUse, autoNewline);
    }

    void batchNewlineDialog() {
        RecordWindow& window = openWith(QStringLiteral("1  2  3  4  5  "));
        window.menus().batchNewline->trigger();
        NewLineDialog& dialog = window.processing().newLineDialog();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("随机数批量换行"));
        QLineEdit* field = dialog.linerecord();
        // An offscreen window may have no focus at all, so either the field has it or no widget
        // does.
        QTRY_VERIFY(field->hasFocus() || !QApplication::focusWidget());

        // Only digits and backspace get in.
        field->clear();
        // Of "a0 -.x" only the digit 0 gets in. A count of 0 is refused with a warning, the dialog
        // stays open and no job starts.
        QTest::keyClicks(field, QStringLiteral("a0 -.x"));
        QCOMPARE(field->text(), QStringLiteral("0"));
        click(&dialog, "linebutton");
        QCOMPARE(fixture.dialogs().messages(), QStringList{"警告|隔行的随机数记录数量不能为空或为0！"});
        QVERIFY(dialog.isVisible());
        QVERIFY(window.signalling().jobTag.isEmpty());

        field->setText(QStringLiteral("2"));
        dialog.lineauto()->setChecked(true);
        // A count of 2 on five items gives lines of 2, 2 and 1. The dialog closes and newline.dat
        // is written as "1 2" plus CR LF, with the auto flag first.
        click(&dialog, "linebutton");
        QVERIFY(!dialog.isVisible());
        waitForJob(window);
        QCOMPARE(window.recordText(), QStringLiteral("1  2  \r\n3  4  \r\n5  "));
        verifyCaretAtEnd(window);
        QCOMPARE(ShellFixture::readFile(QStringLiteral("newline.dat")), QByteArray("1 2\r\n"));
        QVERIFY(window.generation().newLineUse);

        // Closing puts the saved count back.
        dialog.showDialog();
        field->setText(QStringLiteral("9"));
        // Closing without the button throws away the typed 9.
        dialog.close();
        QCOMPARE(field->text(), QStringLiteral("2"));
    }

    // With the auto switch on, every generation is followed by the batch newline with the saved count.
    void automaticBatchNewline() {
        // The saved settings turn auto on with count 2 before the window opens.
        ShellFixture::writeFile(QStringLiteral("newline.dat"), "1 2\r\n");
        RecordWindow& window = fixture.open();
        GenerationRequest request;
        request.modeTag = QStringLiteral("fwmode");
        request.smallValue = QStringLiteral("7");
        request.bigValue = QStringLiteral("7");
        request.precision = QStringLiteral("1");
        request.count = QStringLiteral("5");
        FixedRequestClient client(request);
        // Minimum and maximum of 7 with count 5 give five 7s. The batch newline after generation
        // must group them two to a line, with the last one alone.
        QVERIFY(window.generation().start(client, ChaChaRandom::fromSeedText("auto")));
        QTRY_COMPARE_WITH_TIMEOUT(window.recordText(), QStringLiteral("7  7  \r\n7  7  \r\n7  "), 20000);
        waitForJob(window);
    }

    void md5Dialog() {
        RecordWindow& window = openWith(QStringLiteral("abc  \r\nabc"));
        window.menus().md5->trigger();
        Md5Dialog& dialog = window.processing().md5Dialog();
        QVERIFY(dialog.isVisible());
        // md5num16 and md5ul1 are the defaults; clicking md5ul2 switches the second group. Each
        // item, including the trailing one with no spaces after it, becomes 16 upper-case hex
        // digits plus two spaces, and the line break is kept.
        QVERIFY(child<QRadioButton>(&dialog, "md5num16")->isChecked());
        QVERIFY(child<QRadioButton>(&dialog, "md5ul1")->isChecked());
        child<QRadioButton>(&dialog, "md5ul2")->click();
        click(&dialog, "convertbutton");
        QVERIFY(!dialog.isVisible());
        waitForJob(window);
        QCOMPARE(window.recordText(), QStringLiteral("3CD24FB0D6963F7D  \r\n3CD24FB0D6963F7D  "));
    }

    void replaceDialog() {
        RecordWindow& window = openWith(QStringLiteral("1  2  3  2  "));
        window.menus().replace->trigger();
        ReplaceDialog& dialog = window.processing().replaceDialog();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("替换随机数"));
        auto* condition = child<QLineEdit>(&dialog, "replacinginfo");
        auto* to = child<QLineEdit>(&dialog, "replaceto");
        // The field starts with a prompt text instead of being empty.
        QCOMPARE(condition->text(), QStringLiteral("在这里输入要替换的随机数"));

        // The prompt reads as empty.
        click(&dialog, "replaceonebutton");
        QCOMPARE(fixture.dialogs().messages().value(0), QStringLiteral("警告|替换内容不能为空！"));

        // "指定随机数" takes no space.
        focusInto(condition);
        // Taking focus clears the prompt.
        QCOMPARE(condition->text(), QString());
        QTest::keyClicks(condition, QStringLiteral("2 "));
        // The space typed after 2 is refused.
        QCOMPARE(condition->text(), QStringLiteral("2"));
        to->setText(QStringLiteral("9"));
        click(&dialog, "replaceonebutton");
        waitForJob(window);
        // replaceonebutton replaces only the first 2; the later 2 stays.
        QCOMPARE(window.recordText(), QStringLiteral("1  9  3  2  "));
        verifyCaretAtEnd(window);
    }

    void replaceRangeKeysAndRefusal() {
        RecordWindow& window = openWith(QStringLiteral("1  2  "));
        window.menus().replace->trigger();
        ReplaceDialog& dialog = window.processing().replaceDialog();
        child<QRadioButton>(&dialog, "replaceform2")->click();
        auto* condition = child<QLineEdit>(&dialog, "replacinginfo");
        QCOMPARE(condition->text(), QStringLiteral("在这里输入要替换随机数的范围，最小值和最大值用空格隔开"));
        focusInto(condition);
        // The letter is dropped and so is the second space, so "5a 2 3" ends up as "5 23".
        QTest::keyClicks(condition, QStringLiteral("5a 2 3"));
        QCOMPARE(condition->text(), QStringLiteral("5 23"));
        condition->setText(QStringLiteral("5 2"));
        // The reversed range 5 2 still starts a job. The warning arrives when the job ends, and
        // the record and the tab are restored.
        click(&dialog, "replaceallbutton");
        QCOMPARE(window.signalling().dataOperationTag, QStringLiteral("replaceall"));
        waitForJob(window);
        QCOMPARE(fixture.dialogs().messages(), QStringList{"警告|替换内容的最小值不可大于最大值！"});
        QCOMPARE(window.recordText(), QStringLiteral("1  2  "));
        QVERIFY(window.randomtab()->isEnabled());

        // Leaving the field empty brings the prompt back.
        child<QRadioButton>(&dialog, "replaceform3")->click();
        focusInto(condition);
        QCOMPARE(condition->text(), QString());
        // With the condition left empty, moving focus to the target field writes the enumeration
        // prompt back.
        focusInto(child<QLineEdit>(&dialog, "replaceto"));
        QCOMPARE(condition->text(),
                 QStringLiteral("在这里输入要替换随机数的列举集合，各随机数之间用空格隔开"));
    }

    void filterTabsRenameTheDialog_data() {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("word");
        QTest::newRow("筛选") << false << "筛选";
        QTest::newRow("筛除") << true << "筛除";
    }
    void filterTabsRenameTheDialog() {
        QFETCH(bool, remove);
        QFETCH(QString, word);
        RecordWindow& window = fixture.open();
        (remove ? window.menus().delFilter : window.menus().filter)->trigger();
        FilterDialog& dialog = window.processing().filterDialog();
        QVERIFY(dialog.isVisible());
        auto* tabs = child<QTabBar>(&dialog, "filtertab");
        // The remove command opens the dialog on tab 1, the filter command on tab 0.
        QCOMPARE(tabs->currentIndex(), remove ? 1 : 0);
        QCOMPARE(dialog.windowTitle(), word + "随机数");
        QCOMPARE(child<QPushButton>(&dialog, "filterbutton")->text(), word);
        // The lambda returns the label whose text is the word followed by the condition suffix, or
        // null. findChildren never holds null, so a missing label fails the check.
        QVERIFY(dialog.findChildren<QLabel*>().contains([&] {
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->text() == word + "条件：")
                    return label;
            }
            return static_cast<QLabel*>(nullptr);
        }()));
        // The other tab renames all three.
        tabs->setCurrentIndex(remove ? 0 : 1);
        const QString other = remove ? QStringLiteral("筛选") : QStringLiteral("筛除");
        QCOMPARE(dialog.windowTitle(), other + "随机数");
        QCOMPARE(child<QPushButton>(&dialog, "filterbutton")->text(), other);
    }

    void filterPromptsKeysAndJob() {
        RecordWindow& window = openWith(QStringLiteral("5  10  15  25  "));
        window.menus().delFilter->trigger();
        FilterDialog& dialog = window.processing().filterDialog();
        auto* way = child<QComboBox>(&dialog, "filterway");
        auto* condition = child<QLineEdit>(&dialog, "filterinfo");
        QVERIFY(!way->isEditable());
        // There are seven fixed ways, not editable, and the range way is selected first.
        QCOMPARE(way->count(), 7);
        QCOMPARE(way->currentText(), QStringLiteral("介于"));
        QCOMPARE(condition->text(),
                 QStringLiteral("在这里输入筛选随机数的范围，最小值与最大值之间用空格隔开"));
        // The prompt counts as empty, so filtering is refused with a warning.
        click(&dialog, "filterbutton");
        QCOMPARE(fixture.dialogs().messages().value(0), QStringLiteral("警告|筛选条件不能为空！"));

        way->setCurrentIndex(2);  // 大于
        QCOMPARE(condition->text(), QStringLiteral("在这里输入大于筛选随机数的数"));
        focusInto(condition);
        // The space and the letter are dropped, giving 10. The remove command then drops items
        // greater than 10, so 15 and 25 go and "5  10  " is left.
        QTest::keyClicks(condition, QStringLiteral("1 x0"));
        QCOMPARE(condition->text(), QStringLiteral("10"));
        click(&dialog, "filterbutton");
        QCOMPARE(window.signalling().dataOperationTag, QStringLiteral("delfilter"));
        waitForJob(window);
        QCOMPARE(window.recordText(), QStringLiteral("5  10  "));
        verifyCaretAtEnd(window);
    }

    // The processing wait page carries the operation's texts; its cancel abandons the job and keeps the
    // record.
    void waitPageAndCancel() {
        QString record;
        // i % 1000 repeats each value 200 times, giving a job long enough to still be running when
        // the second start and the cancel below happen.
        for (int i = 0; i < 200000; ++i)
            record += QString::number(i % 1000) + QStringLiteral("  ");
        RecordWindow& window = openWith(record);
        // With Dealing set, processing jobs show the wait page, as the next checks require.
        window.signalling().waitPages.Dealing = true;
        QVERIFY(window.processing().driver().delRepeat());
        TFDealLoad& page = window.signalling().dealingPage();
        QVERIFY(page.isVisible());
        QCOMPARE(page.windowTitle(), QStringLiteral("正在删除重复项"));
        QCOMPARE(page.text(), QStringLiteral("正在删除随机数记录中的重复项，请稍后……"));
        // A second start while the job runs is ignored.
        QVERIFY(!window.processing().driver().delNewline());
        window.signalling().dealingCancel();
        QCOMPARE(fixture.dialogs().messages(), QStringList{"生成取消|删除重复项已取消！"});
        QVERIFY(!page.isVisible());
        QVERIFY(window.randomtab()->isEnabled());
        // The wait gives the abandoned worker time to return a late result; the record must still
        // equal the original.
        QTest::qWait(300);
        QCOMPARE(window.recordText(), record);
    }

    // The time-out of a data job: its message, the windows enabled again, the record kept.
    void timeoutOfADataJob() {
        RecordWindow& window = openWith(QStringLiteral("1  2  "));
        QVERIFY(window.processing().driver().filter(DataCondition::FilterKind::Equal, QStringLiteral("1"),
                                                    false));
        // Calling the timer's slot directly acts as the time-out without waiting for it.
        window.signalling().timepassingTimer();
        QCOMPARE(fixture.dialogs().messages(), QStringList{"处理超时|随机数筛选超时！"});
        // The wait gives a late result time to arrive; none may be placed.
        QTest::qWait(200);
        QCOMPARE(window.recordText(), QStringLiteral("1  2  "));
        QVERIFY(window.signalling().jobTag.isEmpty());
    }

    // A million items de-duplicated and placed back, with the wait page showing; the longest pause of
    // the event loop meanwhile is printed (a figure, not a check).
    void millionItemsEndToEnd() {
        QString record;
        for (int i = 0; i < 1'000'000; ++i)
            record += QString::number((qint64(i) * 7919) % 900'000) + QStringLiteral("  ");
        RecordWindow& window = openWith(record);
        window.signalling().waitPages.Dealing = true;
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer tick;
        tick.setInterval(10);
        // Each tick measures the gap since the previous one; a gap far above 10 ms means the event
        // loop was blocked.
        connect(&tick, &QTimer::timeout, this, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        tick.start();
        window.menus().delRepeat->trigger();
        QVERIFY(window.signalling().dealingPage().isVisible());
        waitForJob(window);
        tick.stop();
        qInfo("1,000,000 items: job and placement %lld ms, longest event-loop pause %lld ms", clock.elapsed(),
              longest);
        const QString result = window.recordText();
        // Every kept item ends in two spaces, so counting the pairs counts the items.
        QCOMPARE(result.count(QStringLiteral("  ")), 900'000);
        QVERIFY(!window.signalling().dealingPage().isVisible());
        verifyCaretAtEnd(window);
    }
};

QTEST_MAIN(TestRecordProcessing)
#include "test_record_processing.moc"
