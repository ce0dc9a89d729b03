// The record window's menus: edit, look and box commands. Commands whose work belongs to the record
// and data jobs, search, styles and window arrangement are connected by those features.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>

#include "RecordLook.h"
#include "TFRecord.h"
#include "platform/gui/PlatformServices.h"

namespace {

// Precondition: box is a QLineEdit or a QPlainTextEdit. Anything that is not a QLineEdit is cast
// to QPlainTextEdit without a check.
bool hasSelection(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->hasSelectedText();
    return static_cast<QPlainTextEdit*>(box)->textCursor().hasSelection();
}

// The edit commands of a box act on that box alone.
void connectEdits(const BoxMenu& menu, QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        QObject::connect(menu.undo, &QAction::triggered, line, &QLineEdit::undo);
        QObject::connect(menu.cut, &QAction::triggered, line, &QLineEdit::cut);
        QObject::connect(menu.copy, &QAction::triggered, line, &QLineEdit::copy);
        QObject::connect(menu.paste, &QAction::triggered, line, &QLineEdit::paste);
        QObject::connect(menu.remove, &QAction::triggered, line, &QLineEdit::del);
        QObject::connect(menu.clear, &QAction::triggered, line, &QLineEdit::clear);
        QObject::connect(menu.selectAll, &QAction::triggered, line, &QLineEdit::selectAll);
        return;
    }
    auto* text = static_cast<QPlainTextEdit*>(box);
    QObject::connect(menu.undo, &QAction::triggered, text, &QPlainTextEdit::undo);
    QObject::connect(menu.cut, &QAction::triggered, text, &QPlainTextEdit::cut);
    QObject::connect(menu.copy, &QAction::triggered, text, &QPlainTextEdit::copy);
    QObject::connect(menu.paste, &QAction::triggered, text, &QPlainTextEdit::paste);
    // QPlainTextEdit has no delete slot. The copy of its cursor still edits the same document, so
    // removing its selection deletes the selected text in the box.
    QObject::connect(menu.remove, &QAction::triggered, text,
                     [text] { text->textCursor().removeSelectedText(); });
    QObject::connect(menu.clear, &QAction::triggered, text, &QPlainTextEdit::clear);
    QObject::connect(menu.selectAll, &QAction::triggered, text, &QPlainTextEdit::selectAll);
}

}  // namespace

// Each box gets its edit commands, a context menu whose selection-dependent items follow the
// current selection, and font and background commands. Its menu and style actions are then passed
// with the box to m_keys->claim.
void TFRecord::connectBoxMenu(const BoxMenu& menu, QWidget* box) {
    connectEdits(menu, box);
    // The BoxMenu is captured by value; its action pointers are what the popup uses, so the copy
    // acts on the same menu.
    connect(box, &QWidget::customContextMenuRequested, this, [menu, box](const QPoint& at) {
        // Cut, copy and delete need a selection; their keys work again once the menu is gone.
        const bool selected = hasSelection(box);
        for (QAction* action : {menu.cut, menu.copy, menu.remove})
            action->setEnabled(selected);
        menu.menu->popup(box->mapToGlobal(at));
    });
    // This runs on every hide, whether an item was chosen or the menu was dismissed, so the three
    // items never stay disabled.
    connect(menu.menu, &QMenu::aboutToHide, this, [menu] {
        for (QAction* action : {menu.cut, menu.copy, menu.remove})
            action->setEnabled(true);
    });
    // Font and background act on the box that owns this menu, not on whichever box has focus.
    connect(menu.font, &QAction::triggered, this, [this, box] { boxFont(box); });
    connect(menu.background, &QAction::triggered, this, [this, box] { boxBackground(box); });
    m_keys->claim(box, menu.menu->actions() + menu.style->actions());
}

// The generation menu serves m_randomvalue and the record menu serves m_randrecord. Each menu's
// default-style item passes a flag telling defaultStyle which box to reset.
void TFRecord::connectMenus() {
    connectBoxMenu(m_menus.generation, m_randomvalue);
    connectBoxMenu(m_menus.record, m_randrecord);
    connect(m_menus.generation.defaultStyle, &QAction::triggered, this, [this] { defaultStyle(false); });
    connect(m_menus.record.defaultStyle, &QAction::triggered, this, [this] { defaultStyle(true); });

    // The record box's own items that repeat main-menu commands do what those do.
    const auto same = [this](QAction* item, QAction* mainItem) {
        connect(item, &QAction::triggered, mainItem, &QAction::trigger);
    };
    // The main item's trigger() runs every handler connected to it, so the record box item cannot
    // drift from the main-menu behaviour.
    same(m_menus.recordDelRepeat, m_menus.delRepeat);
    same(m_menus.recordBatchNewline, m_menus.batchNewline);
    same(m_menus.recordDelNewline, m_menus.delNewline);
    same(m_menus.recordSort, m_menus.sort);
    same(m_menus.recordStat, m_menus.stat);

    // This clear empties only the record box; the generation box keeps its text.
    connect(m_menus.clear, &QAction::triggered, m_randrecord, &QPlainTextEdit::clear);
    connect(m_menus.open, &QAction::triggered, this, &TFRecord::openrecClick);
    connect(m_menus.save, &QAction::triggered, this, &TFRecord::saverecClick);

    // The tab strip's context menu opens at the clicked point, turned into screen coordinates.
    connect(m_randomtab, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menus.tabMenu->popup(m_randomtab->mapToGlobal(at)); });
    connect(m_randomtab, &QTabBar::currentChanged, this, &TFRecord::randomtabChange);
    // Passing false means the tab is added from the menu. The strip then stays on the current tab
    // instead of moving to the new one.
    connect(m_menus.addTab, &QAction::triggered, this, [this] { askNewTab(false); });
    connect(m_menus.deleteTab, &QAction::triggered, this, &TFRecord::deleteCurrentTab);
    connect(m_menus.deleteAllTabs, &QAction::triggered, this, &TFRecord::deleteAllTabs);

    // Each toggle passes the other box's stored state, so a single item changes only its own box's
    // visibility.
    connect(m_menus.showGeneration, &QAction::triggered, this,
            [this](bool shown) { setBoxesShown(shown, m_showRecord); });
    connect(m_menus.showRecord, &QAction::triggered, this,
            [this](bool shown) { setBoxesShown(m_showGeneration, shown); });

    // The tab menu's shortcuts are claimed for the tab strip and the form menu's shortcuts for the
    // window itself.
    m_keys->claim(m_randomtab, m_menus.tabMenu->actions());
    m_keys->claim(this, m_menus.formMenu->actions());
}

void TFRecord::boxFont(QWidget* box) {
    // The text colour travels with the font, as the style of a box does.
    if (const std::optional<QFont> font = m_services.dialogs->font(this, box->font())) {
        box->setFont(*font);
        relayout();
    }
}

// Only the background (Base) colour is asked for; the current text colour is passed through
// unchanged.
void TFRecord::boxBackground(QWidget* box) {
    const QPalette palette = box->palette();
    if (const std::optional<QColor> colour = m_services.dialogs->colour(this, palette.color(QPalette::Base)))
        RecordLook::setBoxColours(box, *colour, palette.color(QPalette::Text));
}

// With recordBox false, only the generation box gets the default font and black on white. With
// true, the record box is reset that way and the generation box also gets a white background but
// keeps its own text colour.
void TFRecord::defaultStyle(bool recordBox) {
    QWidget* box = recordBox ? static_cast<QWidget*>(m_randrecord) : m_randomvalue;
    box->setFont(RecordLook::defaultBoxFont());
    RecordLook::setBoxColours(box, Qt::white, Qt::black);
    if (recordBox)
        RecordLook::setBoxColours(m_randomvalue, Qt::white, m_randomvalue->palette().color(QPalette::Text));
    relayout();
}
