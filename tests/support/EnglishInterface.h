// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include "platform/InterfaceLanguage.h"

// Checks of the English interface: install the compiled translation before the windows are built, then
// list every shown text of a window that is still Chinese.
namespace EnglishInterface {

// Chinese characters, and the full-width punctuation that only Chinese texts use.
inline bool hasChinese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x3000 && u <= 0x303F) ||
            (u >= 0xFF01 && u <= 0xFF5E))
            return true;
    }
    return false;
}

// Loads share/zorvane/translations/zorvane_en.qm of the build tree into the application.
inline bool install() {
    return InterfaceLanguage::install(InterfaceLanguage::Language::English);
}

namespace detail {
inline void note(QStringList& found, const QObject* where, const QString& what, const QString& text) {
    if (hasChinese(text))
        found << QStringLiteral("%1 (%2) %3: %4")
                     .arg(where->objectName(), QString::fromLatin1(where->metaObject()->className()), what,
                          text);
}

inline void noteActions(QStringList& found, const QList<QAction*>& actions) {
    for (const QAction* action : actions) {
        note(found, action, QStringLiteral("text"), action->text());
        note(found, action, QStringLiteral("toolTip"),
             action->text() == action->toolTip() ? QString() : action->toolTip());
        note(found, action, QStringLiteral("statusTip"), action->statusTip());
        if (const QMenu* menu = action->menu()) {
            note(found, menu, QStringLiteral("title"), menu->title());
            noteActions(found, menu->actions());
        }
    }
}

inline void noteWidget(QStringList& found, const QWidget* w) {
    note(found, w, QStringLiteral("windowTitle"), w->isWindow() ? w->windowTitle() : QString());
    note(found, w, QStringLiteral("toolTip"), w->toolTip());
    note(found, w, QStringLiteral("statusTip"), w->statusTip());
    note(found, w, QStringLiteral("whatsThis"), w->whatsThis());
    note(found, w, QStringLiteral("accessibleName"), w->accessibleName());
    note(found, w, QStringLiteral("accessibleDescription"), w->accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(w))
        note(found, w, QStringLiteral("text"), label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        note(found, w, QStringLiteral("text"), button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        note(found, w, QStringLiteral("title"), group->title());
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        note(found, w, QStringLiteral("placeholder"), edit->placeholderText());
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w))
        note(found, w, QStringLiteral("placeholder"), edit->placeholderText());
    if (const auto* edit = qobject_cast<const QTextEdit*>(w))
        note(found, w, QStringLiteral("placeholder"), edit->placeholderText());
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            note(found, w, QStringLiteral("item %1").arg(i), combo->itemText(i));
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            note(found, w, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
            note(found, w, QStringLiteral("tab tip %1").arg(i), tabs->tabToolTip(i));
        }
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
        const QAbstractItemModel* model = view->model();
        for (int c = 0; c < model->columnCount(); ++c)
            note(found, w, QStringLiteral("column %1").arg(c),
                 model->headerData(c, Qt::Horizontal).toString());
    }
    if (const auto* menu = qobject_cast<const QMenu*>(w))
        note(found, w, QStringLiteral("title"), menu->title());
    noteActions(found, w->actions());
}
}  // namespace detail

// Every text of `root` and of the widgets and actions under it that a user sees or a screen reader
// reads, and that still holds Chinese: "objectName (class) where: text". Texts in `userData` (names the
// user chose, record contents) are not the interface's and are left out.
inline QStringList chineseTexts(const QWidget* root, const QStringList& userData = {}) {
    QStringList found;
    detail::noteWidget(found, root);
    for (const QWidget* w : root->findChildren<QWidget*>())
        detail::noteWidget(found, w);
    QStringList kept;
    for (const QString& line : found) {
        const QString text = line.section(QStringLiteral(": "), 1);
        if (!userData.contains(text))
            kept << line;
    }
    kept.removeDuplicates();
    return kept;
}

}  // namespace EnglishInterface
