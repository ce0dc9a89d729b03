// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class HelperCharacter;

// The helper state handed to every operation that can make the character react.
struct IHelp {
    bool UseHelper = false;
    HelperCharacter* ICCE = nullptr;  // the loaded character
    QString ICR;                      // its last gesture request
};

namespace Helper {
// Stops the current gesture and plays `gesture`, when the helper is in use.
void gesture(IHelp& help, const QString& gesture);
}  // namespace Helper
