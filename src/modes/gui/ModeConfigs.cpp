// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeConfigs.h"

#include "ModeWindow.h"

namespace {

// The table is built once, on the first call, and handed out by reference, so the pointers that
// forMode and forWindow return stay valid for the rest of the run. Range and Characters both map
// to ModeKind::Range, so forWindow(ModeKind::Range) returns the Range row, which is listed first.
const QList<ModeConfigBinding>& table() {
    static const QList<ModeConfigBinding> rows = {
        {ConfigMode::Range, ModeKind::Range},
        {ConfigMode::Characters, ModeKind::Range},
        {ConfigMode::List, ModeKind::List},
        {ConfigMode::Password, ModeKind::Password},
        {ConfigMode::MultiDimension, ModeKind::MultiDimension},
        {ConfigMode::Combination, ModeKind::Combination},
        {ConfigMode::Arithmetic, ModeKind::Arithmetic},
        {ConfigMode::Equation, ModeKind::Equation},
    };
    return rows;
}

}  // namespace

ConfigSnapshot ModeConfigBinding::read(ModeWindow& target) const {
    // A window with nothing to offer still yields a snapshot, so the caller always gets one tagged
    // with this row's mode.
    if (std::optional<ConfigSnapshot> snapshot = target.readConfig())
        return *snapshot;
    ConfigSnapshot empty;
    empty.mode = mode;
    return empty;
}

void ModeConfigBinding::write(ModeWindow& target, const ConfigSnapshot& snapshot) const {
    target.writeConfig(snapshot);
}

namespace ModeConfigs {

const QList<ModeConfigBinding>& all() {
    return table();
}

// Linear scan in table order; the first match wins, and nullptr means no row has that mode.
const ModeConfigBinding* forMode(ConfigMode mode) {
    for (const ModeConfigBinding& row : table()) {
        if (row.mode == mode)
            return &row;
    }
    return nullptr;
}

const ModeConfigBinding* forWindow(ModeKind kind) {
    for (const ModeConfigBinding& row : table()) {
        if (row.window == kind)
            return &row;
    }
    return nullptr;
}

}  // namespace ModeConfigs
