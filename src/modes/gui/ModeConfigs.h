// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "forms/ConfigSnapshot.h"
#include "modes/ModeInfo.h"

class ModeWindow;

// Which window holds each configuration mode. The windows read and write their own configurations
// (ModeWindow::readConfig and writeConfig); a mode window joins by overriding both and adding its
// row(s) in ModeConfigs.cpp. The range window holds two modes, one per page.
struct ModeConfigBinding {
    ConfigMode mode;
    ModeKind window;
    // The controls of `target`, the row's window, as a configuration (another window reads as an
    // empty configuration of the row's mode).
    ConfigSnapshot read(ModeWindow& target) const;
    // Writes the configuration's values into the controls of `target`.
    void write(ModeWindow& target, const ConfigSnapshot& snapshot) const;
};

namespace ModeConfigs {

const QList<ModeConfigBinding>& all();
const ModeConfigBinding* forMode(ConfigMode mode);
// The row that reads `kind`'s window; nullptr for windows without configurations.
const ModeConfigBinding* forWindow(ModeKind kind);

}  // namespace ModeConfigs
