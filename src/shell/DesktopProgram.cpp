// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DesktopProgram.h"

#include <QApplication>
#include <QTimer>

#include "documents/ConfigFile.h"
#include "documents/StyleFile.h"
#include "platform/IniFile.h"
#include "processing/gui/RecordEditor.h"
#include "services/JobSignalling.h"
#include "shell/StartupWiring.h"
#include "widgets/GenerationEdit.h"

// Members are built in the header's declaration order, not the order of this list. That order lets
// each member use the ones it takes. The record window comes before the environment, the list
// window before the detail dialog that uses its query, and that dialog before the multi-dimension
// and combination windows. Each center exists before its const problem string stores what open
// returned. fileConvert gets this object as its ConfigReload. Reordering the header's members
// would change what exists when each is built.
DesktopProgram::DesktopProgram(PlatformServices& platform, const QStringList& files)
    : services(platform),
      record(services, files),
      environment(StartupWiring::modeEnvironment(record, services, advanced)),
      windows(environment),
      animations(record, record.generation(), windows),
      rangeWindow(environment),
      listWindow(environment),
      detailDialog(*services.dialogs, record.help(), listWindow.query()),
      multiWindow(environment, detailDialog, record.nameDialog()),
      advancedDialog(advanced, services, record.help()),
      passwordWindow(environment),
      combinationWindow(environment, detailDialog, record.nameDialog()),
      arithmeticWindow(environment),
      equationWindow(environment),
      imageWindow(environment),
      audioWindow(environment),
      fileWindow(environment),
      configCenter(*services.dialogs, record.nameDialog(), record.help()),
      configProblem(configCenter.open(ConfigFile::path())),
      configCommands(windows, configCenter, advanced),
      styleCenter(*services.dialogs, record.nameDialog(), record.help(), record.randomvalue(),
                  record.randrecord()),
      styleProblem(styleCenter.open(StyleFile::path())),
      styleCommands(record.menus().generation, record.menus().record, styleCenter),
      settingsDialog(*services.dialogs, record.help(), configCenter.document(), styleCenter.document()),
      toolCommands(windows, settingsDialog, folderChooser, configCenter, styleCenter, *services.dialogs,
                   record.help()),
      fileConvert(record.signalling(), *services.dialogs, record.help(), this),
      configUpgrade(fileConvert, *services.dialogs, record.help()),
      randUpgrade(fileConvert, *services.dialogs, record.help()) {
    // Closing the record window or a mode window ends the program, whatever other window stays open;
    // no animation outlives it.
    QObject::connect(&record, &RecordWindow::closed, qApp, &QCoreApplication::quit);
    // The animations are shut down on the same closed signal that ends the program.
    QObject::connect(&record, &RecordWindow::closed, &animations, &Animations::shutdown);
    // Any mode window's quit request also ends the program.
    QObject::connect(&windows, &ModeWindows::quitRequested, qApp, &QCoreApplication::quit);
    registerModeWindows();
    wireDocuments();
    wireTools();
}

void DesktopProgram::registerModeWindows() {
    QObject::connect(&windows, &ModeWindows::advancedRequested, &advancedDialog, &AdvancedDialog::showFor);
    // Each of the ten mode windows is registered once, in this order.
    for (ModeWindow* window : std::initializer_list<ModeWindow*>{
             &rangeWindow, &listWindow, &passwordWindow, &multiWindow, &combinationWindow, &arithmeticWindow,
             &equationWindow, &imageWindow, &audioWindow, &fileWindow})
        windows.add(window);
    // The record's sort-stat commands learn the mode tag of the window now showing. sortStat is
    // the context object, so the connection ends with it.
    QObject::connect(&windows, &ModeWindows::currentChanged, &record.sortStat(),
                     [this](ModeWindow* window) { record.sortStat().setShowingModeTag(window->modeTag()); });
}

void DesktopProgram::wireDocuments() {
    // When a style is applied to the boxes, the record window learns that their look changed.
    QObject::connect(&styleCenter, &StyleCenter::lookApplied, &record, &RecordWindow::boxLookChanged);
}

// The menus are refreshed even when opening failed. A warning shows the problem, and the result is
// true only when there was none.
bool DesktopProgram::reloadConfig() {
    const QString problem = configCenter.open(ConfigFile::path());
    configCommands.setMenus();
    if (!problem.isEmpty())
        services.dialogs->warning(&record, QCoreApplication::translate("main", "配置文件"), problem);
    return problem.isEmpty();
}

// A new time-out from the settings dialog reaches job signalling, which turns negative values into
// 0. The record upgrade window asks the folder chooser for the "randsavepath" folder and gets the
// chosen path back through toolCommands.
void DesktopProgram::wireTools() {
    QObject::connect(&settingsDialog, &SettingsDialog::timeoutChanged, &record,
                     [this](int ms) { record.signalling().setTimeoutInterval(ms); });
    QObject::connect(&randUpgrade, &RecordUpgradeWindow::folderRequested, &folderChooser,
                     [this] { folderChooser.showFor(QStringLiteral("randsavepath")); });
    QObject::connect(&toolCommands, &ToolCommands::randPathChosen, &randUpgrade,
                     &RecordUpgradeWindow::setOutputFolder);
    const auto showTool = [](QWidget* window) {
        window->show();
        window->raise();
        window->activateWindow();
    };
    QObject::connect(&toolCommands, &ToolCommands::configUpgradeRequested, &configUpgrade,
                     [this, showTool] { showTool(&configUpgrade); });
    QObject::connect(&toolCommands, &ToolCommands::randUpgradeRequested, &randUpgrade,
                     [this, showTool] { showTool(&randUpgrade); });
    // showNormal also restores a minimized new-line tool before raising it.
    QObject::connect(&toolCommands, &ToolCommands::newLineToolRequested, &newLineTool, [this] {
        newLineTool.showNormal();
        newLineTool.raise();
        newLineTool.activateWindow();
    });
}

// The record window shows before the default mode window, and the menus are set before the
// problems are reported. The defaults wait for a 1 ms single shot with the record window as
// context, so they run from the event loop after the windows stand.
void DesktopProgram::start(const ProgramFolder::PrepareResult& prepared) {
    record.show();
    windows.showDefault();
    styleCommands.setMenus();
    configCommands.setMenus();
    reportProblems(prepared);
    // The default configuration and styles, once the windows and menus stand (deferred like the
    // first-show steps).
    QTimer::singleShot(1, &record, [this] {
        const IniFile softquery(ProgramFolder::filePath(u"softquery.ini"));
        configCommands.applyDefault(softquery);
        styleCommands.applyDefaults(softquery);
    });
}

// At most five copy errors are listed, then a count line. For example, 8 errors give five lines
// plus a line with 8. Exactly five errors give no count line.
void DesktopProgram::reportProblems(const ProgramFolder::PrepareResult& prepared) {
    // A read-only or full program folder: the program still runs, but pictures and settings it could not
    // copy are missing, and the user should know where and why.
    if (!prepared.ok) {
        QStringList lines = prepared.errors.mid(0, 5);
        if (prepared.errors.size() > lines.size())
            lines << QCoreApplication::translate("main", "……（共%1个文件未能复制）")
                         .arg(prepared.errors.size());
        services.dialogs->warning(
            &record, QCoreApplication::translate("main", "程序文件夹"),
            QCoreApplication::translate("main", "未能把程序自带的文件复制到文件夹“%1”：\r%2")
                .arg(ProgramFolder::path(), lines.join(u'\r')));
    }
    // Each warning shows only when its open call returned a problem, the configuration first, then
    // the styles.
    if (!configProblem.isEmpty())
        services.dialogs->warning(&record, QCoreApplication::translate("main", "配置文件"), configProblem);
    if (!styleProblem.isEmpty())
        services.dialogs->warning(&record, QCoreApplication::translate("main", "样式文件"), styleProblem);
}
