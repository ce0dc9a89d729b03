// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformServices.h"

#include <QGuiApplication>

#include "CompanionCharacter.h"

PlatformServices PlatformServices::real() {
    PlatformServices services;
    services.dialogs = std::make_unique<QtDialogService>();
    // The companion needs a desktop to appear on; without one the helper is left out.
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen" || platform == u"minimal")
        services.helper = std::make_unique<NoHelperCharacter>();
    else
        services.helper = std::make_unique<CompanionCharacter>();
    services.shell = std::make_unique<DesktopShellOpener>();
    services.media = std::make_unique<QtMediaPlayer>();
    services.effects = std::make_unique<QtMediaPlayer>();
    services.tray = std::make_unique<QtTrayIcon>();
    return services;
}
