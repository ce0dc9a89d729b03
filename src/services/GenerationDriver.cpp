// SPDX-License-Identifier: GPL-3.0-or-later
#include "GenerationDriver.h"

#include <QCoreApplication>
#include "engine/RandomMake.h"

#include "JobSignalling.h"
#include "common/RandomSource.h"
#include "common/Tags.h"
#include "engine/AdvancedParams.h"
#include "engine/certificate/DrawCertificate.h"
#include "platform/gui/DialogService.h"

// The fixed request carries the one advanced entry of its context.
void FixedRequestClient::addToExclusion(int, const QString& values) {
    // The values are appended to the request's remove content whatever the context, so each call
    // widens the exclusion of later readRequest() copies.
    request.advanced.RemoveContent = appendToRemoveContent(request.advanced.RemoveContent, values);
}

GenerationDriver::GenerationDriver(QWidget* owner, DialogService& dialogs, JobSignalling& signalling,
                                   GenerationBox& generationBox, RecordBox& recordBox)
    : m_owner(owner),
      m_dialogs(dialogs),
      m_signalling(signalling),
      m_generationBox(generationBox),
      m_recordBox(recordBox) {
    // Abandoning only asks the job to stop. A window release re-enables the mode window while the
    // job may still be winding down.
    connect(&m_signalling, &JobSignalling::generationAbandoned, this, [this] { m_job.requestStop(); });
    connect(&m_signalling, &JobSignalling::generationWindowReleased, this, [this] { enableClient(); });
}

GenerationDriver::~GenerationDriver() = default;

bool GenerationDriver::start(GenerationClient& client, std::unique_ptr<RandomSource> rng) {
    // One job at a time, whichever kind runs.
    if (m_job.isRunning() || !m_signalling.jobTag.isEmpty())
        return false;
    // m_client is a raw pointer, hence the rule that the client outlives the job.
    m_client = &client;
    m_signalling.modeTag = client.modeTag();
    // The per-job certification state is cleared so nothing from an earlier job reaches lastDraw.
    m_taken.reset();
    m_noticeShown = false;
    m_seed.reset();
    // Only a seed made here is recorded. With a caller's rng, m_seed stays empty and place
    // certifies nothing.
    if (!rng) {
        // As unpredictable as a source seeded by the system, and the seed can be shown afterwards.
        m_seed = DrawCertificates::freshSeed();
        rng = ChaChaRandom::fromKey(*m_seed);
    }
    return m_job.start(*this, std::move(rng));
}

bool GenerationDriver::startFor(GenerationClient& client) {
    m_signalling.modeTag = client.modeTag();
    return start(client);
}

bool GenerationDriver::begin() {
    // This claims the signalling for generation. finish clears the tag, and start refuses to run
    // while it is set.
    m_signalling.jobTag = JobTag::randomMaking();
    // Quiet runs, during animation or auto generation, send no start signal 0 and show no making
    // page. The time-out below still starts.
    if (!quiet()) {
        m_signalling.sendSignal(0);
        if (m_signalling.waitPages.Making)
            m_signalling.showMakingPage();
    }
    m_signalling.startTimeout();
    return true;
}

std::optional<GenerationRequest> GenerationDriver::takeRequest() {
    if (m_client == nullptr)
        return std::nullopt;
    // The window is disabled before it is read. finish, enableModeWindow or a window release
    // enables it again.
    m_client->setWindowEnabled(false);
    GenerationRequest request = m_client->readRequest();
    request.generationAnimation = animationRunning;
    // The newline switch is kept for place, which runs after the request is gone.
    m_newlineRecord = request.newlineRecord;
    m_taken = request;
    return request;
}

bool GenerationDriver::alert(const QString& text) {
    m_noticeShown = true;
    m_dialogs.warning(m_owner, QCoreApplication::translate("GenerationDriver", "警告"), text);
    return true;
}

bool GenerationDriver::showError(const QString& title, const QString& text) {
    m_noticeShown = true;
    m_dialogs.error(m_owner, title, text);
    return true;
}

bool GenerationDriver::place(const QString& result) {
    // A result is certified only with a driver seed, a taken request and no alert or error earlier
    // in the job. Each placement overwrites m_lastDraw, so it holds the job's last result.
    if (m_seed && m_taken && !m_noticeShown)
        m_lastDraw = CertifiableDraw{*m_taken, *m_seed, result};
    // During the animation, results go to its window through the signal and never reach the boxes.
    if (animationRunning) {
        Q_EMIT shownInAnimation(result);
        return true;
    }
    RandomMake::placeResult(m_generationBox, m_recordBox, newLineUse, m_newlineRecord, result,
                            askBatchNewline());
    return true;
}

void GenerationDriver::placeAnimated(const QString& result, bool newlineRecord, bool toGenerationBox,
                                     bool toRecordBox) {
    RandomMake::placeAnimatedResult(m_generationBox, m_recordBox, newlineRecord, toGenerationBox, toRecordBox,
                           newLineUse, result, askBatchNewline());
}

StartAddNewline GenerationDriver::askBatchNewline() {
    // The callback captures `this` and only emits a signal, so the batch newline's record job can
    // start after this job ends.
    return [this] { Q_EMIT batchNewlineAsked(); };
}

bool GenerationDriver::keepExercises(const ExerciseList& exercises) {
    // Without a client the call is ignored, and true is still returned so the job carries on.
    if (m_client != nullptr)
        m_client->keepExercises(exercises);
    return true;
}

bool GenerationDriver::addToExclusion(int context, const QString& values) {
    if (m_client != nullptr)
        m_client->addToExclusion(context, values);
    return true;
}

bool GenerationDriver::enableModeWindow() {
    enableClient();
    return true;
}

void GenerationDriver::finish() {
    // Automatic generation keeps the configured time-out: every round is a job of its own and is timed
    // like any other.
    m_signalling.stopTimeout();
    // When not quiet, the end signal 1 is sent and the making page hidden, mirroring begin.
    if (!quiet()) {
        m_signalling.sendSignal(1);
        m_signalling.hideMakingPage();
    }
    // Clearing the tag is what lets the next start through.
    m_signalling.jobTag.clear();
    // The window is enabled here even if a release has already enabled it.
    enableClient();
}

void GenerationDriver::enableClient() {
    if (m_client != nullptr)
        m_client->setWindowEnabled(true);
}
