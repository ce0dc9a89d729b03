// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "forms/ConfigSnapshot.h"

class AdvancedTable;
class IniFile;
class ModeWindow;
class ModeWindows;
class ConfigCenter;

// The configuration commands of the mode windows: "配置中心(&M)", "添加当前配置(&A)", the menu entries
// and the default configuration at start-up, over the configuration center.
class ConfigCommands final : public QObject {
    Q_OBJECT
public:
    ConfigCommands(ModeWindows& windows, ConfigCenter& center, AdvancedTable& advanced,
                   QObject* parent = nullptr);

    // The configuration entries of every registered window, from the center's document.
    void setMenus();
    // Switches to the configuration's window, writes its controls and its advanced entry. A mode whose
    // window this program does not have changes nothing.
    void apply(const ConfigSnapshot& snapshot);
    // softquery.ini `config`/`default` ("name_n"): applied when configuration n still has that name,
    // forgotten (written empty) when it has another one, kept when n lies beyond the list.
    void applyDefault(const IniFile& softquery);

    // "添加当前配置(&A)" of a window.
    void addCurrent(ModeWindow& window);

private:
    void command(ModeWindow* window, const QString& command, const QString& argument);

    ModeWindows& m_windows;
    ConfigCenter& m_center;
    AdvancedTable& m_advanced;
};
