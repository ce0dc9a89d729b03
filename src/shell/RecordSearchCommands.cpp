// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSearchCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "RecordBoxes.h"
#include "RecordEditor.h"
#include "TFDataSearch.h"
#include "modes/InputLimit.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/HelperCharacter.h"
#include "platform/gui/IHelp.h"
#include "processing/RecordText.h"

// Search opens the dialog, and the dialog's findRequested runs find(); searchNext goes straight to
// findNext() and reuses what m_search remembered from the last find().
RecordSearchCommands::RecordSearchCommands(QWidget* window, RecordEditor* record, DialogService& dialogs,
                                           IHelp& help, QAction* search, QAction* searchNext)
    : QObject(window),
      m_window(window),
      m_record(record),
      m_dialogs(dialogs),
      m_help(help),
      m_dialog(new TFDataSearch(window)) {
    connect(search, &QAction::triggered, m_dialog, &TFDataSearch::showForSearch);
    connect(searchNext, &QAction::triggered, this, &RecordSearchCommands::findNext);
    connect(m_dialog, &TFDataSearch::findRequested, this, &RecordSearchCommands::find);
}

RecordSearchCommands::~RecordSearchCommands() = default;

void RecordSearchCommands::find() {
    // An empty box, or one still showing the prompt, raises an alert and leaves the remembered
    // search unchanged.
    if (InputLimit::isEmptyOrPrompt(m_dialog->searchinginfo(), TFDataSearch::prompt())) {
        InputLimit::Alert(m_help, m_dialogs, QStringLiteral("查找的随机数不能为空！"), m_dialog);
        return;
    }
    Helper::gesture(m_help, QStringLiteral("Reading"));
    const bool fromFront = m_dialog->fromfront()->isChecked();
    const QString record = m_record->text();
    // The caret is read before a from-front search moves it to 0, so start() gets the position the
    // user left.
    const qsizetype caret = m_record->selectionStart();
    // The search text, direction, case option, from-front choice and caret are stored in m_search;
    // findNext() then runs the first match from that state.
    m_search.start(m_dialog->searchinginfo()->text(),
                   {m_dialog->searchingdown()->isChecked(), m_dialog->xupperlower()->isChecked()}, fromFront,
                   caret);
    if (fromFront) {
        m_record->setFocus();
        m_record->setCaret(0);
    }
    findNext();
}

void RecordSearchCommands::findNext() {
    const QString& record = m_record->text();
    const DataDispose::RememberedSearch::Selection selection{m_record->selectionStart(),
                                                             m_record->selectionEnd()};
    // The box's current selection goes to next(), so a repeated search works from the previous hit
    // or from wherever the user has since moved the caret.
    const DataDispose::RememberedSearch::Outcome outcome = m_search.next(record, selection);
    // The found item is selected and scrolled into view.
    if (outcome.found)
        m_record->setSelection(outcome.selection.start, outcome.selection.end);
    else if (outcome.caretMoved)
        m_record->setCaret(outcome.selection.start);
    // A hit only focuses the record box; a miss gives a gesture and a message.
    if (outcome.found) {
        m_record->setFocus();
        return;
    }
    Helper::gesture(m_help, QStringLiteral("Explain"));
    // The message sits over the search dialog while it is open, otherwise over the window.
    m_dialogs.information(m_dialog->isVisible() ? static_cast<QWidget*>(m_dialog) : m_window,
                          QStringLiteral("信息"), DataDispose::notFoundMessage(m_search.text()));
}
