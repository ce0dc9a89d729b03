// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

#include "AdvancedParams.h"
#include "engine/arithmetic/ArithmeticRequest.h"
#include "engine/equations/EquationRequest.h"
#include "engine/multidimension/MultiDimensionRequest.h"

class ListRows;

// The four character classes a password may draw from.
struct PwdOption {
    bool Lower = true;
    bool Upper = true;
    bool Digits = true;
    bool Signs = false;

    friend bool operator==(const PwdOption&, const PwdOption&) = default;
};

// One generation request: the mode tag and a snapshot of the mode window's controls and of the shared
// state the job reads, taken in one step on the UI thread. Fields of other modes stay empty.
struct GenerationRequest {
    QString modeTag;

    // Range window: active page and controls.
    bool characterSubMode = false;
    QString smallValue;  // smallvalue
    QString bigValue;    // bigvalue
    QString precision;   // precisiont
    QString smallChar;   // smallchar
    QString bigChar;     // bigchar

    // List window.
    bool useRows = false;  // userows
    QString rowsItem;      // rowsitem of the multi-row popup
    // Items read from a big file (zorvane-cli --lines-file): when set, the multi-row items instead of
    // rowsItem, held compactly.
    std::shared_ptr<const ListRows> rows;
    QString randomItem;  // randomitem

    // Password window.
    QString randomLength;
    PwdOption passwordOptions;

    // Multi-dimension window ("dwmode") and combination window ("cpmode").
    MultiDimensionRequest dimensions;
    // Arithmetic window ("fcmode").
    ArithmeticRequest arithmetic;
    // Linear-equation window ("eqmode").
    EquationRequest equations;

    // Common to the job-driven windows.
    QString count;               // randomcount, or charrandomcount on the character page
    bool allowRepeat = true;     // randomrepeat
    bool newlineRecord = false;  // randomnewline

    // The advanced entry of the branch's context, and whether an animation sequence runs.
    AdvancedEntry advanced;
    bool generationAnimation = false;

    friend bool operator==(const GenerationRequest&, const GenerationRequest&) = default;
};
