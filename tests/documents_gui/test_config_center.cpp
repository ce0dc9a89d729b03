// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "../shell/ShellFixture.h"
#include "common/ValueList.h"
#include "documents/ConfigFile.h"
#include "documents/gui/ConfigCenter.h"
#include "documents/gui/ConfigCommands.h"
#include "engine/AdvancedParams.h"
#include "forms/PartGridModel.h"
#include "modes/gui/ArithmeticWindow.h"
#include "modes/gui/CombinationWindow.h"
#include "modes/gui/EquationWindow.h"
#include "modes/gui/ListWindow.h"
#include "modes/gui/ModeConfigs.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/MultiPartWindow.h"
#include "modes/gui/MultiRowPopup.h"
#include "modes/gui/PartDetailDialog.h"
#include "modes/gui/PartGridPanel.h"
#include "modes/gui/PasswordWindow.h"
#include "modes/gui/RangeWindow.h"
#include "platform/IniFile.h"
#include "platform/XmlFile.h"
#include "services/GenerationDriver.h"
#include "shell/StartupWiring.h"
#include "widgets/GenerationEdit.h"
#include "widgets/InputDialog.h"

namespace {

// The program as far as configurations reach: record window, the three mode windows, the center.
struct Program {
    // The shell's record window and services are the base that every other object here is built
    // from.
    ShellFixture shell;
    // Shared with the mode environment and with ConfigCommands. Tests write entries into it before
    // a window's state is read, so those entries become part of a configuration.
    AdvancedTable advanced;
    std::unique_ptr<ModeWindows> windows;
    std::unique_ptr<ModeEnvironment> environment;
    std::unique_ptr<RangeWindow> range;
    std::unique_ptr<ListWindow> list;
    std::unique_ptr<PasswordWindow> password;
    std::unique_ptr<MultiRowPopup> popup;
    std::unique_ptr<PartDetailDialog> query;
    std::unique_ptr<MultiPartWindow> dimensions;
    std::unique_ptr<CombinationWindow> combination;
    std::unique_ptr<ArithmeticWindow> arithmetic;
    std::unique_ptr<EquationWindow> equations;
    std::unique_ptr<ConfigCenter> center;
    std::unique_ptr<ConfigCommands> commands;
    // What center->open returned for config.xml; it is empty when the file was read without
    // trouble.
    QString openMessage;

    // The record window comes first, then the environment built from it, then each mode window,
    // registered with ModeWindows. The popup and part query dialog are made before the two windows
    // that take them. The center opens config.xml before ConfigCommands ties it to the windows and
    // builds the menus.
    Program() {
        RecordWindow& record = shell.open();
        environment.reset(
            new ModeEnvironment(StartupWiring::modeEnvironment(record, shell.services, advanced)));
        windows = std::make_unique<ModeWindows>(*environment);
        range = std::make_unique<RangeWindow>(*environment);
        list = std::make_unique<ListWindow>(*environment);
        password = std::make_unique<PasswordWindow>(*environment);
        windows->add(range.get());
        windows->add(list.get());
        windows->add(password.get());
        popup = std::make_unique<MultiRowPopup>();
        query = std::make_unique<PartDetailDialog>(*shell.services.dialogs, record.help(), *popup);
        dimensions = std::make_unique<MultiPartWindow>(*environment, *query, record.nameDialog());
        combination = std::make_unique<CombinationWindow>(*environment, *query, record.nameDialog());
        arithmetic = std::make_unique<ArithmeticWindow>(*environment);
        equations = std::make_unique<EquationWindow>(*environment);
        windows->add(dimensions.get());
        windows->add(combination.get());
        windows->add(arithmetic.get());
        windows->add(equations.get());
        // The range window is shown first, so it is current at start; other cases switch away from
        // it.
        windows->show(range.get());
        center = std::make_unique<ConfigCenter>(*shell.services.dialogs, record.nameDialog(), record.help());
        openMessage = center->open(ConfigFile::path());
        commands = std::make_unique<ConfigCommands>(*windows, *center, advanced);
        commands->setMenus();
    }
    // Everything is released explicitly, commands and center first and the shell last, after all
    // that was built from its record window and services.
    ~Program() {
        commands.reset();
        center.reset();
        equations.reset();
        arithmetic.reset();
        combination.reset();
        dimensions.reset();
        query.reset();
        popup.reset();
        password.reset();
        list.reset();
        range.reset();
        environment.reset();
        windows.reset();
        shell.reset();
    }
    RecordingDialogs& dialogs() { return shell.dialogs(); }
    // QVERIFY returns from the function it is in, so it sits in a lambda. find therefore records a
    // failure and still returns, possibly null.
    template <typename T>
    T* find(QWidget* in, const QString& name) {
        T* found = in->findChild<T*>(name);
        [&] { QVERIFY2(found, qPrintable(name)); }();
        return found;
    }
    // Only actions named configentry count, so other actions in the xconfig menu are skipped; each
    // caption has the form name_number.
    QStringList entries(ModeWindow* window) {
        QStringList captions;
        for (QAction* action : window->menus().menu("xconfig")->actions())
            if (action->objectName() == u"configentry")
                captions.append(action->text());
        return captions;
    }
    // Matches on the "_n" ending of the caption and returns null when no entry has it.
    QAction* entry(ModeWindow* window, int n) {
        for (QAction* action : window->menus().menu("xconfig")->actions())
            if (action->objectName() == u"configentry" && action->text().endsWith("_" + QString::number(n)))
                return action;
        return nullptr;
    }
    QTableWidget* grid() { return find<QTableWidget>(center.get(), "configitem"); }
    QString details() { return find<QPlainTextEdit>(center.get(), "infobrowser")->toPlainText(); }
};

// Focus is given before the text is set, as when a user types into the field.
void type(QWidget* window, const QString& name, const QString& text) {
    auto* edit = window->findChild<QLineEdit*>(name);
    QVERIFY2(edit, qPrintable(name));
    edit->setFocus();
    edit->setText(text);
}

// Clicks only when the state must change, so the box goes through its click signals as it would
// for a user.
void check(QWidget* window, const QString& name, bool on) {
    auto* box = window->findChild<QCheckBox*>(name);
    QVERIFY2(box, qPrintable(name));
    if (box->isChecked() != on)
        box->click();
}

// Makes the center the active window so that its keys reach the focused list.
void makeActive(QWidget* window) {
    // The window is both asked to activate and set as active, then waited for; the check sits in a
    // lambda for the same reason as in find.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
}

// The cell must already exist, and only its text is replaced.
void setCell(QWidget* window, const QString& grid, int row, int column, const QString& text) {
    auto* table = window->findChild<QTableWidget*>(grid);
    QVERIFY2(table && table->item(row, column), qPrintable(grid));
    table->item(row, column)->setText(text);
}

// One value per window setup in roundTrip; the range and list windows each have two.
enum Case {
    RangeNumbers,
    RangeCharacters,
    ListLine,
    ListInRows,
    Password,
    MultiDimension,
    Combination,
    Arithmetic,
    Equation
};

}  // namespace

// Lets Case be a QTest data column.
Q_DECLARE_METATYPE(Case)

class TestConfigCenter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test, so no config.xml or ini value left by one test reaches the next.
    void init() { ShellFixture::clearProgramFolder(); }

    // A window's values go into a new configuration, are saved, and come back into the window after a
    // restart through the menu of another window.
    void roundTrip_data() {
        // "mode" is the caption expected in the grid's third column and in the details. "context"
        // is the advanced-table slot given the test entry, 0 where no slot is written.
        QTest::addColumn<Case>("which");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("context");
        QTest::newRow("range numbers") << RangeNumbers << "数值范围模式" << 1;
        QTest::newRow("range characters") << RangeCharacters << "字符范围模式" << 4;
        QTest::newRow("list on one line") << ListLine << "列举模式" << 2;
        QTest::newRow("list in rows") << ListInRows << "列举模式" << 2;
        QTest::newRow("password") << Password << "密码模式" << 5;
        QTest::newRow("multi-dimension, custom format") << MultiDimension << "多维模式" << 3;
        QTest::newRow("combination") << Combination << "组合模式" << 6;
        QTest::newRow("arithmetic") << Arithmetic << "四则运算模式" << 0;
        QTest::newRow("equations") << Equation << "一次方程模式" << 0;
    }
    void roundTrip() {
        QFETCH(Case, which);
        QFETCH(QString, mode);
        QFETCH(int, context);
        ConfigSnapshot before;
        ModeKind kind = ModeKind::Range;
        // Non-default advanced values, including a character outside the Basic Multilingual Plane,
        // so that losing any of them on save and reload shows.
        AdvancedEntry advanced;
        advanced.RemoveUse = true;
        advanced.RemoveForm = RemoveFormKind::List;
        advanced.RemoveContent = "3 𠮷";
        advanced.AddZeroUse = true;
        advanced.Front = 4;
        {
            // The first Program lives in this scope and is destroyed before the second is built,
            // which acts as a restart; only config.xml carries state across.
            Program program;
            ModeWindow* window = program.range.get();
            switch (which) {
                case RangeNumbers:
                    type(window, "smallvalue", "-2.5");
                    type(window, "bigvalue", "");  // left at its prompt
                    program.find<QComboBox>(window, "precisiont")->setEditText("0.5");
                    type(window, "randomcount", "7");
                    check(window, "randomnewline", true);
                    break;
                case RangeCharacters:
                    program.find<QTabWidget>(window, "fwmodetype")->setCurrentIndex(1);
                    type(window, "smallchar", "甲");
                    type(window, "bigchar", "乙");
                    type(window, "charrandomcount", "3");
                    check(window, "randomrepeat", false);
                    break;
                case ListLine:
                case ListInRows:
                    // switchTo takes the window's menu name.
                    program.windows->switchTo("ljmode");
                    window = program.list.get();
                    kind = ModeKind::List;
                    if (which == ListInRows) {
                        check(window, "userows", true);
                        program.list->query().rowsitem()->setPlainText("第一行 a\n第二行\n€");
                    } else {
                        type(window, "randomitem", "红 黄 蓝");
                    }
                    type(window, "randomcount", "2");
                    break;
                case Password:
                    program.windows->switchTo("pwmode");
                    window = program.password.get();
                    kind = ModeKind::Password;
                    type(window, "randomlength", "12");
                    check(window, "optionsign", true);
                    check(window, "optionupper", false);
                    type(window, "randomcount", "4");
                    break;
                case MultiDimension:
                    program.windows->switchTo("dwmode");
                    window = program.dimensions.get();
                    kind = ModeKind::MultiDimension;
                    // The part rows are set through the grid model rather than by editing cells.
                    program.dimensions->grid().model().setRows({{"范围类型", "1;6;1", "允许"},
                                                                {"列举类型", "0;红 黄 蓝", "不允许"},
                                                                {"编号", "1;1", ""}});
                    program.find<QRadioButton>(window, "randomtype3")->setChecked(true);
                    type(window, "rantype3query1", "[");
                    type(window, "rantype3query2", "| ");
                    type(window, "rantype3query4", "]");
                    type(window, "randomcount", "5");
                    check(window, "randomrepeat", false);
                    break;
                case Combination:
                    program.windows->switchTo("cpmode");
                    window = program.combination.get();
                    kind = ModeKind::Combination;
                    program.combination->grid().model().setRows(
                        {{"密码类型", "2;Upper", "允许"}, {"范围类型", "1000;9999;1", "允许"}});
                    type(window, "randomcount", "3");
                    check(window, "randomnewline", true);
                    break;
                case Arithmetic:
                    program.windows->switchTo("fcmode");
                    window = program.arithmetic.get();
                    kind = ModeKind::Arithmetic;
                    program.find<QComboBox>(window, "testtype")->setCurrentIndex(1);
                    program.find<QComboBox>(window, "testoption")->setCurrentIndex(1);
                    setCell(window, "valueset", 0, 1, "-20");
                    setCell(window, "valueset", 1, 2, "50");
                    type(window, "testcount", "12");
                    break;
                case Equation:
                    program.windows->switchTo("eqmode");
                    window = program.equations.get();
                    kind = ModeKind::Equation;
                    type(window, "elementcount", "3");
                    program.equations->setelementcountClick();
                    setCell(window, "elementset1", 2, 1, "z");
                    setCell(window, "elementset1", 0, 2, "-9");
                    setCell(window, "elementset2", 1, 3, "0.5");
                    type(window, "testcount", "6");
                    check(window, "randomnewline", true);
                    break;
            }
            // Written before the snapshot so that the advanced entry is part of "before".
            if (context != 0)
                program.advanced.entry(context) = advanced;
            // The same per-kind reader is used for "after", so the two snapshots are comparable.
            before = ModeConfigs::forWindow(kind)->read(*window);
            // Adding from the window's menu shows the center with one configuration named after
            // its position.
            window->menus().action("configadding")->trigger();
            QVERIFY(program.center->isVisible());
            QCOMPARE(program.center->document().count(), 1);
            QCOMPARE(program.grid()->rowCount(), 1);
            QCOMPARE(program.grid()->item(0, 1)->text(), QStringLiteral("配置1"));
            QCOMPARE(program.grid()->item(0, 2)->text(), mode);
            QVERIFY(program.details().startsWith("配置编号：1\n配置名称：配置1\n生成模式：" + mode));
            // Menus follow every change.
            QCOMPARE(program.entries(program.password.get()), QStringList{"配置1_1"});
            program.find<QPushButton>(program.center.get(), "configsave")->click();
            // Saving reports success and hides the center.
            QCOMPARE(program.dialogs().messages(), QStringList{"保存成功|配置保存成功！"});
            QVERIFY(!program.center->isVisible());
        }
        Program program;
        QCOMPARE(program.openMessage, QString());
        // Chosen from a window of another mode: the configuration's window takes its place.
        ModeWindow* other = kind == ModeKind::Password ? static_cast<ModeWindow*>(program.list.get())
                                                       : program.password.get();
        program.windows->switchTo(other->info().menuName);
        // Emits the menu's triggered signal with the entry, as a click on it would.
        other->menus().menu("xconfig")->triggered(program.entry(other, 1));
        ModeWindow* target = program.windows->window(kind);
        QCOMPARE(program.windows->current(), target);
        QVERIFY(!other->isVisible());
        const ConfigSnapshot after = ModeConfigs::forWindow(kind)->read(*target);
        QCOMPARE(after.mode, before.mode);
        // The arithmetic and equation windows have no advanced entry.
        QCOMPARE(after.request.advanced, context != 0 ? advanced : AdvancedEntry());
        QVERIFY(after == before);
        // When the rows text is restored, the single-line field shows "多行" in blue instead of the
        // items.
        if (which == ListInRows) {
            auto* item = program.find<QLineEdit>(target, "randomitem");
            QCOMPARE(item->text(), QStringLiteral("多行"));
            QCOMPARE(item->palette().color(QPalette::Text), QColor(Qt::blue));
            QCOMPARE(program.list->query().rowsitem()->toPlainText(), QStringLiteral("第一行 a\n第二行\n€"));
        }
        if (which == MultiDimension) {
            QVERIFY(program.find<QRadioButton>(target, "randomtype3")->isChecked());
            QCOMPARE(program.find<QLineEdit>(target, "rantype3query3")->text(), QStringLiteral("| "));
            QCOMPARE(program.find<QLineEdit>(target, "randomws")->text(), QStringLiteral("3"));
        }
        if (which == Equation)
            QCOMPARE(program.find<QTableWidget>(target, "elementset2")->rowCount(), 3);
        // The restored small value is drawn in black.
        if (which == RangeNumbers) {
            auto* small = program.find<QLineEdit>(target, "smallvalue");
            QCOMPARE(small->palette().color(QPalette::Text), QColor(Qt::black));
        }
    }

    // A count left at its prompt is stored as it stands, empty; applied again, the window draws one
    // value, the count rule showing "1" when generating.
    void countLeftAtItsPrompt_data() {
        // Three windows whose count field starts at the prompt "请输入随机数数量".
        QTest::addColumn<Case>("which");
        QTest::newRow("range numbers") << RangeNumbers;
        QTest::newRow("range characters") << RangeCharacters;
        QTest::newRow("list") << ListLine;
    }
    void countLeftAtItsPrompt() {
        QFETCH(Case, which);
        Program program;
        ModeWindow* window = program.range.get();
        QString countName = "randomcount";
        if (which == RangeNumbers) {
            type(window, "smallvalue", "1");
            type(window, "bigvalue", "9");
            program.find<QComboBox>(window, "precisiont")->setEditText("1");
        } else if (which == RangeCharacters) {
            program.find<QTabWidget>(window, "fwmodetype")->setCurrentIndex(1);
            type(window, "smallchar", "a");
            type(window, "bigchar", "f");
            countName = "charrandomcount";
        } else {
            program.windows->switchTo("ljmode");
            window = program.list.get();
            type(window, "randomitem", "红 黄 蓝");
        }
        auto* count = program.find<QLineEdit>(window, countName);
        QCOMPARE(count->text(), QStringLiteral("请输入随机数数量"));
        window->menus().action("configadding")->trigger();
        // The prompt is stored as an empty Count attribute, neither left out nor stored as the
        // prompt's text.
        const QDomElement stored = program.center->document().config(1).firstChildElement("RanCount");
        QVERIFY(stored.hasAttribute("Count"));
        QCOMPARE(stored.attribute("Count"), QString());
        // The details line for the count has nothing after its colon.
        QVERIFY(program.details().split(u'\n').contains(QStringLiteral("  生成的随机数数量：")));

        // Something else typed meanwhile; applying brings the empty count back.
        type(window, countName, "5");
        // Applying restores the stored empty count over the "5" typed since.
        program.center->selectAndApply(1);
        QCOMPARE(count->text(), QString());
        // generate starts a run that ends later, so the test waits up to 20 seconds. No message
        // may appear, the count field then shows "1" and exactly one value is produced.
        QVERIFY(window->generate());
        QTRY_VERIFY_WITH_TIMEOUT(!program.shell.window->generation().isRunning(), 20000);
        QCOMPARE(program.dialogs().messages(), QStringList());
        QCOMPARE(count->text(), QStringLiteral("1"));
        QCOMPARE(ValueList::values(program.shell.window->randomvalue()->wholeText()).size(), 1);
        // The stored configuration keeps its empty count.
        QCOMPARE(program.center->document().config(1).firstChildElement("RanCount").attribute("Count"),
                 QString());
    }

    void renameDeleteClear() {
        Program program;
        // Three adds from the range window give captions 配置1_1, 配置2_2 and 配置3_3.
        for (int i = 0; i < 3; ++i)
            program.range->menus().action("configadding")->trigger();
        QCOMPARE(program.entries(program.list.get()), QStringList({"配置1_1", "配置2_2", "配置3_3"}));

        // selectRow takes the configuration's 1-based number: 2 selects 配置2, which sits in grid
        // row 1.
        program.center->selectRow(2);
        program.center->findChild<QAction*>("configrename")->trigger();
        InputDialog& input = program.shell.window->nameDialog();
        QVERIFY(input.isVisible());
        QCOMPARE(input.findChild<QLineEdit*>("information")->text(), QStringLiteral("配置2"));
        input.findChild<QLineEdit*>("information")->setText("a_b");
        input.okClick();
        // A name with an underscore is refused with a warning and the dialog stays open for
        // another try.
        QCOMPARE(program.dialogs().messages(), QStringList{"警告|更改的配置名称中不可出现下划线！"});
        input.findChild<QLineEdit*>("information")->setText("周测&练习");
        input.okClick();
        QCOMPARE(program.grid()->item(1, 1)->text(), QStringLiteral("周测&练习"));
        QCOMPARE(program.center->document().name(2), QStringLiteral("周测&练习"));
        // The menu caption doubles the ampersand so that Qt shows it as a literal character, not a
        // shortcut mark.
        QCOMPARE(program.entries(program.range.get())[1], QStringLiteral("周测&&练习_2"));

        // Deleting the second of three and adding one: two entries named 配置3.
        program.center->show();
        // The Delete key reaches the focused grid only while the center is the active window.
        makeActive(program.center.get());
        program.center->selectRow(2);
        program.grid()->setFocus();
        // Deleting the second of three renumbers the rest, so the old third row now reads 2.
        QTest::keyClick(program.grid(), Qt::Key_Delete);
        QCOMPARE(program.grid()->rowCount(), 2);
        QCOMPARE(program.grid()->item(1, 0)->text(), QStringLiteral("2"));
        // The new configuration is named after its position 3, which matches the renamed old
        // third, and Count becomes "3".
        program.range->menus().action("configadding")->trigger();
        QCOMPARE(program.entries(program.range.get()), QStringList({"配置1_1", "配置3_2", "配置3_3"}));
        QCOMPARE(program.center->document().configs().attribute("Count"), QStringLiteral("3"));

        // After clear the grid keeps one blank row, the details are empty, Count is "0" and the
        // menus have no entries.
        program.find<QPushButton>(program.center.get(), "configclear")->click();
        QCOMPARE(program.grid()->rowCount(), 1);
        QCOMPARE(program.grid()->item(0, 0)->text(), QString());
        QCOMPARE(program.details(), QString());
        QCOMPARE(program.center->document().configs().attribute("Count"), QStringLiteral("0"));
        QVERIFY(program.entries(program.range.get()).isEmpty());
        // Apply and delete on an empty list do nothing; the center stays.
        program.center->show();
        // Apply on an empty list leaves the center shown, and deleteCurrent removes nothing.
        program.find<QPushButton>(program.center.get(), "configuse")->click();
        QVERIFY(program.center->isVisible());
        program.center->deleteCurrent();
        QCOMPARE(program.center->document().count(), 0);
        // Unsaved: the file still has none of this.
        QVERIFY(ShellFixture::readFile("config.xml").contains("<Configs Count=\"0\"/>"));
    }

    // The ini value has the form name_number. A matching name at an existing number is applied and
    // kept. A name that differs is not applied and the value is cleared. A number beyond the list
    // is not applied and the value is kept.
    void defaultConfiguration_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("afterwards");
        QTest::addColumn<bool>("applied");
        QTest::newRow("name matches") << "口令_2"
                                      << "口令_2" << true;
        QTest::newRow("renamed since") << "旧名_2"
                                       << "" << false;
        QTest::newRow("beyond the list") << "口令_3"
                                         << "口令_3" << false;
    }
    void defaultConfiguration() {
        QFETCH(QString, stored);
        QFETCH(QString, afterwards);
        QFETCH(bool, applied);
        // The file declares gb2312 while the names are encoded with GB18030; these characters
        // encode the same in both.
        ShellFixture::writeFile(
            "config.xml",
            "<?xml version=\"1.0\" encoding=\"gb2312\"?><XMLPackage><Configs Count=\"2\">"
            "<Config Name=\"a\" Mode=\"列举模式\"/><Config Name=\"" +
                QStringEncoder("GB18030").encode(QStringLiteral("口令")) + "\" Mode=\"" +
                QStringEncoder("GB18030").encode(QStringLiteral("密码模式")) +
                "\"><BaseInfo Length=\"9\" Lower=\"0\" Upper=\"1\" Number=\"0\" Sign=\"0\"/>"
                "<RanCount Count=\"6\"/><RecordInfo AllowRepeat=\"0\" AllowNewLine=\"1\"/>"
                "</Config></Configs></XMLPackage>");
        const IniFile softquery(ProgramFolder::filePath(u"softquery.ini"));
        softquery.writeString(u"config", u"default", stored);
        Program program;
        // applyDefault reads the value, and when it matches, fills the password window and makes
        // it current.
        program.commands->applyDefault(softquery);
        QCOMPARE(softquery.readString(u"config", u"default", "<none>"), afterwards);
        QCOMPARE(program.windows->current() == program.password.get(), applied);
        if (applied) {
            // Length 9, Upper 1, Lower 0 and AllowRepeat 0 from the file must show in the password
            // window.
            QCOMPARE(program.find<QLineEdit>(program.password.get(), "randomlength")->text(),
                     QStringLiteral("9"));
            QVERIFY(program.find<QCheckBox>(program.password.get(), "optionupper")->isChecked());
            QVERIFY(!program.find<QCheckBox>(program.password.get(), "optionlower")->isChecked());
            QVERIFY(!program.find<QCheckBox>(program.password.get(), "randomrepeat")->isChecked());
            QVERIFY(!program.center->isVisible());
        }
    }

    void unreadableDocumentIsReportedAndKept() {
        // A cut-off file: the message names its path and says it was renamed, the document starts
        // empty and exactly one renamed copy with the original bytes is left.
        ShellFixture::writeFile("config.xml", "<XMLPackage><Configs");
        Program program;
        QVERIFY2(program.openMessage.contains(ConfigFile::path()), qPrintable(program.openMessage));
        QVERIFY(program.openMessage.contains("改名为"));
        QCOMPARE(program.center->document().count(), 0);
        const QStringList aside = QDir(ProgramFolder::path()).entryList({"config.xml.unreadable-*"});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(ShellFixture::readFile(aside.first()), QByteArray("<XMLPackage><Configs"));
    }

    // Another instance saved config.xml after this one read it: the save keeps its configuration, the
    // list shows both and the message says so; a file changed into something unreadable is replaced
    // only when the user agrees, and no success is reported otherwise.
    void anotherInstanceSavedMeanwhile() {
        Program program;
        // This instance adds one configuration and keeps it unsaved.
        program.range->menus().action("configadding")->trigger();
        {
            // A second open of the same file stands in for another instance, which adds and
            // renames a configuration and saves it first.
            ConfigFile::Opened other = ConfigFile::open(ConfigFile::path());
            other.document.add(ModeConfigs::forWindow(ModeKind::Password)->read(*program.password));
            QVERIFY(other.document.rename(1, "别的窗口"));
            QCOMPARE(ConfigFile::saveMerging(ConfigFile::path(), other.document, other.base, false, nullptr),
                     DocumentMerge::Saved::Outcome::Saved);
        }
        // This save keeps the other instance's configuration ahead of its own and adds a note to
        // the success message. The grid, the menus and the file all show both, renumbered.
        program.find<QPushButton>(program.center.get(), "configsave")->click();
        QCOMPARE(
            program.dialogs().messages(),
            QStringList{"保存成功|配置保存成功！\r配置文件在读取之后已被其他程序修改，其中的配置已一并保留，"
                        "配置列表已更新。"});
        QCOMPARE(program.center->document().names(), QStringList({"别的窗口", "配置1"}));
        QCOMPARE(program.grid()->item(0, 1)->text(), QStringLiteral("别的窗口"));
        QCOMPARE(program.entries(program.range.get()), QStringList({"别的窗口_1", "配置1_2"}));
        QCOMPARE(ConfigDocument(XmlFile::read(ConfigFile::path()).document).names(),
                 QStringList({"别的窗口", "配置1"}));

        program.dialogs().shown.clear();
        program.list->menus().action("configadding")->trigger();
        // The file becomes unreadable between adding and saving.
        ShellFixture::writeFile("config.xml", "<XMLPackage><Configs");
        // Answering No leaves the file's bytes as they are, keeps the center open and shows no
        // success.
        program.dialogs().buttonAnswers.enqueue(QMessageBox::No);
        program.find<QPushButton>(program.center.get(), "configsave")->click();
        QCOMPARE(program.dialogs().shown.size(), 1);
        QCOMPARE(program.dialogs().shown.first().title, QStringLiteral("配置文件已被修改"));
        QVERIFY(program.dialogs().shown.first().text.contains(ConfigFile::path()));
        QCOMPARE(ShellFixture::readFile("config.xml"), QByteArray("<XMLPackage><Configs"));
        QVERIFY(program.center->isVisible());
        // Answering Yes replaces the file, which then holds the two earlier configurations and the
        // list one.
        program.dialogs().buttonAnswers.enqueue(QMessageBox::Yes);
        program.find<QPushButton>(program.center.get(), "configsave")->click();
        QCOMPARE(program.dialogs().messages().last(), QStringLiteral("保存成功|配置保存成功！"));
        QCOMPARE(ConfigDocument(XmlFile::read(ConfigFile::path()).document).count(), 3);
    }

    void layoutFollowsSize() {
        Program program;
        program.range->menus().action("configadding")->trigger();
        // Growing the center by 100 pixels widens the info browser by the same 100, and the save
        // button stays inside the window.
        program.center->resize(800, 500);
        auto* info = program.find<QPlainTextEdit>(program.center.get(), "infobrowser");
        auto* save = program.find<QPushButton>(program.center.get(), "configsave");
        const int width = info->width();
        program.center->resize(900, 600);
        QCOMPARE(info->width(), width + 100);
        QVERIFY(save->geometry().right() < program.center->width());
        QVERIFY(save->geometry().bottom() < program.center->height());
        // For looking at: ZORVANE_SCREENSHOT=path.png writes the center as it shows.
        const QString shot = qEnvironmentVariable("ZORVANE_SCREENSHOT");
        if (!shot.isEmpty()) {
            program.list->menus().action("configadding")->trigger();
            program.center->resize(640, 400);
            program.center->selectRow(1);
            // Waits 200 ms so pending layout and paint events are handled before the grab.
            QTest::qWait(200);
            program.center->grab().save(shot);
        }
    }
};

// Runs the tests under a QApplication, which the widgets need.
QTEST_MAIN(TestConfigCenter)
#include "test_config_center.moc"
