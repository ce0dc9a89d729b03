// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomMake.h"

#include <QCoreApplication>

#include "BasicGenerators.h"
#include "Exclusion.h"

namespace RandomMake {

QString Fw(RandomSource& rng, const CandidateRange& range, int SizeFront, int SizeBehind) {
    return RangeGenerator(range, SizeFront, SizeBehind).draw(rng);
}

DrawOutcome FwNotRepeat(const DrawContext& context, std::uint64_t RanCount, const CandidateRange& range,
                        int SizeFront, int SizeBehind) {
    RangeGenerator generator(range, SizeFront, SizeBehind);
    return drawDistinct(generator, context, RanCount, Exclusion());
}

QString FwChar(RandomSource& rng, QChar SmallestChar, QChar BiggestChar) {
    return CharacterGenerator({SmallestChar.unicode(), BiggestChar.unicode()}).draw(rng);
}

DrawOutcome FwCharNotRepeat(const DrawContext& context, std::uint64_t RanCount, QChar SmallestChar,
                            QChar BiggestChar) {
    CharacterGenerator generator({SmallestChar.unicode(), BiggestChar.unicode()});
    return drawDistinct(generator, context, RanCount, Exclusion());
}

QString Lj(RandomSource& rng, const QStringList& RanItemArr, int RanArrCount) {
    return ListGenerator(RanItemArr, RanArrCount).draw(rng);
}

DrawOutcome LjNotRepeat(const DrawContext& context, const QStringList& RanItemArr, int RanArrCount,
                        std::uint64_t RanCount) {
    ListGenerator generator(RanItemArr, RanArrCount);
    return drawDistinct(generator, context, RanCount, Exclusion());
}

QString availabilityMessage(std::uint64_t available, std::uint64_t requested) {
    return QCoreApplication::translate("RandomMake",
                                       "不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！\r"
                                       "可生成随机数数量：%1\r生成的随机数总数：%2")
        .arg(QString::number(available), QString::number(requested));
}

QString allExcludedMessage() {
    return QCoreApplication::translate("RandomMake", "排除设置排除了所有可生成的随机数，生成出错！");
}

QString availabilityTitle() {
    return QCoreApplication::translate("RandomMake", "随机数生成出错");
}

}  // namespace RandomMake
