// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "animation/gui/Animations.h"
#include "documents/gui/ConfigCenter.h"
#include "documents/gui/ConfigCommands.h"
#include "documents/gui/StyleCenter.h"
#include "documents/gui/StyleCommands.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/AdvancedDialog.h"
#include "modes/gui/ArithmeticWindow.h"
#include "modes/gui/CombinationWindow.h"
#include "modes/gui/EquationWindow.h"
#include "modes/gui/FileModeWindow.h"
#include "modes/gui/ListWindow.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeWindow.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/MultiPartWindow.h"
#include "modes/gui/PartDetailDialog.h"
#include "modes/gui/PasswordWindow.h"
#include "modes/gui/PictureModeWindow.h"
#include "modes/gui/RangeWindow.h"
#include "modes/gui/SoundModeWindow.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/PlatformServices.h"
#include "processing/gui/DataSortStatCommands.h"
#include "shell/RecordWindow.h"
#include "tools/gui/ConfigUpgradeWindow.h"
#include "tools/gui/FileConvert.h"
#include "tools/gui/FolderChooser.h"
#include "tools/gui/NewLineTool.h"
#include "tools/gui/RecordUpgradeWindow.h"
#include "tools/gui/SettingsDialog.h"
#include "tools/gui/ToolCommands.h"

// The program's windows and the commands between them. Every window is created once, the record window
// first, and lives until the program ends.
class DesktopProgram final : private ConfigReload {
public:
    // `platform` must outlive the program's windows.
    DesktopProgram(PlatformServices& platform, const QStringList& files);
    // Shows the record window and the default mode window, reports what start-up could not do and
    // applies the default configuration and styles.
    void start(const ProgramFolder::PrepareResult& prepared);

private:
    void registerModeWindows();
    void wireDocuments();
    void wireTools();
    void reportProblems(const ProgramFolder::PrepareResult& prepared);
    // After an upgrade the program holds the new document, so that a later save cannot undo it.
    bool reloadConfig() override;

    PlatformServices& services;
    RecordWindow record;
    AdvancedTable advanced;
    ModeEnvironment environment;
    ModeWindows windows;
    Animations animations;
    RangeWindow rangeWindow;
    ListWindow listWindow;
    // The detail dialog of the multi-dimension and combination grids shares the list window's popup.
    PartDetailDialog detailDialog;
    MultiPartWindow multiWindow;
    AdvancedDialog advancedDialog;
    PasswordWindow passwordWindow;
    CombinationWindow combinationWindow;
    ArithmeticWindow arithmeticWindow;
    EquationWindow equationWindow;
    PictureModeWindow imageWindow;
    SoundModeWindow audioWindow;
    FileModeWindow fileWindow;
    // The configuration center owns the configuration document for the whole run.
    ConfigCenter configCenter;
    const QString configProblem;
    ConfigCommands configCommands;
    // The style center owns the style document for the whole run.
    StyleCenter styleCenter;
    const QString styleProblem;
    StyleCommands styleCommands;
    // The settings dialog, the folder chooser, and the settings and backup commands of the menus.
    SettingsDialog settingsDialog;
    FolderChooser folderChooser;
    ToolCommands toolCommands;
    // The old-version upgrade: its job and its two windows.
    FileConvert fileConvert;
    ConfigUpgradeWindow configUpgrade;
    RecordUpgradeWindow randUpgrade;
    NewLineTool newLineTool;
};
