// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The progress figures and texts of the old-version upgrade.
namespace UpgradeProgress {

// done ÷ total as a percentage with one decimal: the per-mille rounded to a whole number (halves up),
// divided by ten and written without trailing zeros ("33.3", "50", "100"). A total of 0 gives "100".
QString figure(qint64 done, qint64 total);

// The figure after the configuration at position `index` (from 0) of `count` was put into the new
// document: index ÷ (count − 1), and "100" for a single configuration.
QString buildFigure(qint64 index, qint64 count);

QString readingText(const QString& figure);   // "正在转换数据，已完成…%……"
QString buildingText(const QString& figure);  // "正在获取数据，已完成…%……"
QString randText(const QString& figure);      // "升级状态：正在升级文件，已完成…%……"

}  // namespace UpgradeProgress
