// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "../shell/ShellFixture.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/ArithmeticWindow.h"
#include "modes/gui/CombinationWindow.h"
#include "modes/gui/EquationWindow.h"
#include "modes/gui/FileModeWindow.h"
#include "modes/gui/ListWindow.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/MultiPartWindow.h"
#include "modes/gui/MultiRowPopup.h"
#include "modes/gui/PartDetailDialog.h"
#include "modes/gui/PasswordWindow.h"
#include "modes/gui/PictureModeWindow.h"
#include "modes/gui/RangeWindow.h"
#include "modes/gui/SoundModeWindow.h"
#include "shell/StartupWiring.h"

// The ten real mode windows, registered with one ModeWindows over a record window and recording
// services, as the program builds them. Opening the advanced dialog is recorded in advancedShown.
struct AllModeWindows {
    // Declared first so it is destroyed last: the destructor body drops every window and the
    // environment, and only then do the members go, in reverse order, ending with the shell and
    // its services.
    ShellFixture shell;
    // Handed by reference into the mode environment. Being declared before it, it outlives
    // everything built on it.
    AdvancedTable advanced;
    std::unique_ptr<ModeWindows> windows;
    std::unique_ptr<ModeEnvironment> environment;
    std::unique_ptr<MultiRowPopup> popup;
    std::unique_ptr<PartDetailDialog> query;
    // Owns the ten windows. ModeWindows::add gets only raw pointers, so these must stay alive for
    // as long as `windows` may use them.
    std::vector<std::unique_ptr<ModeWindow>> modes;
    QList<int> advancedShown;

    AllModeWindows() {
        // Runs before shell.open(), so the record window opens on an empty program folder rather
        // than on settings files left by an earlier test.
        ShellFixture::clearProgramFolder();
        RecordWindow& record = shell.open();
        // The environment is built on the heap once and kept at one address. ModeWindows and every
        // window are then constructed on that same object.
        environment.reset(
            new ModeEnvironment(StartupWiring::modeEnvironment(record, shell.services, advanced)));
        windows = std::make_unique<ModeWindows>(*environment);
        // The lambda captures `this`, so the connection must not outlive the fixture. Each request
        // appends its context argument in emission order.
        QObject::connect(windows.get(), &ModeWindows::advancedRequested,
                         [this](int context) { advancedShown.append(context); });
        popup = std::make_unique<MultiRowPopup>();
        // One detail dialog and popup serve both the multi-part and the combination window, so
        // they are built before either window.
        query = std::make_unique<PartDetailDialog>(*shell.services.dialogs, record.help(), *popup);
        modes.push_back(std::make_unique<RangeWindow>(*environment));
        modes.push_back(std::make_unique<ListWindow>(*environment));
        modes.push_back(std::make_unique<MultiPartWindow>(*environment, *query, record.nameDialog()));
        modes.push_back(std::make_unique<PasswordWindow>(*environment));
        modes.push_back(std::make_unique<CombinationWindow>(*environment, *query, record.nameDialog()));
        modes.push_back(std::make_unique<PictureModeWindow>(*environment));
        modes.push_back(std::make_unique<SoundModeWindow>(*environment));
        modes.push_back(std::make_unique<FileModeWindow>(*environment));
        modes.push_back(std::make_unique<ArithmeticWindow>(*environment));
        modes.push_back(std::make_unique<EquationWindow>(*environment));
        // Registration follows the push order above: range, list, multi-part, password,
        // combination, picture, sound, file, arithmetic, equation.
        for (const auto& mode : modes)
            windows->add(mode.get());
    }
    ~AllModeWindows() {
        // The windows go before the services and the record window they use.
        query.reset();
        modes.clear();
        popup.reset();
        environment.reset();
        windows.reset();
    }
    // The pointer is dereferenced unchecked, so `kind` must be one of the ten kinds registered in
    // the constructor.
    ModeWindow& window(ModeKind kind) const { return *windows->window(kind); }
    // `kind`'s window shown as the current one and active; false when the window system would not
    // activate it.
    bool showActive(ModeKind kind) {
        ModeWindow& target = window(kind);
        // Three cases: an already-current window is only activated; with no current window it is
        // shown; otherwise the switch goes by its menu name, as the menus do.
        if (windows->current() != &target) {
            if (windows->current() == nullptr)
                windows->show(&target);
            else
                windows->switchTo(target.info().menuName);
        }
        target.activateWindow();
        // QTest waits up to its default timeout (five seconds) and returns false if the window
        // system never makes the window active.
        return QTest::qWaitForWindowActive(&target);
    }
    RecordingDialogs& dialogs() { return shell.dialogs(); }
};
