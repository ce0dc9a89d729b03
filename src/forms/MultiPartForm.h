// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/GenerationRequest.h"
#include "engine/multidimension/MultiDimensionTypes.h"
#include "forms/ModeForm.h"

// The multi-dimension window's form: its inputs, its generate checks and its job request. The rows'
// checks are shared with the combination window's form.
namespace MultiPartForm {

// The controls' values; a text still showing its prompt is empty.
struct Inputs {
    QString count;         // randomcount
    PartList rows;         // the grid's data rows
    int formatChoice = 1;  // randomtype1 … randomtype3
    QString prefix;        // rantype3query1
    QString separator;     // rantype3query2, spaces as typed
    QString suffix;        // rantype3query4
    bool allowRepeat = true;
    bool newlineRecord = false;
};

// The count rule and the count, then each row from the first: its type, then its detail.
ModeCheck check(const Inputs& inputs);
// The checks of the rows' window kind: the count rule and the count, then each row from the first (its
// type, then its detail). The combination window's form uses it as well.
ModeCheck checkCountAndRows(const QString& count, const PartList& rows);
// The request both windows share: tag, rows, count and switches (the format is the caller's).
GenerationRequest rowsRequest(const QString& tag, const QString& count, const PartList& rows,
                              bool allowRepeat, bool newlineRecord, const AdvancedEntry& advanced);
// The result format of the choice, the spaces of the separator written as "#32".
PartType format(const Inputs& inputs);
GenerationRequest request(const Inputs& inputs, const AdvancedEntry& advanced);

}  // namespace MultiPartForm
