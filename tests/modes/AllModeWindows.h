// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "../shell/ShellFixture.h"
#include "engine/AdvancedParams.h"
#include "modes/ModeEnvironment.h"
#include "modes/ModeWindows.h"
#include "modes/TFCpMode.h"
#include "modes/TFDwMode.h"
#include "modes/TFDwQuery.h"
#include "modes/TFEqMode.h"
#include "modes/TFFcMode.h"
#include "modes/TFFlMode.h"
#include "modes/TFFwMode.h"
#include "modes/TFImgMode.h"
#include "modes/TFLjMode.h"
#include "modes/TFLjQuery.h"
#include "modes/TFPwMode.h"
#include "modes/TFSdMode.h"

// The ten real mode windows, registered with one ModeWindows over a record window and recording
// services, as the program builds them. Opening the advanced dialog is recorded in advancedShown.
struct AllModeWindows {
    ShellFixture shell;
    AdvancedTable advanced;
    std::unique_ptr<ModeWindows> windows;
    std::unique_ptr<ModeEnvironment> environment;
    std::unique_ptr<TFLjQuery> popup;
    std::unique_ptr<TFDwQuery> query;
    std::vector<std::unique_ptr<ModeWindow>> modes;
    QList<int> advancedShown;

    AllModeWindows() {
        ShellFixture::clearProgramFolder();
        TFRecord& record = shell.open();
        windows = std::make_unique<ModeWindows>(record, shell.services);
        windows->quit = [] {};
        environment.reset(new ModeEnvironment{record, shell.services, advanced, *windows,
                                              [this](int context) { advancedShown.append(context); }});
        popup = std::make_unique<TFLjQuery>();
        query = std::make_unique<TFDwQuery>(*shell.services.dialogs, record.help(), *popup);
        modes.push_back(std::make_unique<TFFwMode>(*environment));
        modes.push_back(std::make_unique<TFLjMode>(*environment));
        modes.push_back(std::make_unique<TFDwMode>(*environment, *query, record.input()));
        modes.push_back(std::make_unique<TFPwMode>(*environment));
        modes.push_back(std::make_unique<TFCpMode>(*environment, *query, record.input()));
        modes.push_back(std::make_unique<TFImgMode>(*environment));
        modes.push_back(std::make_unique<TFSdMode>(*environment));
        modes.push_back(std::make_unique<TFFlMode>(*environment));
        modes.push_back(std::make_unique<TFFcMode>(*environment));
        modes.push_back(std::make_unique<TFEqMode>(*environment));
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
    ModeWindow& window(ModeKind kind) const { return *windows->window(kind); }
    // `kind`'s window shown as the current one and active; false when the window system would not
    // activate it.
    bool showActive(ModeKind kind) {
        ModeWindow& target = window(kind);
        if (windows->current() != &target) {
            if (windows->current() == nullptr)
                windows->show(&target);
            else
                windows->switchTo(target.info().menuName);
        }
        target.activateWindow();
        return QTest::qWaitForWindowActive(&target);
    }
    RecordingDialogs& dialogs() { return shell.dialogs(); }
};
