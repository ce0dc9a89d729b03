// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSearchCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "RecordBoxes.h"
#include "RecordEditor.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/HelperCharacter.h"
#include "platform/gui/IHelp.h"
#include "processing/ProcessingJob.h"
#include "processing/RecordText.h"
#include "processing/gui/SearchDialog.h"
#include "widgets/InputLimit.h"

// The search dialog is parented to the window and the job to this object.
RecordSearchCommands::RecordSearchCommands(QWidget* window, RecordEditor* record, DialogService& dialogs,
                                           IHelp& help, QAction* search, QAction* searchNext)
    : QObject(window),
      m_window(window),
      m_record(record),
      m_dialogs(dialogs),
      m_help(help),
      m_dialog(new SearchDialog(window)),
      m_job(new ProcessingJob(this)) {
    connect(search, &QAction::triggered, m_dialog, &SearchDialog::showForSearch);
    connect(searchNext, &QAction::triggered, this, &RecordSearchCommands::findNext);
    connect(m_dialog, &SearchDialog::findRequested, this, &RecordSearchCommands::find);
}

RecordSearchCommands::~RecordSearchCommands() = default;

// An empty field, or one still showing the prompt, raises an alert over the dialog. No search
// starts, and the remembered search is unchanged.
void RecordSearchCommands::find() {
    if (InputLimit::isEmptyOrPrompt(m_dialog->searchinginfo(), SearchDialog::prompt())) {
        InputLimit::alert(m_help, m_dialogs, tr("查找的随机数不能为空！"), m_dialog);
        return;
    }
    Helper::gesture(m_help, QStringLiteral("Reading"));
    // The caret is read from the selection start before a from-front search moves it to 0. So the
    // remembered search gets the position the user left.
    const bool fromFront = m_dialog->fromfront()->isChecked();
    const qsizetype caret = m_record->selectionStart();
    m_search.start(m_dialog->searchinginfo()->text(),
                   {m_dialog->searchingdown()->isChecked(), m_dialog->xupperlower()->isChecked()}, fromFront,
                   caret);
    // For a from-front search, the record takes the focus and the caret goes to 0 before the first
    // step.
    if (fromFront) {
        m_record->setFocus();
        m_record->setCaret(0);
    }
    // The first match is found through findNext, so the dialog's button and F4 share one path.
    findNext();
}

namespace {
// Records up to this size are searched at once; bigger ones on a worker, so the window keeps answering.
constexpr qsizetype kSearchAtOnce = qsizetype(8) << 20;
}  // namespace

// Copying the QString is cheap, because Qt shares the data until one side writes. The limit
// kSearchAtOnce is 8 << 20, which is 8388608 characters.
void RecordSearchCommands::findNext() {
    const QString record = m_record->text();
    const RecordData::RememberedSearch::Selection selection{m_record->selectionStart(),
                                                            m_record->selectionEnd()};
    // At or under that size, next() updates m_search in place and the result is shown immediately.
    if (record.size() <= kSearchAtOnce) {
        show(m_search.next(record, selection));
        return;
    }
    // The search runs on a copy of the remembered search; its outcome counts only if the record was not
    // changed meanwhile. A second F4 while one runs is ignored.
    m_job->start(
        [this, record, selection, search = m_search](std::stop_token) mutable -> ProcessingJob::Apply {
            // The worker advances only its own copy of the search. It returns a closure that
            // applies the outcome.
            const auto outcome = search.next(record, selection);
            return [this, record, search, outcome] {
                // If the editor's text no longer shares data with the searched copy, the outcome
                // is dropped and m_search keeps its previous state.
                if (!m_record->text().isSharedWith(record))
                    return;
                // The advanced search state replaces the remembered one only here, together with
                // showing the outcome.
                m_search = search;
                show(outcome);
            };
        });
}

// True only while a worker search of a big record is running.
bool RecordSearchCommands::isSearching() const {
    return m_job->isRunning();
}

void RecordSearchCommands::show(const RecordData::RememberedSearch::Outcome& outcome) {
    // The found item is selected and scrolled into view.
    if (outcome.found)
        m_record->setSelection(outcome.selection.start, outcome.selection.end);
    else if (outcome.caretMoved)
        m_record->setCaret(outcome.selection.start);
    // A found item ends with the focus on the record and no message.
    if (outcome.found) {
        m_record->setFocus();
        return;
    }
    // Not found: the message shows over the dialog while it is visible, otherwise over the window.
    // It quotes the remembered search text.
    Helper::gesture(m_help, QStringLiteral("Explain"));
    m_dialogs.information(m_dialog->isVisible() ? static_cast<QWidget*>(m_dialog) : m_window, tr("信息"),
                          RecordData::notFoundMessage(m_search.text()));
}
