// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a draw certificate and checks it, as zorvane-cli verify does (the draw stops
// after a short time-out, as there after a longer one). A JSON text that gives a name twice in an object is
// refused, and only such a text is refused for that; a certificate read is written again canonically and
// reads back the same, its text unchanged by a second round; the written text with a name given twice, spelt
// with escapes, is refused; a certificate that verifies still verifies as written again.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>

#include "FuzzCheck.h"
#include "engine/certificate/CertificateCheck.h"
#include "engine/certificate/DrawCertificate.h"

namespace {

// The draws of inputs the counts do not settle (a wide range whose exclusion leaves few values) may be
// rarely met: they stop after this, as verify's do after its time-out. Such an input would otherwise
// cost its whole time-out at every mutation, and mutations of it are many; 25 ms is already thousands
// of draws beyond what any check of a small result needs.
constexpr int kCheckTimeoutMs = 25;
// A check that finished once draws exactly the same again: its second run gets time to spare, so that a
// busy machine cannot stop it and fail the comparison.
constexpr int kRecheckTimeoutMs = 5000;

bool refusedForDuplicate(const Checked<DrawCertificate>& read) {
    return !read.ok() && read.error.contains(QStringLiteral("在同一对象中出现了两次"));
}

// Members in the parsed tree: a name given twice in the text is one member there.
qsizetype membersOf(const QJsonValue& value) {
    qsizetype count = 0;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        count += object.size();
        for (auto it = object.begin(); it != object.end(); ++it)
            count += membersOf(it.value());
    } else if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            count += membersOf(item);
    }
    return count;
}

// Members in the text: every ':' outside a string ends a member's name.
qsizetype colonsOutsideStrings(const QByteArray& json) {
    qsizetype count = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == ':') {
            ++count;
        }
    }
    return count;
}

// The name with every character as a \u escape, which a reader must unescape before comparing.
QByteArray escapedName(const QString& name) {
    QByteArray out = "\"";
    for (const QChar c : name)
        out += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    return out + '"';
}

// `json` with a member of the object opening at `brace` given again before the others.
QByteArray withDuplicate(const QByteArray& json, qsizetype brace, const QString& name) {
    QByteArray twice = json;
    twice.insert(brace + 1, escapedName(name) + ": null,");
    return twice;
}

// The checks' time-outs on one thread that lives as long as the harness, where verify starts a watchdog
// thread per check: a thread started and ended per input cost more than most checks.
class Deadline {
public:
    Deadline() : m_thread([this](std::stop_token quit) { watch(quit); }) {}

    // Requests a stop of `stop` after `milliseconds` unless disarm() comes first.
    void arm(std::stop_source stop, int milliseconds) {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = std::move(stop);
            m_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
            m_armed = true;
            ++m_round;
        }
        m_changed.notify_all();
    }
    void disarm() {
        const std::lock_guard lock(m_mutex);
        m_armed = false;
    }

private:
    void watch(std::stop_token quit) {
        std::unique_lock lock(m_mutex);
        while (!quit.stop_requested()) {
            if (!m_armed) {
                m_changed.wait(lock, quit, [this] { return m_armed; });
                continue;
            }
            const unsigned round = m_round;
            if (!m_changed.wait_until(lock, quit, m_at, [&] { return !m_armed || m_round != round; })) {
                m_stop.request_stop();
                m_armed = false;
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::stop_source m_stop;
    std::chrono::steady_clock::time_point m_at;
    bool m_armed = false;
    unsigned m_round = 0;
    std::jthread m_thread;  // last: stopped and joined before the members it uses go
};

CertificateCheck::Outcome checked(const DrawCertificate& certificate, int timeoutMs = kCheckTimeoutMs) {
    static Deadline deadline;
    std::stop_source stop;
    deadline.arm(stop, timeoutMs);
    const CertificateCheck::Outcome outcome = CertificateCheck::check(certificate, stop);
    deadline.disarm();
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Checked<DrawCertificate> read = DrawCertificates::fromDocument(bytes);

    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error == QJsonParseError::NoError) {
        const QJsonValue root =
            document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        const bool twice = colonsOutsideStrings(bytes) != membersOf(root);
        requireEqual("refused for a name given twice exactly when one is", refusedForDuplicate(read), twice);
    }
    if (!read.ok())
        return 0;

    const Checked<QByteArray> written = DrawCertificates::toDocument(read.value);
    const CertificateCheck::Outcome outcome = checked(read.value);
    if (!written.ok()) {
        // Only a request with a value a canonical text cannot hold is refused; its commitment cannot match.
        require("a request that cannot be written has no matching commitment", !outcome.commitmentMatches);
        return 0;
    }
    const Checked<DrawCertificate> again = DrawCertificates::fromDocument(written.value);
    requireEqual("the written certificate reads back", again.error, QString());
    require("the written certificate is the one read", again.value == read.value);
    requireEqual("writing is canonical", DrawCertificates::toDocument(again.value).value, written.value);

    const qsizetype top = written.value.indexOf('{');
    require("a name given twice at the top is refused",
            refusedForDuplicate(
                DrawCertificates::fromDocument(withDuplicate(written.value, top, QStringLiteral("result")))));
    const QStringList requestNames = read.value.request.keys();
    if (!requestNames.isEmpty()) {
        // The request's opening brace: members are written one to a line, four spaces in.
        static constexpr char kRequest[] = "\n    \"request\": ";
        const qsizetype request = written.value.indexOf(kRequest) + qsizetype(sizeof(kRequest) - 1);
        require("the request is written as an object", written.value.at(request) == '{');
        const QString name = requestNames.at(qsizetype(size % std::size_t(requestNames.size())));
        require(
            "a name given twice in the request is refused",
            refusedForDuplicate(DrawCertificates::fromDocument(withDuplicate(written.value, request, name))));
    }

    if (outcome.verified())
        require("a verified certificate verifies as written again",
                checked(again.value, kRecheckTimeoutMs).verified());
    return 0;
}
