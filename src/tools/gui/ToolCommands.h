// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "documents/DocumentBackup.h"

class DialogService;
class ModeWindow;
class ModeWindows;
class ConfigCenter;
class FolderChooser;
class SettingsDialog;
class StyleCenter;
struct IHelp;

// The settings and backup commands of the mode windows' "设置(&S)" and "工具(&T)" menus: the settings
// dialog for its four purposes, the backups through the folder chooser, the two restores and the
// old-version upgrade windows.
class ToolCommands final : public QObject {
    Q_OBJECT
public:
    ToolCommands(ModeWindows& windows, SettingsDialog& settings, FolderChooser& chooser,
                 ConfigCenter& configCenter, StyleCenter& styleCenter, DialogService& dialogs, IHelp& help,
                 QObject* parent = nullptr);

    // Writes the in-memory document to `folder` (ConfigBackup.xml / StyleBackup.xml) and tells how it
    // went.
    void backup(DocumentBackup::Kind kind, const QString& folder);
    // Asks for a backup file and, when it is a document of the kind, writes it to the program's file
    // and puts it in memory; the center's list and the menus follow at once. A file that is not such a
    // document replaces nothing.
    void restore(DocumentBackup::Kind kind);

Q_SIGNALS:
    // The upgrade window's output folder ("randsavepath") was chosen.
    void randPathChosen(const QString& folder);
    // "旧版本配置升级(&C)" and "旧版本rand文件升级(&R)": the upgrade windows are to show.
    void configUpgradeRequested();
    void randUpgradeRequested();
    // "newlineconverting": the newline conversion tool is to show.
    void newLineToolRequested();

private:
    void command(ModeWindow* window, const QString& command);
    QWidget* parentWindow() const;

    ModeWindows& m_windows;
    SettingsDialog& m_settings;
    FolderChooser& m_chooser;
    ConfigCenter& m_configCenter;
    StyleCenter& m_styleCenter;
    DialogService& m_dialogs;
    IHelp& m_help;
};
