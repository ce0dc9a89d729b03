// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/RecordPlacement.h"

class AdvancedTable;
class CompanionSwitches;
class GenerationStarter;
class JobSignalling;
struct IHelp;
struct PlatformServices;

// What the mode windows work with: the desktop services, the advanced parameter table, the helper
// character, the generation that runs their jobs, the jobs' shared signalling (wait-page switches), the
// companion switches and the record window they are placed beside. The shell provides them all.
struct ModeEnvironment {
    PlatformServices& services;
    AdvancedTable& advanced;
    IHelp& help;
    GenerationStarter& generation;
    JobSignalling& signalling;
    CompanionSwitches& companions;
    RecordPlacement record;
};
