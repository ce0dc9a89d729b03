// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpgradeProgress.h"

#include <QCoreApplication>

namespace UpgradeProgress {

QString figure(qint64 done, qint64 total) {
    if (total <= 0)
        return QStringLiteral("100");
    // Whole numbers only: (done × 1000 ÷ total) rounded, halves up. The inputs are counts of lines
    // of a file, far below the range where the products could overflow.
    const qint64 perMille = (done * 2000 + total) / (2 * total);
    const qint64 whole = perMille / 10;
    const qint64 tenth = perMille % 10;
    return tenth == 0 ? QString::number(whole) : QStringLiteral("%1.%2").arg(whole).arg(tenth);
}

QString buildFigure(qint64 index, qint64 count) {
    if (count <= 1)
        return QStringLiteral("100");
    return figure(index, count - 1);
}

QString readingText(const QString& figure) {
    return QCoreApplication::translate("UpgradeProgress", "正在转换数据，已完成%1%……").arg(figure);
}

QString buildingText(const QString& figure) {
    return QCoreApplication::translate("UpgradeProgress", "正在获取数据，已完成%1%……").arg(figure);
}

QString randText(const QString& figure) {
    return QCoreApplication::translate("UpgradeProgress", "升级状态：正在升级文件，已完成%1%……").arg(figure);
}

}  // namespace UpgradeProgress
