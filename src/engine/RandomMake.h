// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "engine/CandidateRange.h"
#include "engine/DrawingLoop.h"
#include "engine/ResultPlacement.h"
#include "engine/multidimension/MultiDimensionTypes.h"

class MultiPartPlan;
class RandomSource;
struct MultiPartOutcome;
struct PartType;
struct PwdOption;

// The whole RandomMake family: the value generators of every mode and the result placement. The no-repeat
// forms report the availability error as an outcome; the job shows it. Their definitions live next to each
// mode's engine: RandomMake.cpp (range, character, list), PasswordGenerator.cpp,
// multidimension/MultiDimensionGenerator.cpp and ResultPlacement.cpp.
namespace RandomMake {

// Range, character and list modes.

QString Fw(RandomSource& rng, const CandidateRange& range, int SizeFront, int SizeBehind);
DrawOutcome FwNotRepeat(const DrawContext& context, std::uint64_t RanCount, const CandidateRange& range,
                        int SizeFront, int SizeBehind);

QString FwChar(RandomSource& rng, QChar SmallestChar, QChar BiggestChar);
DrawOutcome FwCharNotRepeat(const DrawContext& context, std::uint64_t RanCount, QChar SmallestChar,
                            QChar BiggestChar);

QString Lj(RandomSource& rng, const QStringList& RanItemArr, int RanArrCount);
DrawOutcome LjNotRepeat(const DrawContext& context, const QStringList& RanItemArr, int RanArrCount,
                        std::uint64_t RanCount);

// The text of the availability error, with a lone CR between its lines.
QString availabilityMessage(std::uint64_t available, std::uint64_t requested);
// Every candidate is excluded: nothing can be drawn, with or without repeats.
QString allExcludedMessage();
QString availabilityTitle();

// Password mode.
QString Pw(RandomSource& rng, int PwLength, const PwdOption& PwOption);
// Distinct passwords; the availability error when fewer distinct passwords exist than asked for.
DrawOutcome PwNotRepeat(const DrawContext& context, int PwLength, std::uint64_t RanCount,
                        const PwdOption& PwOption);

// Multi-dimension mode.
// `RanCount` combined results, or the error of the first dimension that cannot give them.
MultiPartOutcome Dw(const DrawContext& context, const PartList& DwInfo, std::uint64_t RanCount,
                    const PartType& DType);

// `RanCount` distinct combined results: the distinct values of `RanResult` first, in order, then those of
// further batches. Runs until stopped when fewer distinct results exist.
MultiPartOutcome DwNotRepeat(const DrawContext& context, MultiPartPlan& plan, std::uint64_t RanCount,
                             const QStringList& RanResult);
MultiPartOutcome DwNotRepeat(const DrawContext& context, const PartList& DwInfo, std::uint64_t RanCount,
                             const PartType& DType, const QStringList& RanResult);

// Result placement into the generation box and the record box.
void PutRandom(GenerationBox& MakeObject, RecordBox& RecordObject, bool NewLineUse, bool NewlineObject,
               const QString& RanResult, const StartAddNewline& startAddNewline);

// The animation's placement: the same, with a switch for each box.
void GPutRandom(GenerationBox& MakeObject, RecordBox& RecordObject, bool NewlineObject, bool UseRandomValue,
                bool UseRandRecord, bool NewLineUse, const QString& RanResult,
                const StartAddNewline& startAddNewline);

}  // namespace RandomMake
