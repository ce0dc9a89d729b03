#include "PlatformServices.h"

#include "RecordingDialogs.h"

PlatformServices PlatformServices::real() {
    PlatformServices services;
    services.dialogs = std::make_unique<QtDialogService>();
    services.helper = std::make_unique<NoHelperCharacter>();
    services.shell = std::make_unique<DesktopShellOpener>();
    services.media = std::make_unique<QtMediaPlayer>();
    services.tray = std::make_unique<QtTrayIcon>();
    return services;
}

PlatformServices PlatformServices::recording() {
    PlatformServices services;
    services.dialogs = std::make_unique<RecordingDialogs>();
    services.helper = std::make_unique<RecordingHelperCharacter>();
    services.shell = std::make_unique<RecordingShellOpener>();
    services.media = std::make_unique<RecordingMediaPlayer>();
    services.tray = std::make_unique<RecordingTrayIcon>();
    return services;
}
