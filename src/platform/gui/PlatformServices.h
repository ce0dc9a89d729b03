// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "DesktopServices.h"
#include "DialogService.h"
#include "HelperCharacter.h"

// The desktop services the windows use, in one place: real ones in the program, doubles in tests
// (tests/support/RecordingServices.h).
struct PlatformServices {
    std::unique_ptr<DialogService> dialogs;
    std::unique_ptr<HelperCharacter> helper;
    std::unique_ptr<ShellOpener> shell;
    std::unique_ptr<MediaPlayer> media;    // the audio mode's player
    std::unique_ptr<MediaPlayer> effects;  // the animations' sounds, apart so neither cuts the other
    std::unique_ptr<TrayIcon> tray;

    static PlatformServices real();
};
