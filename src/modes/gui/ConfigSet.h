// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class ModeMenus;

// The configuration entries of a mode window's menu "配置".
namespace ConfigSet {

// Replaces the entries between the menu's first and second separator by one entry per configuration
// ("name_n", or "未命名n_n" for an empty name), in document order.
void fillMenu(ModeMenus& menus, const QStringList& names);

}  // namespace ConfigSet
