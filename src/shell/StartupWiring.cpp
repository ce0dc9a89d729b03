// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupWiring.h"

#include "RecordWindow.h"
#include "services/GenerationDriver.h"

namespace StartupWiring {

// Passes record's services by reference; placement() is built now as a value around record's
// adhere and dock items.
ModeEnvironment modeEnvironment(RecordWindow& record, PlatformServices& services, AdvancedTable& advanced) {
    return {services, advanced,          record.help(), record.generation(), record.signalling(),
            record,   record.placement()};
}

}  // namespace StartupWiring
