// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliJob.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <cerrno>
#include <cstdio>

#include "CliWatchdog.h"
#include "common/MessageText.h"
#include "common/RandomSource.h"
#include "common/ValueList.h"
#include "engine/AdvancedParams.h"
#include "engine/GenerationKernel.h"
#include "engine/GenerationSteps.h"
#include "engine/ValueSink.h"
#include "engine/certificate/CanonicalRequest.h"
#include "engine/certificate/DrawCertificate.h"
#include "platform/SafeFile.h"

namespace {

// Writes the values to stdout as UTF-8 while they are drawn, so memory does not grow with the count.
// With a certificate to write, it also keeps the whole text (up to what a certificate can hold), as the
// UTF-8 bytes it wrote.
class StdoutSink final : public ValueSink {
public:
    // `keep` is true only when a certificate will be written, so ordinary runs store no text.
    explicit StdoutSink(bool keep) : m_keep(keep) {}

    void write(QStringView piece) override {
        // requiredSpace gives an upper bound for the encoded size. Only the bytes actually
        // produced, up to `end`, are written. The same encoder object is reused across calls.
        m_bytes.resize(m_encoder.requiredSpace(piece.size()));
        char* const end = m_encoder.appendToBuffer(m_bytes.data(), piece);
        out(std::string_view(m_bytes.constData(), static_cast<size_t>(end - m_bytes.constData())));
    }
    // ASCII pieces skip the encoder and pass straight to `out`, which still counts them toward the
    // kept text.
    void writeAscii(std::string_view piece) override { out(piece); }
    // The whole text, or nothing when it grew beyond what a certificate holds.
    std::optional<QString> kept() const {
        return m_tooLong ? std::nullopt : std::optional<QString>(QString::fromUtf8(m_kept));
    }

private:
    // Writes first, then records any stdout error, then keeps the bytes. Once the kept size would
    // pass kSizeLimit, the buffer is freed and keeping stops for good. For example, with the limit
    // at 100 and 98 bytes kept, a 3-byte piece sets m_tooLong.
    void out(std::string_view bytes) {
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        noteStdoutWrite();
        if (!m_keep || m_tooLong)
            return;
        if (m_kept.size() + static_cast<qsizetype>(bytes.size()) > DrawCertificates::kSizeLimit) {
            m_tooLong = true;
            m_kept = QByteArray();
            return;
        }
        m_kept.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

    QStringEncoder m_encoder{QStringConverter::Utf8};
    QByteArray m_bytes;
    bool m_keep;
    bool m_tooLong = false;
    QByteArray m_kept;
};

// The job's steps for the shell: the request comes from the arguments, messages go to stderr and the
// result to stdout.
class CliSteps final : public GenerationSteps {
public:
    // `keepResult` decides whether the sink keeps the text for the certificate. `exercises` may be
    // null, in which case nothing is handed back.
    CliSteps(GenerationRequest request, bool keepResult, bool printAnswers, ExerciseList* exercises)
        : m_request(std::move(request)),
          m_printAnswers(printAnswers),
          m_exercises(exercises),
          m_sink(keepResult) {}

    bool begin() override { return true; }
    // Returns a copy each time it is called; m_request itself stays with the steps.
    std::optional<GenerationRequest> takeRequest() override { return m_request; }
    // Every alert marks the run as not generated. Returning true lets the job go on; place and
    // keepExercises then print nothing.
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
            m_sink.write(result);
            writeTo(stdout, QStringLiteral("\n"));
        }
        return true;
    }
    // The answer line follows the value line: the same exercises in the same order, blanks filled.
    bool keepExercises(const ExerciseList& exercises) override {
        // After an alert, neither the answer line nor the exercises are produced.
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
    // Prints the exclusion content as it would read with `values` appended to the request's
    // RemoveContent; the step index is not used.
    bool addToExclusion(int, const QString& values) override {
        const QString content = appendToRemoveContent(m_request.advanced.RemoveContent, values);
        writeTo(stderr, QStringLiteral("exclusion: ") + content + u'\n');
        return true;
    }
    bool enableModeWindow() override { return true; }
    // Lets runCliRequest tell a job that ended from one stopped by the watchdog.
    void finish() override { m_finished = true; }

    int exitCode() const { return m_exitCode; }
    bool finished() const { return m_finished; }
    std::optional<QString> result() const { return m_sink.kept(); }

private:
    GenerationRequest m_request;
    bool m_printAnswers = false;
    ExerciseList* m_exercises = nullptr;
    StdoutSink m_sink;
    int m_exitCode = CliExit::Done;
    bool m_finished = false;
};

}  // namespace

namespace {
// Zero means no failure seen yet. Only the first failure is kept, since noteStdoutWrite stops once
// this is set.
int firstStdoutError = 0;
}  // namespace

void noteStdoutWrite() {
    if (firstStdoutError == 0 && std::ferror(stdout) != 0)
        firstStdoutError = errno != 0 ? errno : EIO;
}

int stdoutWriteError() {
    return firstStdoutError;
}

// The whole text is encoded before writing. Only stdout writes are tracked for the exit report.
void writeTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    if (stream == stdout)
        noteStdoutWrite();
}

void printMessage(const QString& text) {
    QString shown = text;
    // Each CR becomes a line break: "a\rb" is shown as "a", newline, "b", then the added final
    // newline.
    shown.replace(u'\r', u'\n');
    writeTo(stderr, shown + u'\n');
}

namespace {

// Where the certificate goes can be written to: checked before the commitment is published and the
// draw made, so that a draw is not made for nothing.
QString certificateFolderProblem(const QString& path) {
    // A path that is a folder is refused. So is one whose containing folder is missing or not
    // writable; the file itself is not created here.
    const QFileInfo file(path);
    if (file.isDir())
        return QStringLiteral("无法写入证书“%1”：这是一个文件夹！").arg(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return QStringLiteral("无法写入证书“%1”：文件夹“%2”不存在或不可写！").arg(path, folder.filePath());
    return {};
}

}  // namespace

// The generator source is chosen in order. A certificate path uses a fresh seed and ignores
// `seed`; otherwise `seed` is used if given; otherwise the system source.
int runCliRequest(const GenerationRequest& request, const std::optional<QByteArray>& seed,
                  std::optional<int> timeoutMs, const QString& certificatePath, bool printAnswers,
                  ExerciseList* exercises) {
    std::unique_ptr<RandomSource> rng;
    const bool certify = !certificatePath.isEmpty();
    QJsonObject canonical;
    ChaChaRandom::Key certificateSeed{};
    if (certify) {
        const Checked<QJsonObject> object = CanonicalRequest::fromRequest(request);
        // A request that cannot be made canonical is reported before the folder is checked; both
        // failures exit before anything is drawn.
        QString problem = object.ok() ? certificateFolderProblem(certificatePath) : object.error;
        if (!problem.isEmpty()) {
            printMessage(problem);
            return CliExit::NotGenerated;
        }
        canonical = object.value;
        // The commitment is public before a single value is drawn.
        certificateSeed = DrawCertificates::freshSeed();
        const QByteArray commitment =
            DrawCertificates::commitment(certificateSeed, CanonicalRequest::text(canonical));
        writeTo(stderr, QStringLiteral("承诺：") + QString::fromLatin1(commitment.toHex()) + u'\n');
        std::fflush(stderr);
        rng = ChaChaRandom::fromKey(certificateSeed);
    } else if (seed) {
        rng = ChaChaRandom::fromSeedText(*seed);
    } else {
        rng = ChaChaRandom::fromSystem();
    }

    std::stop_source stop;
    CliSteps steps(request, certify, printAnswers, exercises);
    {
        std::optional<CliWatchdog> watchdog;
        if (timeoutMs)
            watchdog.emplace(stop, *timeoutMs);
        runGenerationJob(steps, *rng, stop.get_token());
    }
    // A timeout is reported only when the job did not finish. A job that finished while the stop
    // was being requested still counts as done.
    if (!steps.finished() && stop.stop_requested()) {
        printMessage(QStringLiteral("随机数生成超时！"));
        return CliExit::TimedOut;
    }
    // Flushing first surfaces failures of buffered writes, which noteStdoutWrite then records.
    std::fflush(stdout);
    noteStdoutWrite();
    // Without a certificate, or after an alert, the steps' exit code is the result.
    if (!certify || steps.exitCode() != CliExit::Done)
        return steps.exitCode();

    const std::optional<QString> result = steps.result();
    // The kept text is empty when the output outgrew the certificate limit; the "too large"
    // message then takes the place of the document.
    const Checked<QByteArray> document =
        result ? DrawCertificates::toDocument(DrawCertificates::make(canonical, certificateSeed, *result))
               : Checked<QByteArray>::failure(DrawCertificates::tooLargeMessage());
    // A failure to build the document and a failure to write it share the same message and exit
    // code.
    const SafeFile::Result written = document.ok() ? SafeFile::write(certificatePath, document.value)
                                                   : SafeFile::Result{false, document.error};
    if (!written.ok) {
        printMessage(QStringLiteral("无法写入证书“%1”：%2！")
                         .arg(certificatePath, MessageText::withoutEndMark(written.error)));
        return CliExit::NotGenerated;
    }
    return CliExit::Done;
}
