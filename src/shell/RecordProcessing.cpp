// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordProcessing.h"

#include <QAction>
#include <QTabBar>

#include "GenerationDriver.h"
#include "JobSignalling.h"
#include "ProcessingDriver.h"
#include "RecordWindow.h"
#include "platform/gui/PlatformServices.h"
#include "processing/gui/FilterDialog.h"
#include "processing/gui/Md5Dialog.h"
#include "processing/gui/NewLineDialog.h"
#include "processing/gui/ReplaceDialog.h"

// Creates the job driver and the four dialogs on the window, then ties each dialog, menu item and
// the generation job's end to a driver call. The window's signalling and the generation driver get
// callbacks that capture this, so the destructor must clear the one it installs.
RecordProcessing::RecordProcessing(RecordWindow& window)
    : QObject(&window),
      m_window(window),
      m_driver(new ProcessingDriver(window.randrecord(), window.signalling(), window.dialogs(), window.help(),
                                    &window)),
      m_newLine(new NewLineDialog(window.dialogs(), window.help(), &window)),
      m_md5(new Md5Dialog(&window)),
      m_replace(new ReplaceDialog(window.dialogs(), window.help(), &window)),
      m_filter(new FilterDialog(window.dialogs(), window.help(), &window)) {
    // The driver goes with this object, before the signalling it uses.
    m_driver->setParent(this);
    // While a record or data job runs, the signalling calls this with false to disable the tab
    // strip and tell listeners; the destructor resets it to nullptr because the lambda captures
    // this.
    window.signalling().setProcessingWindowsEnabled = [this](bool enabled) {
        m_window.randomtab()->setEnabled(enabled);
        Q_EMIT processingWindowsEnabled(enabled);
    };
    // Each dialog's request becomes one driver call; with m_driver as the context object, the
    // connection ends when the driver is destroyed.
    connect(m_newLine, &NewLineDialog::jobRequested, m_driver,
            [this](std::uint64_t count) { m_driver->addNewline(count); });
    connect(m_newLine, &NewLineDialog::settingsChanged, this, &RecordProcessing::applyNewLineSettings);
    connect(m_md5, &Md5Dialog::jobRequested, m_driver,
            [this](RecordDispose::Md5Options options) { m_driver->convertToMd5(options); });
    connect(m_replace, &ReplaceDialog::jobRequested, m_driver, [this](const ReplaceDialog::Request& request) {
        m_driver->replace(request.form, request.condition, request.replacement, request.all);
    });
    connect(m_filter, &FilterDialog::jobRequested, m_driver, [this](const FilterDialog::Request& request) {
        m_driver->filter(request.kind, request.condition, request.remove);
    });

    // The automatic batch newline: the placement asks for it while the generation job still runs, so
    // it starts once that job has ended.
    GenerationDriver& generation = window.generation();
    // Only a flag is set here; the newline job itself starts in the finished handler below, after
    // the generation job has ended.
    generation.startAddNewline = [this] { m_newLinePending = true; };
    connect(&generation.job(), &GenerationJob::finished, this, [this](bool abandoned) {
        // std::exchange clears the flag on every finish, so a request from an abandoned generation
        // is dropped instead of firing after the next run.
        if (!std::exchange(m_newLinePending, false) || abandoned)
            return;
        m_driver->addNewline(m_newLine->savedCount());
    });
    // Called once here so the generation driver's newLineUse matches the dialog before any
    // generation runs; settingsChanged keeps it in step later.
    applyNewLineSettings();
    connectMenus();
}

RecordProcessing::~RecordProcessing() {
    m_window.signalling().setProcessingWindowsEnabled = nullptr;
}

void RecordProcessing::applyNewLineSettings() {
    m_window.generation().newLineUse = m_newLine->autoNewline();
}

void RecordProcessing::connectMenus() {
    const RecordMenus& menus = m_window.menus();
    connect(menus.delRepeat, &QAction::triggered, m_driver, [this] { m_driver->delRepeat(); });
    connect(menus.batchNewline, &QAction::triggered, m_newLine, &NewLineDialog::showDialog);
    connect(menus.delNewline, &QAction::triggered, m_driver, [this] { m_driver->delNewline(); });
    connect(menus.md5, &QAction::triggered, m_md5, &Md5Dialog::showDialog);
    connect(menus.replace, &QAction::triggered, m_replace, &ReplaceDialog::showDialog);
    // Both filter commands open the same dialog: the menu's filter passes false and delFilter
    // passes true.
    connect(menus.filter, &QAction::triggered, m_filter, [this] { m_filter->showFor(false); });
    connect(menus.delFilter, &QAction::triggered, m_filter, [this] { m_filter->showFor(true); });
}
