#pragma once

#include <QString>

#include "engine/GenerationRequest.h"
#include "engine/multidimension/MultiDimensionTypes.h"

// The generate checks and the request of the multi-dimension window (dimensions joined in a format) and
// of the combination window (groups joined with nothing between them).
struct DwModeInputs {
    bool combination = false;  // the combination window: no format choice
    QString count;             // randomcount; a prompt is handed over empty
    DwArray rows;              // the grid's data rows
    int formatChoice = 1;      // randomtype1 … randomtype3
    QString prefix;            // rantype3query1
    QString separator;         // rantype3query2, spaces as typed
    QString suffix;            // rantype3query4
    bool allowRepeat = true;
    bool newlineRecord = false;
};

struct DwModeCheck {
    QString message;             // the first failure; empty when the job may start
    bool countSetToOne = false;  // the count was empty and becomes "1"
    bool passed() const { return message.isEmpty(); }
    friend bool operator==(const DwModeCheck&, const DwModeCheck&) = default;
};

namespace DwModeChecks {

// The count rule, the count's value, then each row from the first: its type, then its detail.
DwModeCheck check(const DwModeInputs& inputs);
// The result format of the choice (spaces of the separator as "#32"); the combination joins plainly.
DwType format(const DwModeInputs& inputs);
// The job's request after a passed check, with the advanced entry of the window's context.
GenerationRequest request(const DwModeInputs& inputs, const AdvancedEntry& advanced);

}  // namespace DwModeChecks
