// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaitPageSwitches.h"

#include <QAction>
#include <QCoreApplication>

#include "common/MessageText.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/HelperCharacter.h"
#include "platform/gui/IHelp.h"

namespace SoftInfo {

namespace {
// Saves the switch first: a switch that could not be saved keeps its old state and check marks, and the
// reason goes to `failure`.
bool apply(bool value, const QList<QAction*>& items, QStringView key, IHelp& help, QString* failure) {
    // The switch is stored as a bool under the "waitpage" section of recordoption.ini in the
    // program folder.
    const QString path = ProgramFolder::filePath(u"recordoption.ini");
    const SafeFile::Result saved = IniFile(path).writeBool(u"waitpage", key, value);
    if (!saved.ok) {
        if (failure)
            *failure = QCoreApplication::translate("WaitPageSwitches", "设置未能保存到“%1”：%2！")
                           .arg(path, MessageText::withoutEndMark(saved.error));
        // `value` is the flipped state, so !value puts the check marks back to the old state.
        for (QAction* item : items)
            item->setChecked(!value);
        return false;
    }
    for (QAction* item : items)
        item->setChecked(value);
    // The announce gesture plays only after a successful save.
    Helper::gesture(help, QStringLiteral("Announce"));
    return true;
}
}  // namespace

// The switches arrive by value. For example, with Making false, true is written, and on success
// the returned copy has Making true; on failure it is returned unchanged.
WPage toggleGenerationWaitPage(WPage WaitPage, const WPMenu& WaitPageMenu, IHelp& HelpI, QString* failure) {
    if (apply(!WaitPage.Making, WaitPageMenu.Making, u"making", HelpI, failure))
        WaitPage.Making = !WaitPage.Making;
    return WaitPage;
}

WPage toggleProcessingWaitPage(WPage WaitPage, const WPMenu& WaitPageMenu, IHelp& HelpI, QString* failure) {
    // Same flow as above, with the "Dealing" key and the processing items.
    if (apply(!WaitPage.Dealing, WaitPageMenu.Dealing, u"Dealing", HelpI, failure))
        WaitPage.Dealing = !WaitPage.Dealing;
    return WaitPage;
}

}  // namespace SoftInfo
