// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIdentity.h"

#include <QGuiApplication>

#include "ProgramPicture.h"

namespace ProgramIdentity {

void apply() {
    // Without a display name of its own, applicationDisplayName() answers this name wherever Qt asks for
    // one (a message box without a title), while the title bars keep the captions as they are.
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane"));
    // Desktops match the windows to the menu entry (its icon and name) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvane.Zorvane"));
    // The program's own picture for every window, the tray icon and the float window.
    QGuiApplication::setWindowIcon(ProgramPicture::icon());
}

}  // namespace ProgramIdentity
