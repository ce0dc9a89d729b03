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

    // A window's request as a configuration keeps it: no animation and no add-after flag, the mode from
    // the tag and range page (only that page's values), and the count as the input holds it. The request
    // has the count rule applied (an empty count draws one value); a configuration keeps the empty count,
    // and the rule applies again when its values are generated.
    static ConfigSnapshot fromRequest(GenerationRequest request, const QString& typedCount);

    friend bool operator==(const ConfigSnapshot&, const ConfigSnapshot&) = default;
};
