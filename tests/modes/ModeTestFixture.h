// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>

#include "../shell/ShellFixture.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeWindows.h"
#include "shell/StartupWiring.h"

inline const QString kCountPrompt = "请输入随机数数量";

// The messages a check leaves shown: none when it passed, else its one warning.
inline QStringList warningsFor(const QString& message) {
    return message.isEmpty() ? QStringList() : QStringList{"警告|" + message};
}

// One mode window of type `Window`, registered with its own ModeWindows, on a record window over
// recording services. Opening the advanced dialog is recorded in advancedShown.
template <typename Window>
struct ModeTestFixture {
    ShellFixture shell;
    AdvancedTable advanced;
    std::unique_ptr<ModeWindows> windows;
    std::unique_ptr<ModeEnvironment> environment;
    std::unique_ptr<Window> window;
    QList<int> advancedShown;

    Window& open() {
        RecordWindow& record = shell.open();
        environment.reset(
            new ModeEnvironment(StartupWiring::modeEnvironment(record, shell.services, advanced)));
        windows = std::make_unique<ModeWindows>(*environment);
        QObject::connect(windows.get(), &ModeWindows::advancedRequested,
                         [this](int context) { advancedShown.append(context); });
        window = std::make_unique<Window>(*environment);
        windows->add(window.get());
        window->show();
        return *window;
    }
    // Drops the window before what it works with, then starts over with fresh services.
    void reset() {
        window.reset();
        environment.reset();
        windows.reset();
        advanced = AdvancedTable();
        advancedShown.clear();
        shell.reset();
    }
    RecordWindow& record() { return *shell.window; }
    RecordingDialogs& dialogs() { return shell.dialogs(); }
    void waitForJob() { QTRY_VERIFY_WITH_TIMEOUT(!record().generation().isRunning(), 20000); }
};
