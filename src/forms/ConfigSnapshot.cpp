// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigSnapshot.h"

// The request comes by value: it is edited here and then moved into the snapshot, so the caller's
// request is left as it was.
ConfigSnapshot ConfigSnapshot::fromRequest(GenerationRequest request, const QString& typedCount) {
    request.generationAnimation = false;
    request.advanced.AddAfterRandom = false;
    request.count = typedCount;
    ConfigSnapshot snapshot;
    const ConfigModeInfo* info = ConfigModes::byTag(request.modeTag, request.characterSubMode);
    // When byTag finds no entry for the tag and sub-mode (null), the configuration is kept as the
    // range mode.
    snapshot.mode = info ? info->mode : ConfigMode::Range;
    // Only the range window's active page belongs to its configuration.
    if (snapshot.mode == ConfigMode::Range) {
        // Range mode drops the character page's values, and characters mode drops the range values
        // and the precision; any other mode keeps both pages as the request carried them.
        request.smallChar.clear();
        request.bigChar.clear();
    } else if (snapshot.mode == ConfigMode::Characters) {
        request.smallValue.clear();
        request.bigValue.clear();
        request.precision.clear();
    }
    snapshot.request = std::move(request);
    return snapshot;
}
