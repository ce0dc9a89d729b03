// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modes/gui/ModeEnvironment.h"

class AdvancedTable;
class RecordWindow;
struct PlatformServices;

// How the shell hands its services to the windows built on top of the record window.
namespace StartupWiring {
// What the mode windows work with, as `record` provides it: its helper, its generation driver and job
// signalling, its companion switches and its placement. Everything named must outlive the result.
ModeEnvironment modeEnvironment(RecordWindow& record, PlatformServices& services, AdvancedTable& advanced);
}  // namespace StartupWiring
