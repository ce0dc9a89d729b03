// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingServices.h"

#include "support/RecordingDialogs.h"
#include "support/RecordingHelperCharacter.h"
#include "support/RecordingMediaPlayer.h"
#include "support/RecordingShellOpener.h"
#include "support/RecordingTrayIcon.h"

// Fills each service slot with a recording double owned by the returned value. Media and effects
// get two separate RecordingMediaPlayer objects, so the calls to each are kept apart.
PlatformServices recordingServices() {
    PlatformServices services;
    services.dialogs = std::make_unique<RecordingDialogs>();
    services.helper = std::make_unique<RecordingHelperCharacter>();
    services.shell = std::make_unique<RecordingShellOpener>();
    services.media = std::make_unique<RecordingMediaPlayer>();
    services.effects = std::make_unique<RecordingMediaPlayer>();
    services.tray = std::make_unique<RecordingTrayIcon>();
    return services;
}
