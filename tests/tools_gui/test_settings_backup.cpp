// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "../shell/ShellFixture.h"
#include "documents/ConfigFile.h"
#include "documents/StyleFile.h"
#include "documents/gui/ConfigCenter.h"
#include "documents/gui/StyleCenter.h"
#include "documents/gui/StyleCommands.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/RangeWindow.h"
#include "platform/IniFile.h"
#include "platform/XmlFile.h"
#include "processing/gui/RecordEditor.h"
#include "services/JobSignalling.h"
#include "shell/StartupWiring.h"
#include "support/ConfigSamples.h"
#include "tools/gui/FolderChooser.h"
#include "tools/gui/SettingsDialog.h"
#include "tools/gui/ToolCommands.h"
#include "widgets/GenerationEdit.h"

namespace {

// Two styles go in sframe and one in rframe, each count matching its entries. Other tests read the
// sframe names back as StyleFrame::Generation ("夜间", "大字"). Menus and combos show them with a
// 1-based index appended, e.g. "大字_2". Restore tests compare style.xml byte for byte with this
// text.
const QByteArray kStyles =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Styles>\n"
    "  <sframe count=\"2\">\n"
    "    <style name=\"夜间\" charset=\"DEFAULT_CHARSET\" fontname=\"DejaVu Sans\" fontcolor=\"0,255,0\" "
    "fontsize=\"15\" fontstyle=\"\" bgcolor=\"10,20,30\"/>\n"
    "    <style name=\"大字\" charset=\"DEFAULT_CHARSET\" fontname=\"DejaVu Sans\" fontcolor=\"0,0,0\" "
    "fontsize=\"20\" fontstyle=\"fsBold\" bgcolor=\"255,255,255\"/>\n"
    "  </sframe>\n"
    "  <rframe count=\"1\">\n"
    "    <style name=\"护眼\" charset=\"DEFAULT_CHARSET\" fontname=\"DejaVu Sans\" fontcolor=\"40,60,40\" "
    "fontsize=\"13\" fontstyle=\"\" bgcolor=\"204,232,207\"/>\n"
    "  </rframe>\n</Styles>\n";

// The record window, the range window, both centers, the settings dialog and the folder chooser,
// wired as the program wires them.
struct Program {
    // Fixture that supplies the record window and the recording dialogs. It is the last thing
    // released in ~Program.
    ShellFixture shell;
    // Table handed to StartupWiring::modeEnvironment together with the record window and the
    // shell's services.
    AdvancedTable advanced;
    std::unique_ptr<ModeWindows> windows;
    std::unique_ptr<ModeEnvironment> environment;
    // The mode window whose menus menu() triggers. It is added to and shown through windows.
    std::unique_ptr<RangeWindow> range;
    // Opened on ConfigFile::path(). It shares its document with settings and its commands with
    // tools.
    std::unique_ptr<ConfigCenter> configs;
    // Opened on StyleFile::path(). It feeds the style menus through styleCommands and the
    // default-style view of settings.
    std::unique_ptr<StyleCenter> styles;
    std::unique_ptr<StyleCommands> styleCommands;
    // One dialog serving the time-out, default mode, default configuration and default style
    // views.
    std::unique_ptr<SettingsDialog> settings;
    std::unique_ptr<FolderChooser> chooser;
    std::unique_ptr<ToolCommands> tools;

    // Builds the pieces in dependency order. The record window comes from the shell and the mode
    // environment from the record window. The range window is registered and shown, then both
    // centers open their files. The style menus are filled, and the settings dialog gets both
    // documents. The chooser is created, and finally ToolCommands ties them all to the dialogs.
    Program() {
        RecordWindow& record = shell.open();
        environment.reset(
            new ModeEnvironment(StartupWiring::modeEnvironment(record, shell.services, advanced)));
        windows = std::make_unique<ModeWindows>(*environment);
        range = std::make_unique<RangeWindow>(*environment);
        windows->add(range.get());
        windows->show(range.get());
        configs = std::make_unique<ConfigCenter>(*shell.services.dialogs, record.nameDialog(), record.help());
        configs->open(ConfigFile::path());
        styles = std::make_unique<StyleCenter>(*shell.services.dialogs, record.nameDialog(), record.help(),
                                               record.randomvalue(), record.randrecord());
        styles->open(StyleFile::path());
        styleCommands =
            std::make_unique<StyleCommands>(record.menus().generation, record.menus().record, *styles);
        styleCommands->setMenus();
        settings = std::make_unique<SettingsDialog>(*shell.services.dialogs, record.help(),
                                                    configs->document(), styles->document());
        // A time-out accepted in the settings dialog reaches the record window's job timer through
        // this connection. timeoutView checks this through timeoutInterval().
        QObject::connect(settings.get(), &SettingsDialog::timeoutChanged, &record,
                         [&record](int ms) { record.signalling().setTimeoutInterval(ms); });
        chooser = std::make_unique<FolderChooser>();
        tools = std::make_unique<ToolCommands>(*windows, *settings, *chooser, *configs, *styles,
                                               *shell.services.dialogs, record.help());
    }
    // The resets follow reverse declaration order. Listing them lets shell.reset() run only after
    // every object wired to the shell's window is gone.
    ~Program() {
        tools.reset();
        chooser.reset();
        settings.reset();
        styleCommands.reset();
        styles.reset();
        configs.reset();
        range.reset();
        environment.reset();
        windows.reset();
        shell.reset();
    }
    // Records every dialog shown; messages() gives them as "title|text", which the tests match by
    // prefix or whole string.
    RecordingDialogs& dialogs() { return shell.dialogs(); }
    // Triggers an action of the range window's menus by its object name, as choosing the menu item
    // would.
    void menu(const char* item) { range->menus().action(item)->trigger(); }
    template <typename T>
    T* find(QWidget* in, const QString& name) {
        T* found = in->findChild<T*>(name);
        // Same immediately called lambda as the other helpers, so a missing child fails the test
        // while the function still returns a pointer.
        [&] { QVERIFY2(found, qPrintable(name)); }();
        return found;
    }
    template <typename T>
    T* setting(const QString& name) {
        return find<T>(settings.get(), name);
    }
    // Opens softquery.ini anew on each call, so the tests read what the dialog actually wrote to
    // disk.
    IniFile softquery() { return IniFile(ProgramFolder::filePath(u"softquery.ini")); }
    // Only actions named "styleentry" count. Any other action in the style submenu is left out of
    // the captions.
    QStringList styleEntries(const BoxMenu& menu) {
        QStringList captions;
        for (QAction* action : menu.style->actions())
            if (action->objectName() == u"styleentry")
                captions << action->text();
        return captions;
    }
};

}  // namespace

class TestSettingsBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and data row. Each one starts from an empty program folder
    // holding just the kStyles bytes as style.xml.
    void init() {
        ShellFixture::clearProgramFolder();
        ShellFixture::writeFile("style.xml", kStyles);
    }

    // The time-out view: what it shows for the stored line, the user's steps, the line written and the
    // record window's timer.
    void timeoutView_data() {
        // stored is the time-out file content (empty: no file). checkedShown and numberShown are
        // what the dialog first shows. check, typed and unit are the user's steps. numberAfter is
        // the field after them, line is the file written, and interval is the timer value.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("checkedShown");
        QTest::addColumn<QString>("numberShown");
        QTest::addColumn<int>("check");      // -1 leave, 0 uncheck, 1 check
        QTest::addColumn<QString>("typed");  // empty: leave
        QTest::addColumn<QString>("unit");   // empty: leave
        QTest::addColumn<QString>("numberAfter");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("interval");
        // A stored 0 shows as switched off. Checking and typing 30 in the default seconds writes
        // the time in milliseconds followed by the shown unit: "30000 s".
        QTest::newRow("30 seconds") << QByteArray("0 s\r\n") << false << "0" << 1 << "30"
                                    << ""
                                    << "30" << QByteArray("30000 s\r\n") << 30000;
        // "2000 s" shows 2. Switching the unit to milliseconds rewrites the field to 2000 and
        // stores "2000 ms", with the same 2000 ms interval.
        QTest::newRow("seconds to milliseconds") << QByteArray("2000 s\r\n") << true << "2" << -1 << ""
                                                 << "毫秒"
                                                 << "2000" << QByteArray("2000 ms\r\n") << 2000;
        // 2500 ms shown in seconds is 2.5, which rounds half to even to 2. The stored value
        // follows the shown number, so 2000 is written, not 2500.
        QTest::newRow("milliseconds to seconds, half to even")
            << QByteArray("2500 ms\r\n") << true << "2500" << -1 << ""
            << "秒"
            << "2" << QByteArray("2000 s\r\n") << 2000;
        // Unchecking writes "0 s" and sets the timer interval to 0.
        QTest::newRow("switched off") << QByteArray("30000 s\r\n") << true << "30" << 0 << ""
                                      << ""
                                      << "0" << QByteArray("0 s\r\n") << 0;
        // Without a time-out file the view shows unchecked with 0, as a stored zero does.
        QTest::newRow("no file") << QByteArray() << false << "0" << 1 << "5"
                                 << ""
                                 << "5" << QByteArray("5000 s\r\n") << 5000;
        // A stored line without CR LF is still read. 2147483647, the largest int, is accepted and
        // written with the milliseconds unit.
        QTest::newRow("largest timer") << QByteArray("1 ms") << true << "1" << -1 << "2147483647"
                                       << ""
                                       << "2147483647" << QByteArray("2147483647 ms\r\n") << 2147483647;
    }
    void timeoutView() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, checkedShown);
        QFETCH(QString, numberShown);
        QFETCH(int, check);
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        QFETCH(QString, numberAfter);
        QFETCH(QByteArray, line);
        QFETCH(int, interval);
        // An empty stored value means no file is written, which is the "no file" row.
        if (!stored.isEmpty())
            ShellFixture::writeFile("timepass.dat", stored);
        Program program;
        program.menu("passtimesetting");
        QVERIFY(program.settings->isVisible());
        QCOMPARE(program.settings->windowTitle(), QString("超时设置"));
        // The default-mode group belongs to another view of the same dialog and is hidden in the
        // time-out view.
        QVERIFY(program.setting<QGroupBox>("defaultmodeset")->isHidden());
        auto* box = program.setting<QCheckBox>("usetimepassing");
        auto* edit = program.setting<QLineEdit>("xtime");
        auto* units = program.setting<QComboBox>("xunits");
        QCOMPARE(box->isChecked(), checkedShown);
        QCOMPARE(edit->isEnabled(), checkedShown);
        QCOMPARE(edit->text(), numberShown);
        // The box is clicked only when its state differs from the wanted one, so -1 never clicks
        // and 0 or 1 click at most once.
        if (check >= 0 && box->isChecked() != bool(check))
            box->click();
        if (!typed.isEmpty())
            edit->setText(typed);
        if (!unit.isEmpty())
            units->setCurrentText(unit);
        QCOMPARE(edit->text(), numberAfter);
        program.find<QPushButton>(program.settings.get(), "ok")->click();
        QVERIFY(!program.settings->isVisible());
        QCOMPARE(ShellFixture::readFile("timepass.dat"), line);
        // The interval reached the record window through the timeoutChanged connection made in
        // Program.
        QCOMPARE(program.shell.window->signalling().timeoutInterval(), interval);
        QVERIFY(program.dialogs().messages().isEmpty());
    }

    // A time-out a timer cannot hold is refused; cancel stores nothing.
    void timeoutRefusedOrCancelled() {
        ShellFixture::writeFile("timepass.dat", "1000 ms\r\n");
        Program program;
        program.menu("passtimesetting");
        // One more than the largest int; no timer interval can hold it.
        program.setting<QLineEdit>("xtime")->setText("2147483648");
        program.settings->okClick();
        // The refused OK leaves the dialog open with exactly one warning, so the user can correct
        // the value.
        QVERIFY(program.settings->isVisible());
        QCOMPARE(program.dialogs().messages().size(), 1);
        QVERIFY(program.dialogs().messages().constFirst().startsWith("警告|超时时间不能超过2147483647毫秒"));
        program.settings->cancelClick();
        QVERIFY(!program.settings->isVisible());
        // Cancel after the refusal leaves the original line exactly as it was.
        QCOMPARE(ShellFixture::readFile("timepass.dat"), QByteArray("1000 ms\r\n"));
    }

    void defaultModeView_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("checkedShown");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QString>("written");
        // Without softquery.ini "mode1" is checked. Choosing "mode10" writes "eqmode".
        QTest::newRow("no file") << QByteArray() << "mode1"
                                 << "mode10"
                                 << "eqmode";
        // A stored "cpmode" shows "mode5" checked. Choosing "mode6" writes "imgmode".
        QTest::newRow("combination") << QByteArray("[mode]\r\ndefault=cpmode\r\n") << "mode5"
                                     << "mode6"
                                     << "imgmode";
        // Upper-case section and key are still read, so "flmode" shows "mode8". With nothing
        // chosen, OK writes "flmode" back.
        QTest::newRow("file mode kept") << QByteArray("[MODE]\r\nDefault=flmode\r\n") << "mode8"
                                        << ""
                                        << "flmode";
    }
    void defaultModeView() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, checkedShown);
        QFETCH(QString, choose);
        QFETCH(QString, written);
        if (!ini.isEmpty())
            ShellFixture::writeFile("softquery.ini", ini);
        Program program;
        program.menu("defaultmode");
        QCOMPARE(program.settings->windowTitle(), QString("设置默认生成模式"));
        // Either way of hiding the time-out box passes, whether hidden itself or inside a hidden
        // parent.
        QVERIFY(program.setting<QWidget>("usetimepassing")->isHidden() ||
                !program.setting<QWidget>("usetimepassing")->isVisibleTo(program.settings.get()));
        QVERIFY(program.setting<QRadioButton>(checkedShown)->isChecked());
        if (!choose.isEmpty())
            program.setting<QRadioButton>(choose)->setChecked(true);
        program.settings->okClick();
        QCOMPARE(program.softquery().readString(u"mode", u"default", "<none>"), written);
    }

    // The default configuration view offers every configuration, unsaved ones too.
    void defaultConfigView_data() {
        // configurations is how many configurations are added in memory before the view opens.
        // stored is the default name in softquery.ini and uncheck switches the default off.
        // written is the value OK leaves there.
        QTest::addColumn<int>("configurations");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checkedShown");
        QTest::addColumn<bool>("uncheck");
        QTest::addColumn<QString>("written");
        // Entries carry a 1-based index after the name, so "配置2_2" matches the second of three
        // added configurations and is shown checked.
        QTest::newRow("stored one shown") << 3 << "配置2_2" << true << false << "配置2_2";
        // A stored name with no matching entry shows the box unchecked. OK then writes an empty
        // default.
        QTest::newRow("stale name not shown") << 3 << "旧名_2" << false << false << "";
        QTest::newRow("no configurations") << 0 << "配置1_1" << false << false << "";
        // Unchecking a shown default writes an empty value, not the old name.
        QTest::newRow("switched off") << 2 << "配置1_1" << true << true << "";
    }
    void defaultConfigView() {
        QFETCH(int, configurations);
        QFETCH(QString, stored);
        QFETCH(bool, checkedShown);
        QFETCH(bool, uncheck);
        QFETCH(QString, written);
        ShellFixture::writeFile("softquery.ini", ("[config]\r\ndefault=" + stored + "\r\n").toUtf8());
        Program program;
        // Added configurations are not saved to config.xml, yet the combo counts every one of
        // them.
        for (int i = 0; i < configurations; ++i)
            program.configs->addCurrent(ConfigSamples::range());
        program.menu("defaultconfig");
        auto* box = program.setting<QCheckBox>("usedefaultconfigset");
        auto* combo = program.setting<QComboBox>("defaultconfig");
        QCOMPARE(combo->count(), configurations);
        QCOMPARE(box->isChecked(), checkedShown);
        QCOMPARE(program.setting<QGroupBox>("defaultconfigset")->isEnabled(), checkedShown);
        // While the box is unchecked the combo shows no current text.
        QCOMPARE(combo->currentText(), checkedShown ? stored : QString());
        if (uncheck)
            box->click();
        program.settings->okClick();
        QCOMPARE(program.softquery().readString(u"config", u"default", "<none>"), written);
    }

    void defaultStyleView() {
        // Only the generation default ("rdefault") is stored. The record default ("mdefault")
        // starts unset.
        ShellFixture::writeFile("softquery.ini", "[style]\r\nrdefault=大字_2\r\n");
        Program program;
        program.menu("defaultstyle");
        QCOMPARE(program.settings->windowTitle(), QString("设置默认样式"));
        auto* generation = program.setting<QComboBox>("defaultrstyle");
        auto* record = program.setting<QComboBox>("defaultmstyle");
        QCOMPARE(generation->currentText(), QString("大字_2"));
        // The record combo starts with no selection, though its first item is the single rframe
        // style "护眼_1".
        QCOMPARE(record->currentText(), QString());
        QCOMPARE(record->itemText(0), QString("护眼_1"));
        // The box shows checked because one of the two defaults is stored.
        QVERIFY(program.setting<QCheckBox>("usedefaultstyleset")->isChecked());
        record->setCurrentIndex(0);
        program.settings->okClick();
        QCOMPARE(program.softquery().readString(u"style", u"rdefault", "<none>"), QString("大字_2"));
        // After choosing index 0, both keys are written. The one the user did not touch keeps its
        // stored value.
        QCOMPARE(program.softquery().readString(u"style", u"mdefault", "<none>"), QString("护眼_1"));

        // The dialog keeps its widgets between views, so the record pointer from the first opening
        // still refers to the live combo.
        program.menu("defaultstyle");
        program.setting<QCheckBox>("usedefaultstyleset")->click();
        QVERIFY(!record->isEnabled());
        program.settings->okClick();
        // Switching the defaults off writes both keys as empty values; the keys stay in the file
        // rather than being removed.
        QCOMPARE(program.softquery().readString(u"style", u"rdefault", "<none>"), QString());
        QCOMPARE(program.softquery().readString(u"style", u"mdefault", "<none>"), QString());
    }

    void chooserCaptions_data() {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("caption");
        // The configuration and style backups share one caption.
        QTest::newRow("config") << "config"
                                << "请选择要备份到的文件夹";
        QTest::newRow("style") << "style"
                               << "请选择要备份到的文件夹";
        QTest::newRow("upgrade") << "randsavepath"
                                 << "请选择要输出升级后的rand文件的文件夹";
        // A purpose the chooser has no caption for still gets a caption instead of failing.
        QTest::newRow("other") << "x"
                               << "请选择要xx到的文件夹";
    }
    void chooserCaptions() {
        QFETCH(QString, purpose);
        QFETCH(QString, caption);
        FolderChooser chooser;
        chooser.showFor(purpose);
        QCOMPARE(chooser.windowTitle(), caption);
        // The label repeats the title followed by a full-width colon.
        QCOMPARE(chooser.findChild<QLabel*>("selectinfo")->text(), caption + "：");
        auto* drives = chooser.findChild<QComboBox*>("savetodrive");
        // The first drive entry carries "/" as its data; selecting it makes "/" both the root and
        // the selected folder.
        QCOMPARE(drives->itemData(0).toString(), QString("/"));
        drives->setCurrentIndex(0);
        QCOMPARE(chooser.root(), QString("/"));
        QCOMPARE(chooser.selectedFolder(), QString("/"));
    }

    // The two upgrade commands of the menu open their windows; the chooser's OK for "randsavepath"
    // hands the folder to the rand upgrade window.
    void upgradeCommands() {
        Program program;
        QStringList shown;
        QObject::connect(program.tools.get(), &ToolCommands::configUpgradeRequested,
                         [&shown] { shown << "config"; });
        QObject::connect(program.tools.get(), &ToolCommands::randUpgradeRequested,
                         [&shown] { shown << "rand"; });
        QString folder;
        QObject::connect(program.tools.get(), &ToolCommands::randPathChosen,
                         [&folder](const QString& chosen) { folder = chosen; });
        program.menu("configupgrading");
        program.menu("randversionx");
        QCOMPARE(shown, (QStringList{"config", "rand"}));
        // Choosing a root and pressing OK in the "randsavepath" chooser hands the folder to the
        // randPathChosen receiver.
        program.chooser->showFor("randsavepath");
        program.chooser->setRoot("/");
        program.chooser->okClick();
        QCOMPARE(folder, QString("/"));
    }

    // A backup holds the documents as they stand in memory; restoring it puts the same bytes back in
    // the program's file and the lists and menus follow at once.
    void backupThenRestore() {
        QTemporaryDir folder;
        Program program;
        // The configuration is added only in memory. The backup must still contain it, while the
        // saved config.xml does not.
        program.configs->addCurrent(ConfigSamples::range());
        program.configs->hide();
        program.menu("configbackuping");
        QVERIFY(program.chooser->isVisible());
        // The backup goes into the temporary folder under a fixed file name, which the success
        // message repeats.
        program.chooser->selectFolder(folder.path());
        QCOMPARE(program.chooser->selectedFolder(), folder.path());
        program.chooser->okClick();
        QVERIFY(!program.chooser->isVisible());
        const QString configBackup = folder.filePath("ConfigBackup.xml");
        QCOMPARE(program.dialogs().messages().constLast(),
                 QString("备份成功|随机数配置已成功备份到指定路径，文件名为ConfigBackup.xml。"));
        const QByteArray backupBytes = fileBytes(configBackup);
        // The backup parses as a configuration document holding just the one in-memory
        // configuration.
        QCOMPARE(ConfigDocument(XmlFile::parse(backupBytes).document).names(), QStringList({"配置1"}));
        // The saved file does not hold the unsaved configuration.
        QCOMPARE(ConfigDocument(XmlFile::read(ConfigFile::path()).document).count(), 0);

        program.menu("stylebackuping");
        program.chooser->selectFolder(folder.path());
        program.chooser->okClick();
        // The style document is unchanged since loading, so its backup is byte-identical to
        // style.xml.
        QCOMPARE(fileBytes(folder.filePath("StyleBackup.xml")), ShellFixture::readFile("style.xml"));

        // Changes after the backup are undone by the restore.
        program.configs->clearAll();
        program.styles->showFor(StyleFrame::Generation, false);
        program.styles->clearAll();
        program.styles->hide();
        QVERIFY(program.styleEntries(program.shell.window->menus().generation).isEmpty());

        // The queued path is what the next open-file dialog returns.
        program.dialogs().fileAnswers.enqueue(configBackup);
        program.menu("configrestoring");
        // The open dialog is second to last because the success message comes after it.
        const RecordingDialogs::Shown& asked = program.dialogs().shown.at(program.dialogs().shown.size() - 2);
        QCOMPARE(asked.kind, QString("open"));
        QCOMPARE(asked.title, QString("请打开要还原的配置备份文件ConfigBackup.xml"));
        QCOMPARE(asked.file.filters, QStringList({"配置备份文件 (ConfigBackup.xml)"}));
        QCOMPARE(program.dialogs().messages().constLast(), QString("还原成功|随机数配置还原成功！"));
        // The restored file holds exactly the backup's bytes, and the center's list follows
        // without a reload by the test.
        QCOMPARE(ShellFixture::readFile("config.xml"), backupBytes);
        QCOMPARE(program.configs->document().names(), QStringList({"配置1"}));

        program.dialogs().fileAnswers.enqueue(folder.filePath("StyleBackup.xml"));
        program.menu("stylerestoring");
        QCOMPARE(program.dialogs().messages().constLast(), QString("还原成功|样式还原成功！"));
        QCOMPARE(ShellFixture::readFile("style.xml"), kStyles);
        // The generation menu is rebuilt at once with the indexed names from the restored styles.
        QCOMPARE(program.styleEntries(program.shell.window->menus().generation),
                 QStringList({"夜间_1", "大字_2"}));
    }

    // A restore file of the wrong kind, or no document at all, replaces nothing.
    void brokenRestoreReplacesNothing_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("content");
        // Each row pairs a menu item with a file that item must refuse: the wrong root element, a
        // truncated style file, or a deep nesting.
        QTest::newRow("configuration file as style backup")
            << "stylerestoring" << QByteArray("<XMLPackage><Configs Count=\"0\"/></XMLPackage>");
        QTest::newRow("style file as configuration backup") << "configrestoring" << kStyles;
        // The first 120 bytes of the style text, which leave the XML unfinished.
        QTest::newRow("cut-off style backup") << "stylerestoring" << kStyles.left(120);
        // Refused in one linear pass, without freezing the window or copying it in.
        QTest::newRow("configuration backup nested 100,000 levels")
            << "configrestoring"
            << "<XMLPackage><Configs Count=\"0\">" + QByteArray("<a>").repeated(100'000) +
                   QByteArray("</a>").repeated(100'000) + "</Configs></XMLPackage>";
    }
    void brokenRestoreReplacesNothing() {
        QFETCH(QString, item);
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        // The file gets the name the matching restore expects, so only its content is wrong.
        const QString path =
            folder.filePath(item == u"stylerestoring" ? "StyleBackup.xml" : "ConfigBackup.xml");
        writeBytes(path, content);
        Program program;
        program.configs->addCurrent(ConfigSamples::list());
        // Captured after the in-memory addition, so the comparison below covers whatever that
        // addition did to the file.
        const QByteArray configBefore = ShellFixture::readFile("config.xml");
        program.dialogs().fileAnswers.enqueue(path);
        program.menu(item.toUtf8().constData());
        QVERIFY(program.dialogs().messages().constLast().startsWith("还原失败|"));
        QVERIFY(program.dialogs().messages().constLast().contains("没有被还原"));
        QCOMPARE(ShellFixture::readFile("style.xml"), kStyles);
        QCOMPARE(ShellFixture::readFile("config.xml"), configBefore);
        // The in-memory documents are untouched as well: one configuration and both generation
        // styles remain.
        QCOMPARE(program.configs->document().count(), 1);
        QCOMPARE(program.styles->document().names(StyleFrame::Generation), QStringList({"夜间", "大字"}));
    }

    void cancelledRestoreChangesNothing() {
        Program program;
        program.menu("stylerestoring");
        // With no file answer queued, the open dialog is the only dialog shown. No success or
        // failure message follows.
        QCOMPARE(program.dialogs().shown.size(), 1);
        QCOMPARE(program.dialogs().shown.constFirst().title,
                 QString("请打开要还原的样式备份文件StyleBackup.xml"));
        QCOMPARE(ShellFixture::readFile("style.xml"), kStyles);
    }

    // "换行转换(&N)" of a mode window's "工具(&T)" menu asks for the newline tool.
    void newLineToolFromMenu() {
        Program program;
        int shown = 0;
        // Counts emissions, so a menu item wired twice would show as 2.
        QObject::connect(program.tools.get(), &ToolCommands::newLineToolRequested, [&shown] { ++shown; });
        program.menu("newlineconverting");
        QCOMPARE(shown, 1);
    }
};

QTEST_MAIN(TestSettingsBackup)
#include "test_settings_backup.moc"
