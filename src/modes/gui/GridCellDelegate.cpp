// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridCellDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "widgets/TextField.h"

namespace {
// The editor's column is stored on the editor itself, because eventFilter receives only the editor
// object and needs the column to choose its rule.
const char* const kColumnProperty = "gridColumn";
}

GridCellDelegate::GridCellDelegate(RuleFor ruleFor, QObject* parent)
    : QStyledItemDelegate(parent), m_ruleFor(std::move(ruleFor)) {}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // A cell may hold more than a plain line edit keeps; editing it must not cut it.
        TextField::unlimit(edit);
        edit->setProperty(kColumnProperty, index.column());
        // With the input method off, every character arrives as a key press that eventFilter can
        // test; composed text would reach the edit without one.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        edit->setInputMethodHints(Qt::ImhLatinOnly);
        // createEditor is const, but the connection needs a non-const receiver and commitData must
        // be emitted on this delegate.
        auto* self = const_cast<GridCellDelegate*>(this);
        // textEdited fires for the user's changes only, not for setText, and each one is committed
        // to the cell at once.
        connect(edit, &QLineEdit::textEdited, self, [self, edit] { Q_EMIT self->commitData(edit); });
    }
    return editor;
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit && event->type() == QEvent::KeyPress && m_ruleFor) {
        auto* key = static_cast<QKeyEvent*>(event);
        QChar typed;
        // Enter and Backspace are turned into the characters '\r' and '\b', so the rule judges
        // them like any typed character.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            typed = u'\r';
        else if (key->key() == Qt::Key_Backspace)
            typed = u'\b';
        else if (key->text().size() == 1 && key->text().at(0).isPrint())
            typed = key->text().at(0);
        // Caret movement, Delete, Tab, Escape and shortcuts carry no character and pass unfiltered.
        if (!typed.isNull()) {
            const int column = edit->property(kColumnProperty).toInt();
            // With a selection the rule sees where it starts and how long it is: text "123" with
            // "2" selected gives cursor 1 and selection 1, the range the typed key would replace.
            const int cursor = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            const int selection = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
            // A null result means the rule rejects the key; returning true swallows it, so neither
            // the line edit nor the base class ever sees it.
            if (GridCellKeys::filter(m_ruleFor(column), edit->text(), cursor, selection, typed).isNull())
                return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
