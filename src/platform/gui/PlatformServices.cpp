// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformServices.h"

PlatformServices PlatformServices::real() {
    PlatformServices services;
    services.dialogs = std::make_unique<QtDialogService>();
    services.helper = std::make_unique<NoHelperCharacter>();
    services.shell = std::make_unique<DesktopShellOpener>();
    services.media = std::make_unique<QtMediaPlayer>();
    services.effects = std::make_unique<QtMediaPlayer>();
    services.tray = std::make_unique<QtTrayIcon>();
    return services;
}
