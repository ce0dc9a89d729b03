// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class AdvancedTable;
class ModeWindows;
class RecordWindow;
struct PlatformServices;

// What every mode window works with: the record window that runs its jobs, the desktop services, the
// advanced parameter table, the registry of mode windows and the advanced parameters dialog's opener.
struct ModeEnvironment {
    RecordWindow& record;
    PlatformServices& services;
    AdvancedTable& advanced;
    ModeWindows& windows;
    // Shows the advanced parameters dialog for a context (1 … 6); empty until the dialog exists.
    std::function<void(int context)> showAdvanced;
};
