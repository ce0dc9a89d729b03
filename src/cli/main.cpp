// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "CliOptions.h"
#include "common/RandomSource.h"
#include "engine/AdvancedParams.h"
#include "engine/GenerationKernel.h"
#include "engine/GenerationSteps.h"
#include "platform/TextCodec.h"

namespace {

enum ExitCode { Done = 0, NotGenerated = 1, Usage = 2, TimedOut = 3 };

void writeTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// A message as the program shows it: a lone CR is a line break.
void printMessage(const QString& text) {
    QString shown = text;
    shown.replace(u'\r', u'\n');
    writeTo(stderr, shown + u'\n');
}

// The job's steps for the shell: the request comes from the arguments, messages go to stderr and the
// result to stdout.
class CliSteps final : public GenerationSteps {
public:
    explicit CliSteps(GenerationRequest request) : m_request(std::move(request)) {}

    bool begin() override { return true; }
    std::optional<GenerationRequest> takeRequest() override { return m_request; }
    bool alert(const QString& text) override {
        printMessage(text);
        m_exitCode = NotGenerated;
        return true;
    }
    bool showError(const QString&, const QString& text) override { return alert(text); }
    bool place(const QString& result) override {
        if (m_exitCode == Done) {
            writeTo(stdout, result);
            writeTo(stdout, QStringLiteral("\n"));
        }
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
    int m_exitCode = Done;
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

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    const CliParse parse = parseCliArguments(arguments);
    if (!parse.ok()) {
        writeTo(stderr, parse.error + u'\n');
        return Usage;
    }
    CliOptions options = parse.value;
    if (options.help) {
        writeTo(stdout, cliUsage());
        return Done;
    }
    if (!options.linesFile.isEmpty()) {
        QFile file(options.linesFile);
        if (!file.open(QIODevice::ReadOnly)) {
            printMessage(QStringLiteral("无法读取文件“%1”：%2").arg(options.linesFile, file.errorString()));
            return NotGenerated;
        }
        options.request.rowsItem = TextCodec::decode(file.readAll()).text;
    }

    std::unique_ptr<RandomSource> rng;
    if (options.seed)
        rng = ChaChaRandom::fromSeedText(*options.seed);
    else
        rng = ChaChaRandom::fromSystem();

    std::stop_source stop;
    CliSteps steps(options.request);
    {
        std::optional<Watchdog> watchdog;
        if (options.timeoutMs)
            watchdog.emplace(stop, *options.timeoutMs);
        runGenerationJob(steps, *rng, stop.get_token());
    }
    if (!steps.finished() && stop.stop_requested()) {
        printMessage(QStringLiteral("随机数生成超时！"));
        return TimedOut;
    }
    std::fflush(stdout);
    return steps.exitCode();
}
