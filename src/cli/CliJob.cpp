// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliJob.h"

#include <QStringEncoder>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "common/RandomSource.h"
#include "common/ValueList.h"
#include "engine/AdvancedParams.h"
#include "engine/GenerationKernel.h"
#include "engine/GenerationSteps.h"
#include "engine/ValueSink.h"

namespace {

// Writes the values to stdout as UTF-8 while they are drawn, so memory does not grow with the count.
class StdoutSink final : public ValueSink {
public:
    void write(QStringView piece) override {
        m_bytes.resize(m_encoder.requiredSpace(piece.size()));
        char* const end = m_encoder.appendToBuffer(m_bytes.data(), piece);
        std::fwrite(m_bytes.constData(), 1, static_cast<size_t>(end - m_bytes.constData()), stdout);
    }
    void writeAscii(std::string_view piece) override { std::fwrite(piece.data(), 1, piece.size(), stdout); }

private:
    QStringEncoder m_encoder{QStringConverter::Utf8};
    QByteArray m_bytes;
};

// The job's steps for the shell: the request comes from the arguments, messages go to stderr and the
// result to stdout.
class CliSteps final : public GenerationSteps {
public:
    CliSteps(GenerationRequest request, bool printAnswers, ExerciseList* exercises)
        : m_request(std::move(request)), m_printAnswers(printAnswers), m_exercises(exercises) {}

    bool begin() override { return true; }
    std::optional<GenerationRequest> takeRequest() override { return m_request; }
    bool alert(const QString& text) override {
        printMessage(text);
        m_exitCode = CliExit::NotGenerated;
        return true;
    }
    bool showError(const QString&, const QString& text) override { return alert(text); }
    ValueSink* valueSink() override { return &m_sink; }
    // Ends the output: what was not streamed, then the newline.
    bool place(const QString& result) override {
        if (m_exitCode == CliExit::Done) {
            writeTo(stdout, result);
            writeTo(stdout, QStringLiteral("\n"));
        }
        return true;
    }
    // The answer line follows the value line: the same exercises in the same order, blanks filled.
    bool keepExercises(const ExerciseList& exercises) override {
        if (m_exitCode != CliExit::Done)
            return true;
        if (m_printAnswers) {
            QString line;
            for (const Exercise& exercise : exercises)
                ValueList::append(line, exercise.filled);
            writeTo(stdout, line + u'\n');
        }
        if (m_exercises)
            *m_exercises = exercises;
        return true;
    }
    bool addToExclusion(int, const QString& values) override {
        const QString content = appendToRemoveContent(m_request.advanced.RemoveContent, values);
        writeTo(stderr, QStringLiteral("exclusion: ") + content + u'\n');
        return true;
    }
    bool enableModeWindow() override { return true; }
    void finish() override { m_finished = true; }

    int exitCode() const { return m_exitCode; }
    bool finished() const { return m_finished; }

private:
    GenerationRequest m_request;
    bool m_printAnswers = false;
    ExerciseList* m_exercises = nullptr;
    StdoutSink m_sink;
    int m_exitCode = CliExit::Done;
    bool m_finished = false;
};

// Requests a stop after the time-out unless the job ends first.
class Watchdog {
public:
    Watchdog(std::stop_source stop, int milliseconds)
        : m_thread([this, stop, milliseconds]() mutable {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                   [this] { return m_finished; }))
                  stop.request_stop();
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::jthread m_thread;  // last: joined before the members it uses go
};

}  // namespace

void writeTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void printMessage(const QString& text) {
    QString shown = text;
    shown.replace(u'\r', u'\n');
    writeTo(stderr, shown + u'\n');
}

int runCliRequest(const GenerationRequest& request, const std::optional<QByteArray>& seed,
                  std::optional<int> timeoutMs, bool printAnswers, ExerciseList* exercises) {
    std::unique_ptr<RandomSource> rng;
    if (seed)
        rng = ChaChaRandom::fromSeedText(*seed);
    else
        rng = ChaChaRandom::fromSystem();

    std::stop_source stop;
    CliSteps steps(request, printAnswers, exercises);
    {
        std::optional<Watchdog> watchdog;
        if (timeoutMs)
            watchdog.emplace(stop, *timeoutMs);
        runGenerationJob(steps, *rng, stop.get_token());
    }
    if (!steps.finished() && stop.stop_requested()) {
        printMessage(QStringLiteral("随机数生成超时！"));
        return CliExit::TimedOut;
    }
    std::fflush(stdout);
    return steps.exitCode();
}
