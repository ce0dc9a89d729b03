// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "common/RandomSource.h"
#include "engine/GenerationJob.h"
#include "engine/GenerationSteps.h"
#include "engine/ResultPlacement.h"
#include "services/GenerationClient.h"
#include "services/GenerationStarter.h"

class DialogService;
class JobSignalling;
class QWidget;
class RandomSource;

// A client over a fixed request, for starting a job without a mode window.
class FixedRequestClient : public GenerationClient {
public:
    explicit FixedRequestClient(GenerationRequest fixed) : request(std::move(fixed)) {}
    QString modeTag() const override { return request.modeTag; }
    void setWindowEnabled(bool enabled) override { windowEnabled = enabled; }
    GenerationRequest readRequest() override { return request; }
    void addToExclusion(int context, const QString& values) override;

    GenerationRequest request;
    bool windowEnabled = true;
};

// A generation that placed its result without a message, made on a seed of its own: what a draw
// certificate needs to let anyone make the same draw again.
struct CertifiableDraw {
    GenerationRequest request;
    ChaChaRandom::Key seed{};
    QString result;
};

// The generation job's steps on the UI thread: tags, signals, wait page and time-out through
// JobSignalling, placement into the record window's boxes, the mode window through its client.
class GenerationDriver final : public QObject, public GenerationSteps, public GenerationStarter {
    Q_OBJECT
public:
    GenerationDriver(QWidget* owner, DialogService& dialogs, JobSignalling& signalling,
                     GenerationBox& generationBox, RecordBox& recordBox);
    ~GenerationDriver() override;

    // Starts a job for `client`; ignored (false) while any job runs. `client` must outlive the job.
    // Without `rng`, the job draws on a fresh 32-byte seed from the operating system, kept with the
    // request so that the generation can be certified.
    bool start(GenerationClient& client, std::unique_ptr<RandomSource> rng = {});
    bool startFor(GenerationClient& client) override;
    // The last generation of a job that ran on such a seed; none before the first.
    const std::optional<CertifiableDraw>& lastDraw() const { return m_lastDraw; }
    bool isRunning() const { return m_job.isRunning(); }
    GenerationJob& job() { return m_job; }

    // While the generation-process animation or automatic generation runs, jobs send no start or end
    // signal and show no wait page.
    bool animationRunning = false;
    bool autoGenerationRunning = false;
    // The batch newline's auto switch: on, every placement asks for its record job (batchNewlineAsked).
    bool newLineUse = false;
    // The generation-process animation's last placement: the result it showed, into the boxes its
    // settings name, with the newline switch of the mode window and the batch newline as usual.
    void placeAnimated(const QString& result, bool newlineRecord, bool toGenerationBox, bool toRecordBox);

    bool begin() override;
    std::optional<GenerationRequest> takeRequest() override;
    bool alert(const QString& text) override;
    bool showError(const QString& title, const QString& text) override;
    bool place(const QString& result) override;
    bool keepExercises(const ExerciseList& exercises) override;
    bool addToExclusion(int context, const QString& values) override;
    bool enableModeWindow() override;
    void finish() override;

Q_SIGNALS:
    // A result while the generation-process animation runs: it goes to the animation's window, not the
    // boxes.
    void shownInAnimation(const QString& result);
    // A placement with the batch newline's auto switch on: its record job is due once this job has ended.
    void batchNewlineAsked();

private:
    bool quiet() const { return animationRunning || autoGenerationRunning; }
    void enableClient();
    // What a placement calls when the batch newline is due.
    StartAddNewline askBatchNewline();

    QWidget* m_owner;
    DialogService& m_dialogs;
    JobSignalling& m_signalling;
    GenerationBox& m_generationBox;
    RecordBox& m_recordBox;
    GenerationJob m_job;
    GenerationClient* m_client = nullptr;
    bool m_newlineRecord = false;
    // The running job's seed and request, and whether it showed a message (then it certifies nothing).
    std::optional<ChaChaRandom::Key> m_seed;
    std::optional<GenerationRequest> m_taken;
    bool m_noticeShown = false;
    std::optional<CertifiableDraw> m_lastDraw;
};
