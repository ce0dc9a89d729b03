// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "engine/DrawingLoop.h"
#include "engine/ResultPlacement.h"
#include "engine/multidimension/MultiDimensionTypes.h"

class MultiPartPlan;
struct MultiPartOutcome;

// What the generation job shares across modes: the availability error texts, the multi-dimension no-repeat
// draw and the result placement. The values themselves come from each mode's branch (Branches.h) through
// the drawing loop. Definitions: RandomMake.cpp (texts), multidimension/MultiDimensionGenerator.cpp and
// ResultPlacement.cpp.
namespace RandomMake {

// The text of the availability error, with a lone CR between its lines.
QString availabilityMessage(std::uint64_t available, std::uint64_t requested);
// Every candidate is excluded: nothing can be drawn, with or without repeats.
QString allExcludedMessage();
QString availabilityTitle();

// Multi-dimension mode.
// `RanCount` distinct combined results: the distinct values of `RanResult` first, in order, then those of
// further batches. Runs until stopped when fewer distinct results exist.
MultiPartOutcome drawDistinctParts(const DrawContext& context, MultiPartPlan& plan, std::uint64_t RanCount,
                                   const QStringList& RanResult);

// Result placement into the generation box and the record box.
void placeResult(GenerationBox& MakeObject, RecordBox& RecordObject, bool NewLineUse, bool NewlineObject,
                 const QString& RanResult, const StartAddNewline& startAddNewline);

// The animation's placement: the same, with a switch for each box.
void placeAnimatedResult(GenerationBox& MakeObject, RecordBox& RecordObject, bool NewlineObject,
                         bool UseRandomValue, bool UseRandRecord, bool NewLineUse, const QString& RanResult,
                         const StartAddNewline& startAddNewline);

}  // namespace RandomMake
