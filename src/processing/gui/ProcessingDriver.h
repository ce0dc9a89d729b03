// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

#include "processing/DataCondition.h"
#include "processing/ProcessingJob.h"
#include "processing/RecordRewrite.h"

class DialogService;
class JobSignalling;
class RecordEditor;
struct IHelp;

// The record ("RecordSet") and data ("DataSet") jobs on the UI thread: the operation tag, the start
// and end steps through JobSignalling, the record read from the record box and the new record (or the
// job's alert) put back, with the caret after the last character.
class ProcessingDriver final : public QObject {
    Q_OBJECT
public:
    ProcessingDriver(RecordEditor* record, JobSignalling& signalling, DialogService& dialogs, IHelp& help,
                     QWidget* owner);
    ~ProcessingDriver() override;

    // Each returns false (and does nothing) while any job runs.
    bool delRepeat();
    bool addNewline(std::uint64_t perLine);
    bool delNewline();
    bool convertToMd5(RecordRewrite::Md5Options options);
    bool replace(DataCondition::ReplaceForm form, const QString& condition, const QString& replacement,
                 bool all);
    bool filter(DataCondition::FilterKind kind, const QString& condition, bool remove);

    // A job of another feature in the same "DataSet" job (sorting, statistics): `work` runs on the
    // worker with the record text and returns what to apply on the UI thread before the end steps.
    using DataWork = std::function<ProcessingJob::Apply(const QString& record, std::stop_token stop)>;
    bool startData(const QString& operationTag, DataWork work);

    bool isRunning() const { return m_job.isRunning(); }
    ProcessingJob& job() { return m_job; }

private:
    // The outcome of a record or data operation: the new record, an alert, or nothing (stopped).
    struct Outcome {
        std::optional<QString> text;
        QString alert;
    };
    using Operation = std::function<Outcome(const QString& record, std::stop_token stop)>;
    bool start(const QString& jobTag, const QString& operationTag, Operation operation);
    bool begin(const QString& jobTag, const QString& operationTag);
    void place(const QString& text);

    RecordEditor* m_record;
    JobSignalling& m_signalling;
    DialogService& m_dialogs;
    IHelp& m_help;
    QWidget* m_owner;
    ProcessingJob m_job;
};
