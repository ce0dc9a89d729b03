// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomMake.h"

#include <QCoreApplication>

namespace RandomMake {

// The two counts fill %1 and %2 as plain decimals, available first and requested second.
QString availabilityMessage(std::uint64_t available, std::uint64_t requested) {
    return QCoreApplication::translate("RandomMake",
                                       "不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！\r"
                                       "可生成随机数数量：%1\r生成的随机数总数：%2")
        .arg(QString::number(available), QString::number(requested));
}

QString allExcludedMessage() {
    return QCoreApplication::translate("RandomMake", "排除设置排除了所有可生成的随机数，生成出错！");
}

// The title shown with these generation error messages.
QString availabilityTitle() {
    return QCoreApplication::translate("RandomMake", "随机数生成出错");
}

}  // namespace RandomMake
