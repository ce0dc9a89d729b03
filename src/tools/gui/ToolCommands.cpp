// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolCommands.h"

#include <QDir>

#include "FolderChooser.h"
#include "SettingsDialog.h"
#include "documents/ConfigDocument.h"
#include "documents/StyleDocument.h"
#include "documents/gui/ConfigCenter.h"
#include "documents/gui/StyleCenter.h"
#include "modes/gui/ModeWindow.h"
#include "modes/gui/ModeWindows.h"
#include "platform/SafeFile.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/IHelp.h"

namespace {
using Kind = DocumentBackup::Kind;
}  // namespace

// Menu commands from every mode window come in through commandRequested. Folder choices come back
// through FolderChooser::chosen, tagged with the purpose they were asked for.
ToolCommands::ToolCommands(ModeWindows& windows, SettingsDialog& settings, FolderChooser& chooser,
                           ConfigCenter& configCenter, StyleCenter& styleCenter, DialogService& dialogs,
                           IHelp& help, QObject* parent)
    : QObject(parent),
      m_windows(windows),
      m_settings(settings),
      m_chooser(chooser),
      m_configCenter(configCenter),
      m_styleCenter(styleCenter),
      m_dialogs(dialogs),
      m_help(help) {
    connect(&windows, &ModeWindows::commandRequested, this,
            [this](ModeWindow* window, const QString& command, const QString&) {
                // The command's third argument is not used.
                this->command(window, command);
            });
    connect(&chooser, &FolderChooser::chosen, this, [this](const QString& purpose, const QString& folder) {
        // "config" and "style" are the purposes that command() gives the chooser. "randsavepath"
        // is passed on as randPathChosen, and any other purpose is ignored.
        if (purpose == u"config")
            backup(Kind::Config, folder);
        else if (purpose == u"style")
            backup(Kind::Style, folder);
        else if (purpose == u"randsavepath")
            Q_EMIT randPathChosen(folder);
    });
}

// Dialogs are parented to the current mode window.
QWidget* ToolCommands::parentWindow() const {
    return m_windows.current();
}

void ToolCommands::command(ModeWindow*, const QString& command) {
    using Purpose = SettingsDialog::Purpose;
    // A command not listed here is ignored.
    if (command == u"passtimesetting")
        m_settings.showFor(Purpose::Timeout);
    else if (command == u"defaultmode")
        m_settings.showFor(Purpose::DefaultMode);
    else if (command == u"defaultconfig")
        m_settings.showFor(Purpose::DefaultConfig);
    else if (command == u"defaultstyle")
        m_settings.showFor(Purpose::DefaultStyle);
    else if (command == u"configbackuping")
        m_chooser.showFor(QStringLiteral("config"));
    else if (command == u"stylebackuping")
        m_chooser.showFor(QStringLiteral("style"));
    else if (command == u"configrestoring")
        restore(Kind::Config);
    else if (command == u"stylerestoring")
        restore(Kind::Style);
    else if (command == u"configupgrading")
        Q_EMIT configUpgradeRequested();
    else if (command == u"randversionx")
        Q_EMIT randUpgradeRequested();
    else if (command == u"newlineconverting")
        Q_EMIT newLineToolRequested();
}

void ToolCommands::backup(Kind kind, const QString& folder) {
    const QByteArray bytes =
        kind == Kind::Config ? m_configCenter.document().serialize() : m_styleCenter.document().serialize();
    const SafeFile::Result written = DocumentBackup::write(kind, folder, bytes);
    if (!written.ok) {
        Helper::gesture(m_help, QStringLiteral("Sad"));
        m_dialogs.error(
            parentWindow(), tr("备份失败"),
            tr("无法写入“%1”：%2！")
                .arg(QDir::toNativeSeparators(QDir(folder).filePath(DocumentBackup::fileName(kind))),
                     written.error));
        return;
    }
    Helper::gesture(m_help, QStringLiteral("Congratulate"));
    m_dialogs.information(parentWindow(), tr("备份成功"),
                          kind == Kind::Config
                              ? tr("随机数配置已成功备份到指定路径，文件名为ConfigBackup.xml。")
                              : tr("样式已成功备份到指定路径，文件名为StyleBackup.xml。"));
}

void ToolCommands::restore(Kind kind) {
    const bool config = kind == Kind::Config;
    FileDialogRequest request;
    request.title = config ? tr("请打开要还原的配置备份文件ConfigBackup.xml")
                           : tr("请打开要还原的样式备份文件StyleBackup.xml");
    request.filters = {config ? tr("配置备份文件 (ConfigBackup.xml)") : tr("样式备份文件 (StyleBackup.xml)")};
    const QString chosen = m_dialogs.openFileName(parentWindow(), request);
    // An empty name means the file dialog was cancelled.
    if (chosen.isEmpty())
        return;
    const QString title = tr("还原失败");
    // read returns either the parsed document with its raw bytes, or an error text that is shown
    // as it is.
    Checked<DocumentBackup::Restore> restored = DocumentBackup::read(kind, chosen);
    if (!restored.ok()) {
        Helper::gesture(m_help, QStringLiteral("Sad"));
        m_dialogs.error(parentWindow(), title, restored.error);
        return;
    }
    // The program's file first: when it cannot be written, the documents stay as they were.
    const QString target = config ? m_configCenter.path() : m_styleCenter.path();
    const SafeFile::Result written = SafeFile::write(target, restored.value.bytes);
    if (!written.ok) {
        Helper::gesture(m_help, QStringLiteral("Sad"));
        m_dialogs.error(parentWindow(), title,
                        tr("无法写入“%1”：%2！").arg(QDir::toNativeSeparators(target), written.error));
        return;
    }
    // The center gets the parsed document together with the version of the bytes just written to
    // its file.
    if (config)
        m_configCenter.replaceDocument(ConfigDocument(std::move(restored.value.document)),
                                       SafeFile::versionOf(restored.value.bytes));
    else
        m_styleCenter.replaceDocument(StyleDocument(std::move(restored.value.document)),
                                      SafeFile::versionOf(restored.value.bytes));
    Helper::gesture(m_help, QStringLiteral("Congratulate"));
    // The lists and menus follow at once, so no restart is needed.
    m_dialogs.information(parentWindow(), tr("还原成功"),
                          config ? tr("随机数配置还原成功！") : tr("样式还原成功！"));
}
