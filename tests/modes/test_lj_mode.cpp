// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ModeTestFixture.h"
#include "common/ValueList.h"
#include "engine/AdvancedParams.h"
#include "modes/ListWindowLogic.h"
#include "modes/gui/ListWindow.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/MultiRowPopup.h"
#include "services/GenerationDriver.h"

namespace {

// The set input's prompt, compared word for word with the input's text.
const QString kItemPrompt = "在这里输入随机数集合，各个随机数之间用空格隔开";

// A list window over a record window with recording services.
struct ListFixture : ModeTestFixture<ListWindow> {
    // A missing control name stops the whole run through qFatal rather than handing a null pointer
    // to the test.
    template <typename T>
    T* find(const char* name) {
        T* widget = window->findChild<T*>(name);
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* randomitem() { return find<QLineEdit>("randomitem"); }
    QLineEdit* randomcount() { return find<QLineEdit>("randomcount"); }
    // The multi-row text box lives in the popup returned by query(), and popupShown is that
    // popup's visibility.
    QPlainTextEdit* rowsitem() { return window->query().rowsitem(); }
    bool popupShown() { return window->query().isVisible(); }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Clicking the "userows" check box toggles between the single-row and multi-row forms, so two
    // calls return to the start.
    void multiRow() { click(find<QCheckBox>("userows")); }
};

// Returns the colour as "#rrggbb", so it compares with literals such as "#808080".
QString textColour(const QLineEdit* edit) {
    return edit->palette().color(QPalette::Text).name();
}

}  // namespace

class TestLjMode : public QObject {
    Q_OBJECT
    ListFixture fixture;
    // Holds the files written for import tests and is removed with the test object.
    QTemporaryDir files;

private Q_SLOTS:
    // Resetting before and after each test keeps windows and recorded dialogs from one test out of
    // the next.
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    void windowShowsTheFirstFailureAndFillsTheCount() {
        ListWindow& window = fixture.open();
        QCOMPARE(fixture.randomitem()->text(), kItemPrompt);
        QCOMPARE(textColour(fixture.randomitem()), QString("#808080"));
        // With both inputs still showing prompts, only the empty-set warning appears and the count
        // keeps its prompt.
        QVERIFY(!window.generate());
        QCOMPARE(fixture.dialogs().messages(), QStringList{"警告|随机数集合不能为空！"});
        QCOMPARE(fixture.dialogs().shown.first().icon, QMessageBox::Warning);
        QCOMPARE(fixture.randomcount()->text(), kCountPrompt);

        fixture.randomitem()->setText("a");
        fixture.randomcount()->setText("0");
        QVERIFY(!window.generate());
        QCOMPARE(fixture.dialogs().messages().last(), QString("警告|随机数数量不能为0！"));

        // A count left at its prompt no longer blocks generation: it is filled with "1" in black.
        fixture.randomcount()->setText(kCountPrompt);
        QVERIFY(window.generate());
        QCOMPARE(fixture.randomcount()->text(), QString("1"));
        QCOMPARE(textColour(fixture.randomcount()), QString("#000000"));
        // Generation runs in the background, so the result is read only after it stops, waiting up
        // to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.record().generation().isRunning(), 20000);
        QCOMPARE(fixture.record().randomvalue()->wholeText(), QString("a  "));
    }

    void formSwitch() {
        fixture.open();
        // Switching to multi-row turns the input into a read-only blue "多行" item with a
        // pointing-hand cursor, without opening the popup.
        fixture.multiRow();
        QCOMPARE(fixture.randomitem()->text(), QString("多行"));
        QVERIFY(fixture.randomitem()->isReadOnly());
        QCOMPARE(fixture.randomitem()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(textColour(fixture.randomitem()), QColor(Qt::blue).name());
        QVERIFY(!fixture.popupShown());  // the switch alone does not open the popup
        QVERIFY(!fixture.rowsitem()->isHidden());
        QVERIFY(fixture.window->query().rowsitem2()->isHidden());
        fixture.rowsitem()->setPlainText("x\ny");
        // Line breaks in the memo are read back as CRLF: "x\ny" becomes "x\r\ny".
        QCOMPARE(fixture.window->readRequest().rowsItem, QString("x\r\ny"));

        // Switching back empties the input, makes it editable and black again, and clears the
        // memo.
        fixture.multiRow();
        QCOMPARE(fixture.randomitem()->text(), QString());
        QVERIFY(!fixture.randomitem()->isReadOnly());
        QCOMPARE(textColour(fixture.randomitem()), QString("#000000"));
        QCOMPARE(fixture.rowsitem()->toPlainText(), QString());
    }

    // Every click flips the parity: an even one opens the popup (multi-row form), an odd one closes it.
    void popupParity() {
        fixture.open();
        fixture.multiRow();
        QLineEdit* item = fixture.randomitem();
        for (int round = 0; round < 2; ++round) {
            fixture.click(item);
            QVERIFY(fixture.popupShown());
            // The popup sits right under the input's bottom-left corner, as wide as the input and
            // 120 pixels tall.
            const QPoint corner = item->mapToGlobal(QPoint(0, item->height()));
            QCOMPARE(fixture.window->query().geometry(), QRect(corner, QSize(item->width(), 120)));
            fixture.click(item);
            QVERIFY(!fixture.popupShown());
        }
    }

    void parityCarriesAcrossTheFormSwitch() {
        fixture.open();
        // The click in the single-row form still flips the parity, so in the multi-row form the
        // first click shows nothing and the second opens the popup.
        fixture.click(fixture.randomitem());  // single-row: parity odd, nothing shown
        QVERIFY(!fixture.popupShown());
        fixture.multiRow();
        fixture.click(fixture.randomitem());
        QVERIFY(!fixture.popupShown());
        fixture.click(fixture.randomitem());
        QVERIFY(fixture.popupShown());
    }

    void leavingTheInputOrTheWindowHidesThePopup() {
        ListWindow& window = fixture.open();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        fixture.multiRow();
        fixture.click(fixture.randomitem());
        QVERIFY(fixture.popupShown());
        QVERIFY(fixture.randomitem()->hasFocus());
        QTest::keyClick(fixture.randomitem(), Qt::Key_Tab);
        QVERIFY(!fixture.randomitem()->hasFocus());
        QVERIFY(!fixture.popupShown());
        // The parity stayed odd: the next click hides nothing, the one after shows again.
        fixture.click(fixture.randomitem());
        QVERIFY(!fixture.popupShown());
        fixture.click(fixture.randomitem());
        QVERIFY(fixture.popupShown());
        // leaving() hides the popup as Tab did, and two more clicks are again needed to show it.
        window.leaving();
        QVERIFY(!fixture.popupShown());
        fixture.click(fixture.randomitem());
        fixture.click(fixture.randomitem());
        QVERIFY(fixture.popupShown());
        // Hiding the list window hides the popup too.
        window.hide();
        QVERIFY(!fixture.popupShown());
    }

    void advancedLinkOpensContextTwo() {
        fixture.open();
        fixture.click(fixture.find<QLabel>("randomhigh"));
        // The "randomhigh" label opens the advanced settings in context 2, as recorded by the
        // fixture.
        QCOMPARE(fixture.advancedShown, QList<int>{2});
    }

    // Import: (form, file bytes) -> what the set input and the memo hold afterwards.
    void import_data() {
        QTest::addColumn<bool>("useRows");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("rows");
        const QByteArray bom = "\xEF\xBB\xBF";
        // Single-row imports keep only the first line; multi-row imports put the whole text into
        // the memo with CRLF breaks and show "多行"; a lone CR also becomes CRLF; an empty file or
        // one holding just the BOM changes nothing.
        const QByteArray utf8 = bom + "中\r\nb\r\nc\r\n";
        const QByteArray gbk = "x\r\n\xD6\xD0\xCE\xC4\r\ny";
        QTest::newRow("UTF-8 with BOM, single-row") << false << utf8 << "中"
                                                    << "";
        QTest::newRow("UTF-8 with BOM, multi-row") << true << utf8 << "多行"
                                                   << "中\r\nb\r\nc\r\n";
        QTest::newRow("GBK, single-row") << false << QByteArray("\xD6\xD0\xCE\xC4 a\r\nb") << "中文 a"
                                         << "";
        QTest::newRow("GBK, multi-row") << true << gbk << "多行"
                                        << "x\r\n中文\r\ny";
        QTest::newRow("lone CR lines") << true << QByteArray("p\rq") << "多行"
                                       << "p\r\nq";
        QTest::newRow("empty, single-row") << false << QByteArray() << "kept"
                                           << "";
        QTest::newRow("empty, multi-row") << true << QByteArray() << "多行"
                                          << "kept";
        QTest::newRow("BOM only") << false << bom << "kept"
                                  << "";
    }
    void import() {
        QFETCH(bool, useRows);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, item);
        QFETCH(QString, rows);
        fixture.open();
        if (useRows) {
            fixture.multiRow();
            // "kept" is seeded so that an import which writes nothing can be told apart from one
            // that does.
            fixture.rowsitem()->setPlainText("kept");
        } else {
            fixture.randomitem()->setText("kept");
        }
        const QString path = files.filePath("set.txt");
        writeBytes(path, bytes);
        // The path is queued as the answer to the next file dialog, which the "randomlead" button
        // opens.
        fixture.dialogs().fileAnswers.enqueue(path);
        fixture.click(fixture.find<QPushButton>("randomlead"));

        // Exactly one dialog is expected: an open dialog for .txt files with "txt" as the default
        // suffix.
        QCOMPARE(fixture.dialogs().shown.size(), 1);
        QCOMPARE(fixture.dialogs().shown.first().kind, QString("open"));
        QCOMPARE(fixture.dialogs().shown.first().file.filters, QStringList{"文本文件 (*.txt)"});
        QCOMPARE(fixture.dialogs().shown.first().file.defaultSuffix, QString("txt"));
        QCOMPARE(fixture.randomitem()->text(), item);
        QCOMPARE(fixture.window->readRequest().rowsItem, rows);
        QVERIFY(!fixture.popupShown());
        // Text that was actually imported into the single-row input is expected in black.
        if (!useRows && item != "kept")
            QCOMPARE(textColour(fixture.randomitem()), QString("#000000"));
    }

    void importCancelledChangesNothing() {
        fixture.open();
        fixture.click(fixture.find<QPushButton>("randomlead"));
        QCOMPARE(fixture.dialogs().shown.size(), 1);
        // The open dialog still came up once, but the set input keeps its prompt.
        QCOMPARE(fixture.randomitem()->text(), kItemPrompt);
    }

    // A whole list generation through the record window, with exclusion and the add-after update.
    void generatesIntoTheRecordWindow() {
        ListWindow& window = fixture.open();
        AdvancedEntry& list = fixture.advanced.entry(AdvancedContext::List);
        // With exclusion on and "b" as the text to remove, no repeats and a count of 2, the set "a
        // b c a" can only give "a" and "c".
        list = {true, 3, "b", true, false, 0, 0};
        fixture.randomitem()->setText("a b c a");
        fixture.randomcount()->setText("2");
        fixture.find<QCheckBox>("randomrepeat")->setChecked(false);
        fixture.find<QCheckBox>("randomnewline")->setChecked(true);

        // readRequest gathers the form's settings without generating anything.
        const GenerationRequest request = window.readRequest();
        QCOMPARE(request.modeTag, QString("ljmode"));
        QVERIFY(!request.useRows);
        QCOMPARE(request.randomItem, QString("a b c a"));
        QCOMPARE(request.count, QString("2"));
        QVERIFY(!request.allowRepeat);
        QVERIFY(request.newlineRecord);
        QCOMPARE(request.advanced, list);

        fixture.click(window.randombotton());
        RecordWindow& record = fixture.record();
        QTRY_VERIFY_WITH_TIMEOUT(!record.generation().isRunning(), 20000);
        const QString result = record.randomvalue()->wholeText();
        QStringList values = ValueList::values(result);
        QCOMPARE(values.size(), 2);
        QCOMPARE(record.recordText(), result);
        values.sort();
        QCOMPARE(values, (QStringList{"a", "c"}));
        // After generation the drawn values are appended to the exclusion text after "b", in the
        // order they were drawn.
        QVERIFY(list.RemoveContent == "b a c" || list.RemoveContent == "b c a");
        // The window is enabled again and no dialog was shown.
        QVERIFY(window.isEnabled());
        QVERIFY(fixture.dialogs().shown.isEmpty());
    }
};

QTEST_MAIN(TestLjMode)
#include "test_lj_mode.moc"
