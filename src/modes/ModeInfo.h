// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The ten mode windows, in the order the wait-page items and the registry use.
enum class ModeKind {
    Range,
    List,
    MultiDimension,
    Password,
    Combination,
    Image,
    Audio,
    File,
    Arithmetic,
    Equation
};

// One mode window's row of the frame's table: caption, mode tag, generate caption and the menu
// variations that tell the ten menu bars apart. The texts are the Chinese originals (the table is built
// once, possibly before the interface language is chosen); shown() gives them in the interface language.
struct ModeInfo {
    ModeKind kind = ModeKind::Range;
    QString caption;          // window title, Chinese
    QString modeName;         // the mode's name in the title ("范围模式")
    QString tag;              // mode tag of the job ("fwmode"); empty for windows that start no job
    QString menuName;         // objectName of the window's own item in the mode menu ("fwmode", "imgmode")
    QString generateCaption;  // "生成随机数" or "开始"
    bool hasConfigAdding = true;  // "添加当前配置(&A)" and the separator before it
    bool hasAnimateMenu = true;   // "动画(&D)"
    QString configCaption;        // "配置(&C)" / "配置(&T)"
    QString helperCaption;        // "显示助手(&H)" / "显示助手(&S)"
    QString mathCaption;          // "出题模式(&T)" / "出题模式(&M)"
    QString mathMenuName;         // "mathtesting" / "mathcalculating"
    QList<int> advancedContexts;  // the contexts its "高级" link opens; empty when it has none
    bool startsJob() const { return !tag.isEmpty(); }
    // F1 everywhere, F3 in the linear-equation window.
    int generateKey() const;
    // The window title in the interface language.
    QString shownCaption() const;
    // One of the texts above (generateCaption, configCaption, ...) in the interface language.
    static QString shown(const QString& text);
};

namespace ModeInfos {
const ModeInfo& of(ModeKind kind);
// All ten, in ModeKind order.
const QList<ModeInfo>& all();
// The row whose tag or menu name is `name`; nullptr when none.
const ModeInfo* byName(const QString& name);
}  // namespace ModeInfos
