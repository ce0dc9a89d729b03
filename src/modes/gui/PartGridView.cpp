// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartGridView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTimer>

#include "forms/PartGridModel.h"

namespace {

// The cells keep the stored choices; the lists show them in the interface language.
[[maybe_unused]] constexpr const char* kChoiceTexts[] = {
    QT_TRANSLATE_NOOP("PartGridView", "范围类型"), QT_TRANSLATE_NOOP("PartGridView", "列举类型"),
    QT_TRANSLATE_NOOP("PartGridView", "密码类型"), QT_TRANSLATE_NOOP("PartGridView", "编号"),
    QT_TRANSLATE_NOOP("PartGridView", "固定值"),   QT_TRANSLATE_NOOP("PartGridView", "允许"),
    QT_TRANSLATE_NOOP("PartGridView", "不允许")};

// The drop-down list of the type and repeat columns: a choice is written as soon as it is made.
class ChoiceDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Each editor is a fresh combo box listing the column's choices. The text shown is translated,
    // and the item data keeps the stored choice.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* combo = new QComboBox(parent);
        // The type and repeat columns get different object names, so each list can be told apart
        // by name.
        combo->setObjectName(index.column() == PartGridModel::TypeColumn ? QStringLiteral("typechoice")
                                                                         : QStringLiteral("repeatchoice"));
        const QStringList choices = index.column() == PartGridModel::TypeColumn
                                        ? PartGridModel::typeChoices()
                                        : PartGridModel::repeatChoices();
        for (const QString& choice : choices)
            combo->addItem(PartGridView::tr(choice.toUtf8().constData()), choice);
        combo->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
        // activated fires on any choice the user makes, even the same item again, so the value is
        // committed and the editor closed without waiting for Enter or a focus change. The
        // const_cast is needed because createEditor is const while emitting a signal is not.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            auto* self = const_cast<ChoiceDelegate*>(this);
            Q_EMIT self->commitData(combo);
            Q_EMIT self->closeEditor(combo);
        });
        // The list opens at once, as a drop-down column does.
        QTimer::singleShot(0, combo, [combo] {
            if (combo->isVisible())
                combo->showPopup();
        });
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* combo = static_cast<QComboBox*>(editor);
        // A cell text that matches no choice gives index -1, which leaves the combo with nothing
        // selected.
        combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toString()));
    }
    // The type and repeat cells hold the stored choices and show them in the interface language.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The type and repeat cells are painted with the translated text, while the model keeps
        // the stored choice.
        if (index.column() == PartGridModel::TypeColumn || index.column() == PartGridModel::RepeatColumn)
            option->text = PartGridView::tr(index.data(Qt::EditRole).toString().toUtf8().constData());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const auto* combo = static_cast<QComboBox*>(editor);
        // With nothing selected (index -1), the cell is left as it was.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentData().toString());
    }
};

// Return, Enter, F2 and Space are the keys that act on the current cell.
bool opensList(Qt::Key key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2 || key == Qt::Key_Space;
}

}  // namespace

PartGridView::PartGridView(PartGridModel* model, QWidget* parent) : QTableView(parent), m_model(model) {
    setModel(model);
    setItemDelegate(new ChoiceDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // No built-in trigger starts editing. Editing starts only through the explicit edit() calls in
    // mousePressEvent and keyPressEvent, and only for choosable cells.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed row heights: ten thousand rows are laid out without measuring each one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Eight pixels above the font height give the row its padding.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setColumnWidth(PartGridModel::NumberColumn, 48);
    setColumnWidth(PartGridModel::TypeColumn, 96);
    setColumnWidth(PartGridModel::DetailColumn, 200);
    // The columns after the detail column take the leftover width.
    horizontalHeader()->setStretchLastSection(true);
}

// `before` is read before the base handler moves the current index. Clicking the cell that was
// already current changes nothing, so reselected is emitted to stand in for the missing
// currentChanged.
void PartGridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex before = currentIndex();
    QTableView::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid() || event->button() != Qt::LeftButton)
        return;
    // The base handler has already run by this point, so `at` matching `before` means the click
    // did not move the current cell.
    if (at == before)
        Q_EMIT reselected(at);
    // A left click on a choosable cell opens its list at once, whether or not the click moved the
    // current cell.
    if (m_model->choosable(at.row(), at.column()))
        edit(at);
}

// Each of the list keys, pressed without modifiers, opens the list on a choosable cell. On any
// other cell it re-emits the selection, so the detail column opens its dialog from the keyboard.
void PartGridView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex at = currentIndex();
    if (at.isValid() && opensList(Qt::Key(event->key())) && event->modifiers() == Qt::NoModifier) {
        if (m_model->choosable(at.row(), at.column()))
            edit(at);
        else
            Q_EMIT reselected(at);
        return;
    }
    // Characters typed into the grid are discarded; moving keys and Tab keep working.
    const QString text = event->text();
    // Printable text is swallowed unless Ctrl or Alt is held. Shift alone still produces printable
    // text, so Shift with a letter is swallowed too.
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        return;
    }
    // Arrows, Tab and shortcuts fall through to the table's own handling.
    QTableView::keyPressEvent(event);
}

// Left empty so that typing never jumps the current cell to a row whose text matches.
void PartGridView::keyboardSearch(const QString&) {
    // A typed character selects nothing either.
}
