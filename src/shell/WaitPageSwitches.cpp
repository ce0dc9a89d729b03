// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaitPageSwitches.h"

#include <QAction>

#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/HelperCharacter.h"
#include "platform/gui/IHelp.h"

namespace SoftInfo {

namespace {
// Every menu item bound to the setting gets the same check state. The value is written under
// waitpage/key in recordoption.ini, then the helper plays its "Announce" gesture.
void apply(bool value, const QList<QAction*>& items, QStringView key, IHelp& help) {
    for (QAction* item : items)
        item->setChecked(value);
    IniFile(ProgramFolder::filePath(u"recordoption.ini")).writeBool(u"waitpage", key, value);
    Helper::gesture(help, QStringLiteral("Announce"));
}
}  // namespace

// The flag is flipped on the copy passed in and that copy is returned, so the caller must keep the
// result. The change is stored under the key "making".
WPage SetWaitPageAsMaking(WPage WaitPage, const WPMenu& WaitPageMenu, IHelp& HelpI) {
    WaitPage.Making = !WaitPage.Making;
    apply(WaitPage.Making, WaitPageMenu.Making, u"making", HelpI);
    return WaitPage;
}

// This works like SetWaitPageAsMaking for the Dealing flag, stored under the key "Dealing".
WPage SetWaitPageAsDealing(WPage WaitPage, const WPMenu& WaitPageMenu, IHelp& HelpI) {
    WaitPage.Dealing = !WaitPage.Dealing;
    apply(WaitPage.Dealing, WaitPageMenu.Dealing, u"Dealing", HelpI);
    return WaitPage;
}

}  // namespace SoftInfo
