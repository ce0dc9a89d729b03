// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "documents/StyleEntry.h"

class IniFile;
class StyleCenter;
struct BoxMenu;

// The style commands of the boxes' "样式(&Y)" menus: the style entries, "管理样式(&M)" and
// "添加当前样式(&A)", and the default styles at start-up, over the style center.
class StyleCommands final : public QObject {
    Q_OBJECT
public:
    StyleCommands(const BoxMenu& generation, const BoxMenu& record, StyleCenter& center,
                  QObject* parent = nullptr);

    // The style entries of both boxes' menus, from the center's document.
    void setMenus();
    // softquery.ini `style`/`rdefault` and `mdefault` ("name_n"): applied when style n of the box still
    // has that name, forgotten (written empty) when it has another one, kept when n lies beyond the list.
    void applyDefaults(const IniFile& softquery);

private:
    void wire(const BoxMenu& menu, StyleFrame frame);

    const BoxMenu& m_generation;
    const BoxMenu& m_record;
    StyleCenter& m_center;
};
