// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMode.h"

// Defined beside the multi-dimension mode, whose row form the groups share.
CliMode comboCliModeFromMulti();

CliMode comboCliMode() {
    return comboCliModeFromMulti();
}
