// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigCommands.h"

#include "ConfigCenter.h"
#include "documents/DefaultConfig.h"
#include "engine/AdvancedParams.h"
#include "forms/ConfigMenu.h"
#include "modes/gui/ConfigSet.h"
#include "modes/gui/ModeConfigs.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/ModeWindow.h"
#include "modes/gui/ModeWindows.h"
#include "platform/IniFile.h"

// The three connections are the whole wiring: window commands reach command(), the center's
// applyRequested reaches apply(), and every change to the center's list refills the configuration
// menus through setMenus().
ConfigCommands::ConfigCommands(ModeWindows& windows, ConfigCenter& center, AdvancedTable& advanced,
                               QObject* parent)
    : QObject(parent), m_windows(windows), m_center(center), m_advanced(advanced) {
    connect(&windows, &ModeWindows::commandRequested, this, &ConfigCommands::command);
    connect(&center, &ConfigCenter::applyRequested, this, &ConfigCommands::apply);
    connect(&center, &ConfigCenter::listChanged, this, &ConfigCommands::setMenus);
}

void ConfigCommands::setMenus() {
    // The names are read once and handed to each registered window's menus; a kind for which
    // window() returns null is skipped, so windows this program does not have are left alone.
    const QStringList names = m_center.document().names();
    for (const ModeInfo& info : ModeInfos::all()) {
        if (ModeWindow* window = m_windows.window(info.kind))
            ConfigSet::fillMenu(window->menus(), names);
    }
}

void ConfigCommands::apply(const ConfigSnapshot& snapshot) {
    // A mode with no binding, or whose bound window is absent, returns before anything changes: no
    // switch, no write, no advanced entry.
    const ModeConfigBinding* binding = ModeConfigs::forMode(snapshot.mode);
    ModeWindow* target = binding ? m_windows.window(binding->window) : nullptr;
    if (target == nullptr)
        return;
    // Switching leaves the reading modes too: their windows hide their result windows and stop.
    if (m_windows.current() != target)
        m_windows.switchTo(target->info().menuName);
    // The controls are written only after the switch, so the values land in the window that is now
    // current.
    binding->write(*target, snapshot);
    // A context of 0 means the mode has no advanced entry, and the advanced table is left
    // untouched.
    const int context = ConfigModes::of(snapshot.mode).advancedContext;
    if (context != 0) {
        AdvancedEntry& entry = m_advanced.entry(context);
        // The snapshot overwrites the whole entry, but AddAfterRandom is carried over from the
        // table's existing entry, so applying a configuration never changes that setting.
        const bool addAfter = entry.AddAfterRandom;
        entry = snapshot.request.advanced;
        entry.AddAfterRandom = addAfter;
    }
}

void ConfigCommands::applyDefault(const IniFile& softquery) {
    const QString stored = softquery.readString(u"config", u"default", QString());
    // Any action other than Apply or ClearKey leaves the stored key as it is.
    const DefaultConfig::Choice choice = DefaultConfig::choose(stored, m_center.document().names());
    if (choice.action == DefaultConfig::Action::Apply)
        m_center.selectAndApply(choice.number);
    else if (choice.action == DefaultConfig::Action::ClearKey)
        softquery.writeString(u"config", u"default", QString());
}

void ConfigCommands::addCurrent(ModeWindow& window) {
    const ModeConfigBinding* binding = ModeConfigs::forWindow(window.info().kind);
    // A window kind without a binding adds nothing.
    if (binding == nullptr)
        return;
    m_center.addCurrent(binding->read(window));
}

void ConfigCommands::command(ModeWindow* window, const QString& command, const QString& argument) {
    // "configadding" needs a window to read from, so a null window is ignored; a "configEntry"
    // caption that yields no number does nothing, and any other command is not handled here.
    if (command == u"configmanaging") {
        m_center.show();
        m_center.raise();
        m_center.activateWindow();
    } else if (command == u"configadding" && window) {
        addCurrent(*window);
    } else if (command == u"configEntry") {
        if (const std::optional<int> n = ConfigMenu::numberFromCaption(argument))
            m_center.selectAndApply(*n);
    }
}
