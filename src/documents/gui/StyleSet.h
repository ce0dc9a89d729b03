// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QListWidget;
class QMenu;
class StyleDocument;

// The style lists of the style center and of the boxes' "样式(&Y)" menus.
namespace StyleSet {

// Adds the names of the frame's styles to `stylelist`, in order. A frame caption other than "生成框"
// and "记录框" adds nothing.
void fillList(const QString& StyleFrame, QListWidget* stylelist, const StyleDocument& XStyleNode);

// Puts one entry per style ("name_n", "未命名n_n" for an empty name, objectName "styleentry") at the
// top of a box's style menu, before `before`, followed by a separator; entries of an earlier call are
// replaced. Their clicks reach the menu's triggered signal.
void fillMenu(QMenu* MenuObject, const QStringList& names, QAction* before);

}  // namespace StyleSet
