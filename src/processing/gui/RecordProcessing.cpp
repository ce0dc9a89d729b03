// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordProcessing.h"

#include <QAction>

#include "ProcessingDriver.h"
#include "processing/gui/FilterDialog.h"
#include "processing/gui/Md5Dialog.h"
#include "processing/gui/NewLineDialog.h"
#include "processing/gui/ReplaceDialog.h"
#include "services/GenerationDriver.h"
#include "services/JobSignalling.h"

// The driver and the four dialogs are created with owner as parent. The driver is then moved under
// this object.
RecordProcessing::RecordProcessing(QWidget* owner, RecordEditor* record, GenerationDriver& generation,
                                   JobSignalling& signalling, DialogService& dialogs, IHelp& help,
                                   const ProcessingItems& items)
    : QObject(owner),
      m_generation(generation),
      m_driver(new ProcessingDriver(record, signalling, dialogs, help, owner)),
      m_newLine(new NewLineDialog(dialogs, help, owner)),
      m_md5(new Md5Dialog(owner)),
      m_replace(new ReplaceDialog(dialogs, help, owner)),
      m_filter(new FilterDialog(dialogs, help, owner)) {
    // The driver goes with this object, before the signalling it uses.
    m_driver->setParent(this);
    // Each dialog's jobRequested is routed to one driver call. Using m_driver as the context
    // object drops the connection when the driver is destroyed.
    connect(m_newLine, &NewLineDialog::jobRequested, m_driver,
            [this](std::uint64_t count) { m_driver->addNewline(count); });
    connect(m_newLine, &NewLineDialog::settingsChanged, this, &RecordProcessing::applyNewLineSettings);
    connect(m_md5, &Md5Dialog::jobRequested, m_driver,
            [this](RecordRewrite::Md5Options options) { m_driver->convertToMd5(options); });
    connect(m_replace, &ReplaceDialog::jobRequested, m_driver, [this](const ReplaceDialog::Request& request) {
        m_driver->replace(request.form, request.condition, request.replacement, request.all);
    });
    connect(m_filter, &FilterDialog::jobRequested, m_driver, [this](const FilterDialog::Request& request) {
        m_driver->filter(request.kind, request.condition, request.remove);
    });

    // The automatic batch newline: the placement asks for it while the generation job still runs, so
    // it starts once that job has ended.
    connect(&generation, &GenerationDriver::batchNewlineAsked, this, [this] { m_newLinePending = true; });
    // std::exchange clears the pending flag on every finish, abandoned or not. So one request
    // starts at most one newline job, and a request made during an abandoned job is dropped. The
    // count is the dialog's saved count.
    connect(&generation.job(), &GenerationJob::finished, this, [this](bool abandoned) {
        if (!std::exchange(m_newLinePending, false) || abandoned)
            return;
        m_driver->addNewline(m_newLine->savedCount());
    });
    // Called once here so the generation starts with the dialog's saved auto-newline choice. After
    // that, settingsChanged keeps it current.
    applyNewLineSettings();
    connectMenus(items);
}

RecordProcessing::~RecordProcessing() = default;

// Copies the dialog's auto-newline setting into the generation driver's newLineUse field.
void RecordProcessing::applyNewLineSettings() {
    m_generation.newLineUse = m_newLine->autoNewline();
}

// Remove-repeats and remove-newlines start driver jobs directly, without a dialog. Filter and
// remove-filter open the same dialog, differing only in the flag passed to showFor.
void RecordProcessing::connectMenus(const ProcessingItems& items) {
    connect(items.delRepeat, &QAction::triggered, m_driver, [this] { m_driver->delRepeat(); });
    connect(items.batchNewline, &QAction::triggered, m_newLine, &NewLineDialog::showDialog);
    connect(items.delNewline, &QAction::triggered, m_driver, [this] { m_driver->delNewline(); });
    connect(items.md5, &QAction::triggered, m_md5, &Md5Dialog::showDialog);
    connect(items.replace, &QAction::triggered, m_replace, &ReplaceDialog::showDialog);
    connect(items.filter, &QAction::triggered, m_filter, [this] { m_filter->showFor(false); });
    connect(items.delFilter, &QAction::triggered, m_filter, [this] { m_filter->showFor(true); });
}
