#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "CandidateRange.h"
#include "DrawingLoop.h"

class RandomSource;

// The value generators of the range and list modes. The no-repeat forms report the availability
// error as an outcome; the job shows it.
namespace RandomMake {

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
QString availabilityTitle();

}  // namespace RandomMake
