// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <functional>

#include "modes/ModeInfo.h"
#include "documents/ConfigSnapshot.h"

class ModeWindow;

// How each job-driven mode window turns its controls into a configuration and a configuration back
// into its controls. One row per configuration mode; a mode window joins by adding its row(s) in
// ModeConfigs.cpp.
struct ModeConfigBinding {
    ConfigMode mode;
    ModeKind window;
    // The window's controls (prompts as empty texts) and its advanced entry. The range window reads
    // its active page, so its two rows share one reader.
    std::function<ConfigSnapshot(ModeWindow&)> read;
    // Writes the configuration's values into the controls.
    std::function<void(ModeWindow&, const ConfigSnapshot&)> write;
};

namespace ModeConfigs {

const QList<ModeConfigBinding>& all();
const ModeConfigBinding* forMode(ConfigMode mode);
// The row that reads `kind`'s window; nullptr for windows without configurations.
const ModeConfigBinding* forWindow(ModeKind kind);

}  // namespace ModeConfigs
