// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeConfigs.h"

#include "ArithmeticWindow.h"
#include "CombinationWindow.h"
#include "EquationWindow.h"
#include "ListWindow.h"
#include "MultiPartWindow.h"
#include "PasswordWindow.h"
#include "RangeWindow.h"
#include "forms/ListForm.h"

namespace {

// A request as a configuration keeps it: no animation flag, the mode from the tag and page, and the
// count as the input holds it. The request has the count rule applied (an empty count draws one value);
// a configuration keeps the empty count, and the rule applies again when its values are generated.
ConfigSnapshot snapshotOf(GenerationRequest request, const QString& typedCount) {
    request.generationAnimation = false;
    request.advanced.AddAfterRandom = false;
    request.count = typedCount;
    ConfigSnapshot snapshot;
    const ConfigModeInfo* info = ConfigModes::byTag(request.modeTag, request.characterSubMode);
    snapshot.mode = info ? info->mode : ConfigMode::Range;
    snapshot.request = std::move(request);
    return snapshot;
}

template <typename Window>
Window& as(ModeWindow& window) {
    return static_cast<Window&>(window);
}

// The window's request with the count as typed (its prompt read as empty).
template <typename Window>
ConfigSnapshot readPlain(ModeWindow& window) {
    Window& w = as<Window>(window);
    return snapshotOf(w.readRequest(), w.inputs().count);
}

ConfigSnapshot readRange(ModeWindow& window) {
    auto& range = as<RangeWindow>(window);
    const RangeForm::Inputs in = range.inputs();
    ConfigSnapshot snapshot = snapshotOf(range.readRequest(), in.characterPage ? in.charCount : in.count);
    // Only the active page's values belong to the configuration.
    GenerationRequest& r = snapshot.request;
    if (r.characterSubMode) {
        r.smallValue.clear();
        r.bigValue.clear();
        r.precision.clear();
    } else {
        r.smallChar.clear();
        r.bigChar.clear();
    }
    return snapshot;
}

ConfigSnapshot readList(ModeWindow& window) {
    ConfigSnapshot snapshot = readPlain<ListWindow>(window);
    GenerationRequest& r = snapshot.request;
    // The list window hands its set's prompt over as it stands; configurations keep it as an empty text.
    if (r.randomItem == ListForm::itemPrompt() || r.useRows)
        r.randomItem.clear();
    if (!r.useRows)
        r.rowsItem.clear();
    return snapshot;
}

ConfigSnapshot readEquation(ModeWindow& window) {
    ConfigSnapshot snapshot = readPlain<EquationWindow>(window);
    snapshot.elementCount = as<EquationWindow>(window).elementCount();
    return snapshot;
}

const QList<ModeConfigBinding>& table() {
    static const QList<ModeConfigBinding> rows = {
        {ConfigMode::Range, ModeKind::Range, &readRange,
         [](ModeWindow& w, const ConfigSnapshot& s) { as<RangeWindow>(w).writeRequest(s.request); }},
        {ConfigMode::Characters, ModeKind::Range, &readRange,
         [](ModeWindow& w, const ConfigSnapshot& s) { as<RangeWindow>(w).writeRequest(s.request); }},
        {ConfigMode::List, ModeKind::List, &readList,
         [](ModeWindow& w, const ConfigSnapshot& s) { as<ListWindow>(w).writeRequest(s.request); }},
        {ConfigMode::Password, ModeKind::Password, &readPlain<PasswordWindow>,
         [](ModeWindow& w, const ConfigSnapshot& s) { as<PasswordWindow>(w).writeRequest(s.request); }},
        {ConfigMode::MultiDimension, ModeKind::MultiDimension, &readPlain<MultiPartWindow>,
         [](ModeWindow& w, const ConfigSnapshot& s) {
             as<MultiPartWindow>(w).writeRequest(s.request, s.formatChosen);
         }},
        {ConfigMode::Combination, ModeKind::Combination, &readPlain<CombinationWindow>,
         [](ModeWindow& w, const ConfigSnapshot& s) { as<CombinationWindow>(w).writeRequest(s.request); }},
        {ConfigMode::Arithmetic, ModeKind::Arithmetic, &readPlain<ArithmeticWindow>,
         [](ModeWindow& w, const ConfigSnapshot& s) { as<ArithmeticWindow>(w).writeRequest(s.request); }},
        {ConfigMode::Equation, ModeKind::Equation, &readEquation,
         [](ModeWindow& w, const ConfigSnapshot& s) {
             as<EquationWindow>(w).writeRequest(s.request, s.elementCount);
         }},
    };
    return rows;
}

}  // namespace

namespace ModeConfigs {

const QList<ModeConfigBinding>& all() {
    return table();
}

const ModeConfigBinding* forMode(ConfigMode mode) {
    for (const ModeConfigBinding& row : table()) {
        if (row.mode == mode)
            return &row;
    }
    return nullptr;
}

const ModeConfigBinding* forWindow(ModeKind kind) {
    for (const ModeConfigBinding& row : table()) {
        if (row.window == kind)
            return &row;
    }
    return nullptr;
}

}  // namespace ModeConfigs
