// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/IHelp.h"

#include "platform/gui/HelperCharacter.h"

namespace Helper {

void gesture(IHelp& help, const QString& gesture) {
    // Does nothing without the helper or a character. Otherwise it stops the current gesture,
    // plays the new one and records it in ICR.
    if (!help.UseHelper || help.ICCE == nullptr)
        return;
    help.ICCE->stop();
    help.ICCE->play(gesture);
    help.ICR = gesture;
}

}  // namespace Helper
