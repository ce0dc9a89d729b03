// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include "ShellFixture.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "processing/gui/RecordEditor.h"
#include "services/JobSignalling.h"
#include "shell/FormType.h"
#include "shell/RecordTabModel.h"
#include "support/RecordingTrayIcon.h"
#include "widgets/InputDialog.h"

namespace {
// Lists every tab caption in order, including the trailing "新建" tab.
QStringList tabCaptions(const RecordWindow& window) {
    QStringList captions;
    for (int i = 0; i < window.randomtab()->count(); ++i)
        captions.append(window.randomtab()->tabText(i));
    return captions;
}

// Every item of a menu as "caption|shortcut", submenus followed by their items.
QStringList menuItems(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        items.append(action->text() + "|" + action->shortcut().toString());
        // Submenu items follow their own entry through recursion; an action without a shortcut
        // appears as "caption|".
        if (action->menu())
            items += menuItems(action->menu());
    }
    return items;
}

QString group() {
    return IniFile(ProgramFolder::filePath(u"recordoption.ini")).readString(u"main", u"group", "<none>");
}
}  // namespace

class TestRecordWindow : public QObject {
    Q_OBJECT
    ShellFixture fixture;

    // Types `name` into the input dialog and confirms it.
    void enterName(RecordWindow& window, const QString& name) {
        InputDialog& input = window.nameDialog();
        QVERIFY(input.isVisible());
        // Relies on the dialog's child object names "information" and "ok".
        input.findChild<QLineEdit*>("information")->setText(name);
        QTest::mouseClick(input.findChild<QPushButton*>("ok"), Qt::LeftButton);
    }
    void addTab(RecordWindow& window, const QString& name) {
        window.menus().addTab->trigger();
        enterName(window, name);
    }
    // The generation box is filled with setText and the record box through setRecordText.
    void typeIntoBoxes(RecordWindow& window, const QString& generation, const QString& record) {
        window.randomvalue()->setText(generation);
        window.setRecordText(record);
    }

private Q_SLOTS:
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    void startsWithDefaults() {
        RecordWindow& window = fixture.open();
        QCOMPARE(window.windowTitle(), QString("随机数记录"));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(210, 234, 255));
        QCOMPARE(tabCaptions(window), (QStringList{"默认", "新建"}));
        QCOMPARE(window.randomtab()->currentIndex(), 0);
        QCOMPARE(window.findChild<QTabBar*>("randomtab"), window.randomtab());
        QCOMPARE(window.findChild<QLineEdit*>("randomvalue")->accessibleName(), QString("生成框"));
        QCOMPARE(window.findChild<RecordEditor*>("randrecord")->accessibleName(), QString("记录框"));
        QVERIFY(window.randomvalue()->isVisible());
        QVERIFY(window.randrecord()->isVisible());
        // The stop control for automatic generation starts hidden.
        QVERIFY(!window.findChild<QWidget*>("stopautorand")->isVisible());
        QVERIFY(!window.menus().adhere->isChecked());
        QCOMPARE(window.signalling().timeoutInterval(), 0);
        QCOMPARE(window.randrecord()->font().family(), QString("Ms Sans Serif"));
        // The cast assumes the fixture installs a RecordingTrayIcon as its tray service.
        auto& tray = static_cast<RecordingTrayIcon&>(*fixture.services.tray);
        QVERIFY(tray.visible);
        QCOMPARE(tray.hint, QString("Zorvane"));
    }

    void readsItsSettingsFiles() {
        // The double space in "甲 乙  丙" still gives three names; in [waitpage], making=1 turns on
        // Making and leaves Dealing off.
        ShellFixture::writeFile("recordoption.ini",
                                "[main]\r\ngroup=甲 乙  丙\r\n[waitpage]\r\nmaking=1\r\n");
        // The section and keys are written in mixed case, yet they take effect, hiding the
        // generation box and checking 粘附.
        ShellFixture::writeFile("randarea.ini", "[MAIN]\r\nMakingFrame=0\r\nadhering=1\r\n");
        RecordWindow& window = fixture.open();
        QCOMPARE(tabCaptions(window), (QStringList{"甲", "乙", "丙", "新建"}));
        QVERIFY(window.signalling().waitPages.Making);
        QVERIFY(!window.signalling().waitPages.Dealing);
        QVERIFY(!window.randomvalue()->isVisible());
        QVERIFY(!window.menus().showGeneration->isChecked());
        QVERIFY(window.menus().adhere->isChecked());
        // Hidden generation box: the record box stands alone at the top.
        QCOMPARE(window.randrecord()->y() - window.randomtab()->y(), 37);
    }

    // Thousands of tab names would keep the program from starting: the first 500 load, and the window
    // says so once it shows.
    void tooManyTabsAreCutWithANotice() {
        // 默认 plus 600 numbered names makes 601; 500 load, "新建" brings the strip to 501, and index
        // 499 holds "499" because index 0 is 默认.
        QStringList names{"默认"};
        for (int i = 1; i <= 600; ++i)
            names << QString::number(i);
        ShellFixture::writeFile("recordoption.ini", ("[main]\r\ngroup=" + names.join(' ') + "\r\n").toUtf8());
        RecordWindow& window = fixture.open();
        QCOMPARE(window.randomtab()->count(), 501);
        QCOMPARE(window.randomtab()->tabText(499), QStringLiteral("499"));
        // The notice is posted after the window shows, so the test polls until one message
        // arrives.
        QTRY_COMPARE(fixture.dialogs().messages().size(), 1);
        QVERIFY(fixture.dialogs().messages().first().startsWith("设置|recordoption.ini 中有601个记录标签"));
    }

    // A settings file that is a pipe or a folder neither blocks nor stops the start: its values are the
    // defaults, and the window names the file once it shows.
    void unreadableSettingsAreNamed() {
        // A named pipe stands where randarea.ini is read and a folder where helper.ini is read;
        // both are removed at the end.
        QVERIFY(::mkfifo(QFile::encodeName(ProgramFolder::filePath(u"randarea.ini")).constData(), 0600) == 0);
        QVERIFY(QDir().mkdir(ProgramFolder::filePath(u"helper.ini")));
        RecordWindow& window = fixture.open();
        // The generation box keeps its default visible state because randarea.ini gave no values.
        QVERIFY(window.randomvalue()->isVisible());
        QTRY_COMPARE(fixture.dialogs().messages().size(), 1);
        const QString message = fixture.dialogs().messages().first();
        QVERIFY2(
            message.startsWith("设置|设置文件“" + ProgramFolder::filePath(u"randarea.ini") + "”无法读取"),
            qPrintable(message));
        // A single message names both unreadable files.
        QVERIFY2(message.contains("helper.ini"), qPrintable(message));
        QFile::remove(ProgramFolder::filePath(u"randarea.ini"));
        QDir().rmdir(ProgramFolder::filePath(u"helper.ini"));
    }

    void menusHoldEveryItem() {
        RecordWindow& window = fixture.open();
        QStringList mainItems;
        // Each entry is the menu title followed by its items joined with ", ".
        for (QAction* action : window.menuBar()->actions())
            mainItems += action->text() + "|" + menuItems(action->menu()).join(", ");
        QCOMPARE(
            mainItems,
            (QStringList{"记录(&R)|打开(&R)|F2, 保存(&S)|Alt+S, 保存抽取证书(&V)…|, 清除(&C)|F9, "
                         "删除重复项(&D)|Alt+F, "
                         "批量换行(&H)|Alt+G, 批量删除换行(&L)|Alt+H, 转MD5码(&M)|Alt+I",
                         "查找(S)|查找(&S)|Shift+F3, 查找下一个(&N)|F4, 替换(&R)|Shift+F6",
                         "数据(&D)|筛选(&S)|Ctrl+D, 筛除(&D)|Ctrl+E, 排序(&O)|Ctrl+O, 统计(&T)|Ctrl+S"}));
        // edits ends with ", " so it can be joined directly to the items of either box's context
        // menu.
        const QString edits =
            "撤销(&U)|Ctrl+Z, 剪切(&T)|Ctrl+X, 复制(&C)|Ctrl+C, 粘贴(&P)|Ctrl+V, 删除(&D)|Del, "
            "清除(&E)|F9, 全选(&A)|Ctrl+A, ";
        const QString look =
            "样式(&Y)|, 管理样式(&M)|, 添加当前样式(&A)|, 恢复默认样式(&D)|, "
            "字体(&F)|Ctrl+Shift+F7, 背景颜色(&B)|Ctrl+Shift+F8";
        QCOMPARE(menuItems(window.findChild<QMenu*>("randomvaluemenu")).join(", "), edits + look);
        // The record box's menu adds duplicate and line-break items between the edit and look
        // groups, then sort and statistics at the end.
        QCOMPARE(menuItems(window.findChild<QMenu*>("randrecordmenu")).join(", "),
                 edits + "删除重复项(&R)|Alt+F, 批量换行(&H)|Alt+G, 批量删除换行(&L)|Alt+H, " + look +
                     ", 排序(&S)|Ctrl+O, 统计(&G)|Ctrl+S");
        QCOMPARE(menuItems(window.findChild<QMenu*>("randomtabmenu")),
                 (QStringList{"添加选项卡(&C)|", "删除当前选项卡(&D)|", "删除所有选项卡(&A)|"}));
        // 粘附 shares F9 with 清除 in the box menus; keysGoToTheFocusedControlsMenuFirst shows that
        // focus decides which one acts.
        QCOMPARE(menuItems(window.findChild<QMenu*>("formmenu")),
                 (QStringList{"显示(&S)|", "生成框(&M)|", "记录框(&R)|", "粘附(&F)|F9", "对接(&C)|F8"}));
    }

    // A result of any size is kept whole in the generation box (no cut at 32,767 characters); a huge one
    // shows its start only, read-only, and copy takes the whole result.
    void generationBoxKeepsTheWholeResult_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("cut");
        QTest::newRow("small") << 10 << false;
        // Each item is a digit and two spaces, so 10 items make 30 characters, 5000 make 15,000
        // and a million make 3,000,000; only the first row fits uncut.
        QTest::newRow("beyond a line edit's default limit") << 5000 << true;
        QTest::newRow("a million items") << 1000000 << true;
    }
    void generationBoxKeepsTheWholeResult() {
        QFETCH(int, items);
        QFETCH(bool, cut);
        RecordWindow& window = fixture.open();
        QString result;
        for (int i = 0; i < items; ++i)
            result += QString::number(i % 10) + "  ";
        window.randomvalue()->setWholeText(result);
        QCOMPARE(window.randomvalue()->wholeText(), result);
        QCOMPARE(window.randomvalue()->isCut(), cut);
        QCOMPARE(window.randomvalue()->isReadOnly(), cut);
        // The shown text is the start of the result plus, when cut, one ellipsis character.
        QVERIFY(window.randomvalue()->text().size() <= GenerationEdit::kShownLength + 1);
        if (cut)
            QVERIFY(window.randomvalue()->text().endsWith(QChar(0x2026)));
        window.randomvalue()->selectAll();
        // Copy after select-all puts the whole result on the clipboard, not the shortened text.
        window.menus().generation.copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), result);
        window.menus().generation.clear->trigger();
        // Clearing also makes a cut box editable again.
        QVERIFY(window.randomvalue()->wholeText().isEmpty());
        QVERIFY(!window.randomvalue()->isReadOnly());
    }

    // F9 clears the focused box; with the tab strip focused it toggles 粘附.
    void keysGoToTheFocusedControlsMenuFirst() {
        RecordWindow& window = fixture.open();
        // The window must be active so key clicks reach the focused widget.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        typeIntoBoxes(window, "5  ", "1  2  ");
        window.randomvalue()->setFocus();
        // F9 in the generation box empties only that box; the record stays.
        QTest::keyClick(window.randomvalue(), Qt::Key_F9);
        QVERIFY(window.randomvalue()->wholeText().isEmpty());
        QCOMPARE(window.recordText(), QString("1  2  "));

        window.randrecord()->setFocus();
        QTest::keyClick(window.randrecord(), Qt::Key_F9);
        QVERIFY(window.recordText().isEmpty());
        // F9 in the record box clears it without toggling 粘附.
        QVERIFY(!window.menus().adhere->isChecked());

        window.randomtab()->setFocus();
        QTest::keyClick(window.randomtab(), Qt::Key_F9);
        // With the tab strip focused, F9 falls through to the 粘附 item.
        QVERIFY(window.menus().adhere->isChecked());
    }

    void boxLayout_data() {
        QTest::addColumn<bool>("generation");
        QTest::addColumn<bool>("record");
        QTest::addColumn<int>("generationTop");
        QTest::addColumn<int>("generationHeight");
        QTest::addColumn<int>("recordTop");
        QTest::addColumn<int>("recordHeight");
        // -1: not placed, or keeps its height.
        QTest::newRow("both") << true << true << 37 << -1 << 64 << 300 - 162;
        QTest::newRow("record only") << false << true << -1 << -1 << 37 << 300 - 135;
        QTest::newRow("generation only") << true << false << 37 << 300 - 135 << -1 << -1;
        QTest::newRow("neither") << false << false << -1 << -1 << -1 << -1;
    }
    void boxLayout() {
        QFETCH(bool, generation);
        QFETCH(bool, record);
        QFETCH(int, generationTop);
        QFETCH(int, generationHeight);
        QFETCH(int, recordTop);
        QFETCH(int, recordHeight);
        const FormType::BoxLayout layout = FormType::boxLayout(generation, record, 300);
        // An absent box means it is not placed, and an empty height means it keeps its height;
        // both map to −1.
        QCOMPARE(layout.generationBox ? layout.generationBox->top : -1, generationTop);
        QCOMPARE(layout.generationBox ? layout.generationBox->height.value_or(-1) : -1, generationHeight);
        QCOMPARE(layout.recordBox ? layout.recordBox->top : -1, recordTop);
        QCOMPARE(layout.recordBox ? layout.recordBox->height.value_or(-1) : -1, recordHeight);
    }

    // The box switches and 粘附 are saved in randarea.ini; the record box comes back at the usual height.
    void boxAndAttachSwitchesAreSaved() {
        RecordWindow& window = fixture.open();
        // The file is read again on every readBool, so each check sees what the last trigger
        // saved.
        const IniFile area(ProgramFolder::filePath(u"randarea.ini"));
        window.resize(600, 500);
        window.menus().showRecord->trigger();
        QVERIFY(!window.randrecord()->isVisible());
        QVERIFY(!area.readBool(u"main", u"recordingframe", true));
        // With the record box hidden, the generation box stays at 37 below the strip.
        QCOMPARE(window.randomvalue()->y() - window.randomtab()->y(), 37);
        window.menus().showRecord->trigger();
        QVERIFY(window.randrecord()->isVisible());
        QVERIFY(area.readBool(u"main", u"recordingframe", false));
        // Showing the record box again sets the window to 289 − 39 = 250 pixels high, even though
        // it was resized to 500.
        QCOMPARE(window.height(), 289 - 39);
        QCOMPARE(window.randrecord()->y() - window.randomtab()->y(), 64);

        window.menus().showGeneration->trigger();
        QVERIFY(!area.readBool(u"main", u"makingframe", true));
        window.menus().adhere->trigger();
        QVERIFY(area.readBool(u"main", u"adhering", false));
        window.menus().adhere->trigger();
        QVERIFY(!area.readBool(u"main", u"adhering", true));
        // Every save succeeded, so no message appeared.
        QVERIFY(fixture.dialogs().messages().isEmpty());
    }

    // A switch that cannot be saved keeps its old state and says why.
    void unsavedSwitchKeepsItsState() {
        RecordWindow& window = fixture.open();
        // A folder created at the settings file's path makes every save fail.
        QVERIFY(QDir().mkpath(ProgramFolder::filePath(u"randarea.ini")));
        window.menus().adhere->trigger();
        QVERIFY(!window.menus().adhere->isChecked());
        window.menus().showGeneration->trigger();
        QVERIFY(window.menus().showGeneration->isChecked());
        QVERIFY(window.randomvalue()->isVisible());
        // One warning per failed switch, so two in all.
        QCOMPARE(fixture.dialogs().messages().size(), 2);
        QVERIFY(fixture.dialogs().messages().first().startsWith("警告|设置未能保存到“"));
    }

    void fontAndBackgroundCommands() {
        RecordWindow& window = fixture.open();
        QFont chosen("DejaVu Serif");
        chosen.setPointSize(14);
        // Queued answers are consumed in order, one per dialog; once the queue is empty, the next
        // dialog acts as cancelled.
        fixture.dialogs().fontAnswers.enqueue(chosen);
        fixture.dialogs().colourAnswers.enqueue(QColor(Qt::yellow));
        window.menus().record.font->trigger();
        window.menus().record.background->trigger();
        QCOMPARE(window.randrecord()->font().pointSize(), 14);
        QCOMPARE(window.randrecord()->palette().color(QPalette::Base), QColor(Qt::yellow));
        // Cancelled dialogs change nothing.
        window.menus().record.font->trigger();
        QCOMPARE(window.randrecord()->font().pointSize(), 14);
        // The default style restores the Ms Sans Serif family and a white base colour.
        window.menus().record.defaultStyle->trigger();
        QCOMPARE(window.randrecord()->font().family(), QString("Ms Sans Serif"));
        QCOMPARE(window.randrecord()->palette().color(QPalette::Base), QColor(Qt::white));
    }

    // The generation box's font command with the record box hidden leaves the strip 20 pixels taller
    // than the resize rule does; with both boxes shown it keeps the resize rule's height.
    void generationFontStripHeight_data() {
        QTest::addColumn<bool>("recordShown");
        QTest::addColumn<int>("taller");
        QTest::newRow("record box hidden") << false << 20;
        QTest::newRow("both shown") << true << 0;
    }
    void generationFontStripHeight() {
        QFETCH(bool, recordShown);
        QFETCH(int, taller);
        RecordWindow& window = fixture.open();
        window.resize(600, 500);
        if (!recordShown)
            window.menus().showRecord->trigger();
        // The strip height is taken after the resize and before the font command, so the
        // difference comes from the font command alone.
        const int byResize = window.randomtab()->height();
        fixture.dialogs().fontAnswers.enqueue(QFont("DejaVu Serif", 12));
        window.menus().generation.font->trigger();
        QCOMPARE(window.randomvalue()->font().pointSize(), 12);
        QCOMPARE(window.randomtab()->height() - byResize, taller);
    }

    void switchingTabsKeepsEachTabsContents() {
        ShellFixture::writeFile("recordoption.ini", "[main]\r\ngroup=默认 A\r\n");
        RecordWindow& window = fixture.open();
        typeIntoBoxes(window, "9  ", "1  \r\n2  ");
        // Each tab keeps its own boxes, so the new tab shows empty ones and tab 0 gets back both
        // texts, line break included.
        window.randomtab()->setCurrentIndex(1);
        QVERIFY(window.randomvalue()->wholeText().isEmpty());
        QVERIFY(window.recordText().isEmpty());
        window.randomtab()->setCurrentIndex(0);
        QCOMPARE(window.randomvalue()->wholeText(), QString("9  "));
        QCOMPARE(window.recordText(), QString("1  \r\n2  "));
    }

    void addingTabs() {
        RecordWindow& window = fixture.open();
        addTab(window, "A");
        addTab(window, "B_1");  // tab names may hold underscores
        QCOMPARE(tabCaptions(window), (QStringList{"默认", "A", "B_1", "新建"}));
        // The saved group joins the names with single spaces, without "新建".
        QCOMPARE(group(), QString("默认 A B_1"));
        // Adding through the menu keeps tab 0 current, unlike choosing the "新建" tab.
        QCOMPARE(window.randomtab()->currentIndex(), 0);
        QVERIFY(!window.nameDialog().isVisible());
    }

    void emptyTabNameRefused() {
        RecordWindow& window = fixture.open();
        window.menus().addTab->trigger();
        QCOMPARE(window.nameDialog().windowTitle(), QString("请输入新的选项卡的名称"));
        QCOMPARE(window.nameDialog().findChild<QGroupBox*>("InfoGroup")->title(),
                 QString("在这里输入新的选项卡的名称"));
        QCOMPARE(window.nameDialog().findChild<QLabel*>("notice")->text(),
                 QString("选项卡的名称可以为任意字符，作为选项卡的标识。"));
        // An empty name raises a warning and leaves the dialog open for another try.
        enterName(window, "");
        QCOMPARE(fixture.dialogs().messages(), QStringList{"警告|新的选项卡的名称不能为空！"});
        QVERIFY(window.nameDialog().isVisible());
        window.nameDialog().close();
        QCOMPARE(tabCaptions(window), (QStringList{"默认", "新建"}));
    }

    void choosingNewTab() {
        RecordWindow& window = fixture.open();
        typeIntoBoxes(window, "7  ", "3  ");
        window.randomtab()->setCurrentIndex(1);  // "新建"
        QVERIFY(window.nameDialog().isVisible());
        // Closed without a name: nothing added, the strip goes back, the boxes keep their record.
        window.nameDialog().close();
        QCOMPARE(tabCaptions(window), (QStringList{"默认", "新建"}));
        QCOMPARE(window.randomtab()->currentIndex(), 0);
        QCOMPARE(window.recordText(), QString("3  "));

        window.randomtab()->setCurrentIndex(1);
        enterName(window, "N");
        QCOMPARE(tabCaptions(window), (QStringList{"默认", "N", "新建"}));
        // Naming a tab chosen from "新建" selects it, with empty boxes.
        QCOMPARE(window.randomtab()->currentIndex(), 1);
        QVERIFY(window.recordText().isEmpty());
        window.randomtab()->setCurrentIndex(0);
        QCOMPARE(window.recordText(), QString("3  "));
        QCOMPARE(window.randomvalue()->wholeText(), QString("7  "));
    }

    void deletingTabs() {
        ShellFixture::writeFile("recordoption.ini", "[main]\r\ngroup=默认 A B C\r\n");
        RecordWindow& window = fixture.open();
        // The first tab stays, emptied.
        typeIntoBoxes(window, "1  ", "1  ");
        // Deleting the first tab keeps its caption, so five captions remain, but both boxes are
        // emptied.
        window.menus().deleteTab->trigger();
        QCOMPARE(tabCaptions(window).size(), 5);
        QVERIFY(window.recordText().isEmpty() && window.randomvalue()->wholeText().isEmpty());

        window.randomtab()->setCurrentIndex(2);
        typeIntoBoxes(window, "b", "B's record");
        window.randomtab()->setCurrentIndex(1);
        typeIntoBoxes(window, "a", "A's record");
        window.menus().deleteTab->trigger();  // A goes; the tab before it takes over
        QCOMPARE(tabCaptions(window), (QStringList{"默认", "B", "C", "新建"}));
        // A's contents are not moved to the tab that takes over; the previous tab, index 0,
        // becomes current.
        QCOMPARE(window.randomtab()->currentIndex(), 0);
        QCOMPARE(group(), QString("默认 B C"));
        window.randomtab()->setCurrentIndex(1);
        // B's record moves with B to index 1.
        QCOMPARE(window.recordText(), QString("B's record"));

        window.menus().deleteAllTabs->trigger();
        QCOMPARE(tabCaptions(window), (QStringList{"默认", "新建"}));
        QVERIFY(window.recordText().isEmpty());
        QCOMPARE(window.randomtab()->currentIndex(), 0);
        // Only 默认 is saved after deleting every tab.
        QCOMPARE(group(), QString("默认"));
    }

    void closingRemovesTheTabFiles() {
        ShellFixture::writeFile("recordoption.ini", "[main]\r\ngroup=默认 A\r\n");
        // With two tabs, closing removes 0.rtf and 1.rtf, one per tab, and leaves 2.rtf; closed is
        // emitted exactly once.
        ShellFixture::writeFile("randrecord/richtext/0.rtf", "x");
        ShellFixture::writeFile("randrecord/richtext/1.rtf", "x");
        ShellFixture::writeFile("randrecord/richtext/2.rtf", "x");
        RecordWindow& window = fixture.open();
        QSignalSpy closed(&window, &RecordWindow::closed);
        window.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!QFile::exists(ProgramFolder::filePath(u"randrecord/richtext/0.rtf")));
        QVERIFY(!QFile::exists(ProgramFolder::filePath(u"randrecord/richtext/1.rtf")));
        QVERIFY(QFile::exists(ProgramFolder::filePath(u"randrecord/richtext/2.rtf")));
    }

    void groupText_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("default") << "默认" << QStringList{"默认"};
        QTest::newRow("three") << "a b c" << QStringList{"a", "b", "c"};
        // Names are split on spaces, so a saved name containing a space comes back as two names.
        QTest::newRow("a name that held a space comes back as two")
            << "默认 hello world" << QStringList{"默认", "hello", "world"};
        QTest::newRow("empty pieces skipped") << " a  b " << QStringList{"a", "b"};
    }
    void groupText() {
        QFETCH(QString, group);
        QFETCH(QStringList, names);
        QCOMPARE(TabSet::namesFromGroup(group), names);
    }

    // A stored name of megabytes shows its start only and is saved back whole.
    void longTabNameShownShortSavedWhole() {
        // The name is 70 '名' followed by 4,000,000 'x'; its caption keeps 64 '名' plus an ellipsis.
        const QString longName = QString(70, u'名') + QString(4'000'000, u'x');
        ShellFixture::writeFile("recordoption.ini",
                                ("[main]\ngroup=默认 " + longName + " 第三 第四\n").toUtf8());
        RecordWindow& window = fixture.open();
        QCOMPARE(tabCaptions(window),
                 (QStringList{"默认", QString(64, u'名') + u'…', "第三", "第四", "新建"}));
        window.randomtab()->setCurrentIndex(3);
        // Deleting 第四 rewrites the group, and the long name goes back in whole.
        window.menus().deleteTab->trigger();
        QCOMPARE(group(), "默认 " + longName + " 第三");
        // An emoji cut in the middle is dropped whole.
        QCOMPARE(TabSet::shownName(QString(63, u'a') + QString::fromUtf8("😀") + "b"),
                 QString(63, u'a') + u'…');
    }

    void inputChecks_data() {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        // An empty problem means the text is accepted; underscores are refused in configuration
        // and style names but allowed in a fixed value.
        QTest::newRow("empty") << "更改的样式名称"
                               << ""
                               << "更改的样式名称不能为空！";
        QTest::newRow("underscore in a configuration name") << "更改的配置名称"
                                                            << "a_b"
                                                            << "更改的配置名称中不可出现下划线！";
        QTest::newRow("underscore in a style name") << "更改的样式名称"
                                                    << "_"
                                                    << "更改的样式名称中不可出现下划线！";
        QTest::newRow("underscore in a fixed value") << "当前维的的固定值"
                                                     << "a_b"
                                                     << "";
        QTest::newRow("plain name") << "更改的配置名称"
                                    << "配置1"
                                    << "";
    }
    void inputChecks() {
        QFETCH(QString, purpose);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        QCOMPARE(InputCheck::problem(purpose, text), problem);
    }
};

QTEST_MAIN(TestRecordWindow)
#include "test_record_window.moc"
