// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataSortStatCommands.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "ProcessingDriver.h"
#include "RecordBoxes.h"
#include "RecordEditor.h"
#include "common/MessageText.h"
#include "common/Tags.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/DialogService.h"
#include "processing/ProcessingJob.h"
#include "processing/RecordHistogram.h"
#include "processing/RecordSort.h"
#include "processing/RecordStat.h"
#include "processing/RecordText.h"
#include "processing/StatInfoFile.h"
#include "processing/gui/SortDialog.h"
#include "processing/gui/StatisticsDialog.h"
#include "processing/gui/TextViewer.h"

// The two dialogs and the viewer are created once, parented to the window, and reused every time
// the commands run. The menu actions open the dialogs, and each dialog's request signal starts a
// job.
DataSortStatCommands::DataSortStatCommands(QWidget* window, RecordEditor* record, ProcessingDriver& driver,
                                           DialogService& dialogs, QAction* sort, QAction* stat)
    : QObject(window),
      m_window(window),
      m_record(record),
      m_driver(driver),
      m_dialogs(dialogs),
      m_sort(new SortDialog(window)),
      m_stat(new StatisticsDialog(window)),
      m_reader(new TextViewer(window)) {
    connect(sort, &QAction::triggered, this, &DataSortStatCommands::showSort);
    connect(stat, &QAction::triggered, this, &DataSortStatCommands::showStat);
    connect(m_sort, &SortDialog::sortRequested, this, &DataSortStatCommands::sortClick);
    connect(m_stat, &StatisticsDialog::statRequested, this, &DataSortStatCommands::statClick);
}

DataSortStatCommands::~DataSortStatCommands() = default;

// The tag is empty at first, so until the program sets it this is false.
bool DataSortStatCommands::rangeShowing() const {
    return m_showingModeTag == ModeTag::range();
}

QString DataSortStatCommands::statSection() const {
    return StatInfoFile::sectionFor(m_showingModeTag);
}

// The range mode presets the first sort way, which sortClick maps to SortKey::Number. Any other
// mode, including no mode yet, presets the second way.
void DataSortStatCommands::showSort() {
    (rangeShowing() ? m_sort->sortway1() : m_sort->sortway2())->setChecked(true);
    m_sort->show();
    m_sort->raise();
    m_sort->activateWindow();
}

void DataSortStatCommands::showStat() {
    // The choices are read again on every showing from the section of the current mode. A mode
    // therefore never sees another mode's saved statistics settings.
    m_stat->setChoices(StatInfoFile::read(ProgramFolder::filePath(u"statinfo.ini"), statSection()));
    m_stat->show();
    m_stat->raise();
    m_stat->activateWindow();
    m_stat->chooseWay(rangeShowing() ? 1 : 2);
}

// The dialog is hidden first, so it closes even when startData refuses because a job is running.
// If sortform2 is checked the order is descending. If sortway1 is checked the key is the number,
// otherwise the value.
void DataSortStatCommands::sortClick() {
    m_sort->hide();
    const bool descending = m_sort->sortform2()->isChecked();
    const RecordData::SortKey key =
        m_sort->sortway1()->isChecked() ? RecordData::SortKey::Number : RecordData::SortKey::Value;
    run(
        QStringLiteral("sort"),
        [descending, key](const QString& record) {
            // Nothing is done to a record without items.
            if (!RecordText::hasItems(record))
                return QStringList{};
            // The work returns a one-element list holding the sorted record. An empty list tells
            // the apply step to leave the box alone.
            return QStringList{descending ? RecordData::sortedDescending(record, key)
                                          : RecordData::sortedAscending(record, key)};
        },
        [this](const QStringList& result) {
            // A record without items leaves the record box untouched, but run still emits
            // applied().
            if (result.isEmpty())
                return;
            m_record->setText(result.first());
            m_record->moveCaretToEnd();
        });
}

// The settings are saved before anything else, even when the record is empty or a job is already
// running. A failed save is reported but does not stop the statistics.
void DataSortStatCommands::statClick() {
    m_stat->hide();
    const StatInfo info = m_stat->choices();
    const QString path = ProgramFolder::filePath(u"statinfo.ini");
    const SafeFile::Result written = StatInfoFile::write(path, statSection(), info);
    if (!written.ok)
        m_dialogs.error(m_window, tr("随机数统计设置"),
                        tr("设置未能保存到“%1”：%2！").arg(path, MessageText::withoutEndMark(written.error)));
    // With an empty record the settings are saved, but no job starts and the reader keeps its
    // earlier contents.
    if (m_record->isEmpty())
        return;
    m_reader->setCaptions(tr("随机数统计数据"), tr("统计数据"));
    // The old lines are cleared before the job starts, so they are gone even if this job never
    // applies.
    m_reader->infobrowser()->clear();
    // The lines and the chart's bars are both counted in the job.
    m_driver.startData(QStringLiteral("stat"),
                       [this, info](const QString& record, std::stop_token) -> ProcessingJob::Apply {
                           // The lines and the histogram both come from the same record text. The
                           // dialog's choices are captured by value, so changes made in the dialog
                           // during the job do not affect it.
                           QStringList lines = RecordData::statistics(record, info);
                           Histogram chart = RecordData::histogramOfRecord(record);
                           // The results are moved into the closure that the driver runs on the UI
                           // thread. The reader is filled, shown and raised there, never on the
                           // worker.
                           return [this, lines = std::move(lines), chart = std::move(chart)] {
                               m_reader->infobrowser()->setPlainText(lines.join(u'\n'));
                               m_reader->showHistogram(chart);
                               m_reader->show();
                               m_reader->raise();
                               Q_EMIT applied();
                           };
                       });
}

// The work and apply functions are moved into the DataWork. The work's list is then carried
// unchanged to the UI-side closure.
void DataSortStatCommands::run(const QString& operationTag,
                               std::function<QStringList(const QString& record)> work,
                               std::function<void(const QStringList&)> apply) {
    // One job at a time: ignored while any job runs.
    m_driver.startData(operationTag,
                       [this, work = std::move(work), apply = std::move(apply)](
                           const QString& record, std::stop_token) -> ProcessingJob::Apply {
                           QStringList result = work(record);
                           return [this, apply, result = std::move(result)] {
                               // applied() is emitted after apply returns, even when apply did
                               // nothing with an empty list.
                               apply(result);
                               Q_EMIT applied();
                           };
                       });
}
