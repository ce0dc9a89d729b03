// SPDX-License-Identifier: GPL-3.0-or-later
#include "GenerationJob.h"

#include "GenerationKernel.h"
#include "GenerationSteps.h"
#include "UiHandOver.h"
#include "common/RandomSource.h"

namespace {

// Forwards every step to the UI-thread steps object through the hand-over.
class HandedOverSteps final : public GenerationSteps {
public:
    // The stop token goes into the hand-over, which can then end a step whose job was stopped.
    HandedOverSteps(GenerationSteps& ui, ThreadInbox& inbox, std::stop_token stop)
        : m_ui(ui), m_handOver(inbox, std::move(stop)) {}

    bool begin() override {
        return run([&ui = m_ui] { return ui.begin(); });
    }
    std::optional<GenerationRequest> takeRequest() override {
        auto request =
            m_handOver.call<std::optional<GenerationRequest>>([&ui = m_ui] { return ui.takeRequest(); });
        // The hand-over wraps the step's result in one more optional, and this flattens the two
        // layers. An empty outer layer is read as no request, just like an empty inner one, and
        // the kernel then ends the job.
        return request ? *request : std::nullopt;
    }
    bool alert(const QString& text) override {
        // The text is captured by value, so the lambda holds its own copy while the step runs on
        // the UI thread.
        return run([&ui = m_ui, text] { return ui.alert(text); });
    }
    bool showError(const QString& title, const QString& text) override {
        return run([&ui = m_ui, title, text] { return ui.showError(title, text); });
    }
    bool place(const QString& result) override {
        return run([&ui = m_ui, result] { return ui.place(result); });
    }
    bool keepExercises(const ExerciseList& exercises) override {
        return run([&ui = m_ui, exercises] { return ui.keepExercises(exercises); });
    }
    bool addToExclusion(int context, const QString& values) override {
        return run([&ui = m_ui, context, values] { return ui.addToExclusion(context, values); });
    }
    bool enableModeWindow() override {
        return run([&ui = m_ui] { return ui.enableModeWindow(); });
    }
    void finish() override {
        // finish() returns nothing; the lambda returns true only to fit run()'s bool signature.
        run([&ui = m_ui] {
            ui.finish();
            return true;
        });
    }

private:
    // When the hand-over yields no result, the step counts as false, the same as a step reporting
    // that the job was stopped.
    bool run(std::function<bool()> step) { return m_handOver.call<bool>(std::move(step)).value_or(false); }

    GenerationSteps& m_ui;
    UiHandOver m_handOver;
};

}  // namespace

GenerationJob::GenerationJob(QObject* parent) : QObject(parent) {}

GenerationJob::~GenerationJob() {
    // Asking for the stop first lets a running worker end at its next check point, so the join
    // does not wait out a whole job.
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
}

bool GenerationJob::start(GenerationSteps& uiSteps, std::unique_ptr<RandomSource> rng) {
    if (m_running)
        return false;
    // After requestStop() the flag is already false, but that worker may still be running; this
    // join waits for it before the member is replaced.
    if (m_worker.joinable())
        m_worker.join();  // an abandoned worker still on its way out
    m_running = true;
    // Each start gets a new number, which lets onWorkerDone() tell this worker's report from one
    // abandoned earlier.
    const quint64 job = ++m_jobNumber;
    // The worker owns the moved-in random source. uiSteps is held by reference and must outlive
    // the worker.
    m_worker = std::jthread([this, job, &uiSteps, rng = std::move(rng)](std::stop_token stop) {
        HandedOverSteps steps(uiSteps, m_inbox, stop);
        runGenerationJob(steps, *rng, stop);
        // Posted only after runGenerationJob returns, with this job's number, so the end is
        // handled through the inbox rather than on the worker thread.
        m_inbox.post([this, job] { onWorkerDone(job); });
    });
    return true;
}

void GenerationJob::requestStop() {
    if (!m_running)
        return;
    // finished(true) is emitted at once, without waiting for the worker. The thread is joined
    // later in start() or the destructor, and its own report is then ignored.
    m_running = false;
    m_worker.request_stop();
    Q_EMIT finished(true);
}

void GenerationJob::onWorkerDone(quint64 job) {
    // A worker abandoned earlier reports too; only the running job's end counts.
    if (job == m_jobNumber && m_running) {
        // The worker has posted its last act, so this join only waits for the thread to return.
        m_worker.join();
        m_running = false;
        Q_EMIT finished(false);
    }
}
