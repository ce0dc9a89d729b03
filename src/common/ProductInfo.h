// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The product's own facts, in one place: the about box, the tray menu and the mode windows' web items
// read them from here.
namespace ProductInfo {
inline QString name() {
    return QStringLiteral("Zorvane");
}
inline QString version() {
    return QStringLiteral("V1.7");
}
inline QString maker() {
    return QCoreApplication::translate("ProductInfo", "Zorvane 开发组");
}
inline QString contact() {
    return QStringLiteral("team@zorvane.example.org");
}
inline QString rights() {
    return QCoreApplication::translate("ProductInfo", "版权所有 © 2024-2026 Zorvane 开发组");
}
inline QString licence() {
    return QCoreApplication::translate("ProductInfo",
                                       "GPL-3.0-or-later（GNU 通用公共许可证第 3 版或更新版本）");
}
inline QString microblogAddress() {
    return QStringLiteral("https://zorvane.example.org/microblog");
}
inline QString blogAddress() {
    return QStringLiteral("https://zorvane.example.org/blog");
}
inline QString videoAddress() {
    return QStringLiteral("https://zorvane.example.org/videos");
}
}  // namespace ProductInfo
