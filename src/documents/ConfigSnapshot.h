// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "ConfigModes.h"
#include "engine/GenerationRequest.h"

// What a configuration holds: the mode and the window's values as its generation request carries them
// (prompts as empty texts, the multi-row list with CR LF line breaks, the advanced entry of the mode's
// context), plus the few controls that the request leaves out.
struct ConfigSnapshot {
    ConfigMode mode = ConfigMode::Range;
    GenerationRequest request;
    // Multi-dimension: whether a format button is chosen. A configuration without a stored format
    // leaves the window's current choice as it is.
    bool formatChosen = true;
    // Linear equations: the element count edit as typed.
    QString elementCount;

    friend bool operator==(const ConfigSnapshot&, const ConfigSnapshot&) = default;
};
