// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/GenerationRequest.h"
#include "engine/multidimension/MultiDimensionTypes.h"
#include "forms/ModeForm.h"

// The combination window's form: the multi-dimension rows joined with nothing between them.
namespace CombinationForm {

struct Inputs {
    QString count;  // randomcount
    PartList rows;  // the grid's data rows
    bool allowRepeat = true;
    bool newlineRecord = false;
};

ModeCheck check(const Inputs& inputs);
GenerationRequest request(const Inputs& inputs, const AdvancedEntry& advanced);

}  // namespace CombinationForm
