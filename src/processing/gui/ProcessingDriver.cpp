// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessingDriver.h"

#include "RecordBoxes.h"
#include "RecordEditor.h"
#include "common/Tags.h"
#include "processing/DataOperations.h"
#include "services/JobSignalling.h"
#include "widgets/InputLimit.h"

// When JobSignalling reports processing abandoned, the running job is asked to stop.
ProcessingDriver::ProcessingDriver(RecordEditor* record, JobSignalling& signalling, DialogService& dialogs,
                                   IHelp& help, QWidget* owner)
    : QObject(owner),
      m_record(record),
      m_signalling(signalling),
      m_dialogs(dialogs),
      m_help(help),
      m_owner(owner) {
    // requestStop only asks. The operations see it through their stop token, and the start
    // closures then return no Apply.
    connect(&m_signalling, &JobSignalling::processingAbandoned, this, [this] { m_job.requestStop(); });
}

ProcessingDriver::~ProcessingDriver() = default;

// Returns false when this driver's job still runs, or when JobSignalling already holds a job tag
// from any feature. The operation tag goes to the record field for "RecordSet" jobs and to the
// data field for all others. It is stored before beginProcessing.
bool ProcessingDriver::begin(const QString& jobTag, const QString& operationTag) {
    // One job at a time, whichever kind runs.
    if (m_job.isRunning() || !m_signalling.jobTag.isEmpty())
        return false;
    if (jobTag == JobTag::recordSet())
        m_signalling.recordOperationTag = operationTag;
    else
        m_signalling.dataOperationTag = operationTag;
    m_signalling.beginProcessing(jobTag);
    return true;
}

bool ProcessingDriver::start(const QString& jobTag, const QString& operationTag, Operation operation) {
    if (!begin(jobTag, operationTag))
        return false;
    // The record text is read once on the UI thread and copied into the job. Edits made in the box
    // while the job runs do not reach the operation.
    const QString record = m_record->text();
    return m_job.start(
        [this, record, operation = std::move(operation)](std::stop_token stop) -> ProcessingJob::Apply {
            Outcome outcome = operation(record, stop);
            // A stop requested during the operation yields an empty Apply, so neither the record
            // nor an alert is touched.
            if (stop.stop_requested())
                return {};
            return [this, outcome = std::move(outcome)] {
                // A new text wins over an alert. An outcome with neither only runs the end steps.
                if (outcome.text)
                    place(*outcome.text);
                else if (!outcome.alert.isEmpty())
                    InputLimit::alert(m_help, m_dialogs, outcome.alert, m_owner);
                // endProcessing comes last, after the record is placed or the alert is shown.
                m_signalling.endProcessing();
            };
        });
}

bool ProcessingDriver::startData(const QString& operationTag, DataWork work) {
    if (!begin(JobTag::dataSet(), operationTag))
        return false;
    const QString record = m_record->text();
    // The work runs with the same record snapshot and stop token as start's operations.
    return m_job.start([this, record, work = std::move(work)](std::stop_token stop) -> ProcessingJob::Apply {
        ProcessingJob::Apply apply = work(record, stop);
        if (stop.stop_requested())
            return {};
        return [this, apply = std::move(apply)] {
            // The work may return an empty Apply. The end steps then still run, so the job tag is
            // released.
            if (apply)
                apply();
            m_signalling.endProcessing();
        };
    });
}

void ProcessingDriver::place(const QString& text) {
    // The caret is moved to the end after the text is set, because setText replaces the whole
    // record.
    m_record->setText(text);
    m_record->moveCaretToEnd();
}

bool ProcessingDriver::delRepeat() {
    return start(JobTag::recordSet(), QStringLiteral("delrepeat"),
                 [](const QString& record, std::stop_token stop) {
                     // The rewriting function gets the stop token and may give up early. Its
                     // result becomes the optional text, and there is no alert.
                     return Outcome{RecordRewrite::withoutDuplicates(record, stop), {}};
                 });
}

bool ProcessingDriver::addNewline(std::uint64_t perLine) {
    // The per-line count is captured by value, so each call's count travels with its own job.
    return start(JobTag::recordSet(), OperationTag::addNewline(),
                 [perLine](const QString& record, std::stop_token stop) {
                     return Outcome{RecordRewrite::addNewline(record, perLine, stop), {}};
                 });
}

bool ProcessingDriver::delNewline() {
    return start(JobTag::recordSet(), QStringLiteral("delnewline"),
                 [](const QString& record, std::stop_token stop) {
                     return Outcome{RecordRewrite::delNewline(record, stop), {}};
                 });
}

bool ProcessingDriver::convertToMd5(RecordRewrite::Md5Options options) {
    return start(JobTag::recordSet(), QStringLiteral("converttomd5"),
                 [options](const QString& record, std::stop_token stop) {
                     return Outcome{RecordRewrite::convertToMd5(record, options, stop), {}};
                 });
}

bool ProcessingDriver::replace(DataCondition::ReplaceForm form, const QString& condition,
                               const QString& replacement, bool all) {
    // The operation tag depends only on `all`. The form, condition and replacement are captured by
    // value for the worker.
    return start(JobTag::dataSet(), all ? QStringLiteral("replaceall") : QStringLiteral("replaceone"),
                 [=](const QString& record, std::stop_token stop) {
                     // An empty record is left as it is, whatever the condition.
                     if (record.isEmpty())
                         return Outcome{record, {}};
                     DataOperations::Outcome outcome =
                         DataOperations::replace(record, form, condition, replacement, all, stop);
                     // DataOperations' text and alert are moved field for field into the driver's
                     // own Outcome.
                     return Outcome{std::move(outcome.text), std::move(outcome.alert)};
                 });
}

bool ProcessingDriver::filter(DataCondition::FilterKind kind, const QString& condition, bool remove) {
    // The operation tag depends only on `remove`. As with replace, an empty record returns
    // unchanged before DataOperations is called.
    return start(JobTag::dataSet(), remove ? QStringLiteral("delfilter") : QStringLiteral("filter"),
                 [=](const QString& record, std::stop_token stop) {
                     if (record.isEmpty())
                         return Outcome{record, {}};
                     DataOperations::Outcome outcome =
                         DataOperations::filter(record, kind, condition, remove, stop);
                     return Outcome{std::move(outcome.text), std::move(outcome.alert)};
                 });
}
