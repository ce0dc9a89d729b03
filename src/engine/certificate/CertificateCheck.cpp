// SPDX-License-Identifier: GPL-3.0-or-later
#include "CertificateCheck.h"

#include <QCoreApplication>

#include "CanonicalRequest.h"
#include "common/Tags.h"
#include "engine/Feasibility.h"
#include "engine/GenerationKernel.h"
#include "engine/GenerationSteps.h"
#include "engine/ValueSink.h"

namespace {

// The job's steps for a check: the request from the certificate, every piece of the result compared
// with the expected text in order.
class ComparingSteps final : public GenerationSteps, public ValueSink {
public:
    ComparingSteps(GenerationRequest request, const QString& expected, std::stop_source stop)
        : m_request(std::move(request)), m_expected(expected), m_stop(std::move(stop)) {}

    bool begin() override { return true; }
    std::optional<GenerationRequest> takeRequest() override { return m_request; }
    bool alert(const QString& text) override {
        if (m_message.isEmpty())
            m_message = text;
        return true;
    }
    bool showError(const QString&, const QString& text) override { return alert(text); }
    ValueSink* valueSink() override { return this; }
    void write(QStringView piece) override {
        if (m_differs)
            return;
        if (piece.size() > m_expected.size() - m_at || m_expected.mid(m_at, piece.size()) != piece) {
            m_differs = true;
            m_stop.request_stop();
            return;
        }
        m_at += piece.size();
    }
    bool place(const QString& result) override {
        write(result);
        return true;
    }
    bool addToExclusion(int, const QString&) override { return true; }
    bool enableModeWindow() override { return true; }
    void finish() override { m_finished = true; }

    CertificateCheck::Outcome outcome(bool commitmentMatches) const {
        using CertificateCheck::ResultState;
        if (m_differs)
            return {commitmentMatches, ResultState::Differs, {}};
        if (!m_message.isEmpty())
            return {commitmentMatches, ResultState::NotGenerated, m_message};
        if (!m_finished)
            return {commitmentMatches, ResultState::Stopped, {}};
        const bool whole = m_at == m_expected.size();
        return {commitmentMatches, whole ? ResultState::Matches : ResultState::Differs, {}};
    }

private:
    GenerationRequest m_request;
    QStringView m_expected;
    std::stop_source m_stop;
    qsizetype m_at = 0;
    bool m_differs = false;
    bool m_finished = false;
    QString m_message;
};

// Why the request can never complete, when its counts settle it: nothing to draw, or more values that
// must differ than there are. A request only rarely met is left to the draw (and its time bound). The
// draw refuses most of these itself; the counts also settle some it would only meet by drawing.
std::optional<QString> neverCompletes(const GenerationRequest& request) {
    const Feasibility f = FeasibilityCheck::assess(request);
    if (!f.ok() || !f.requested || *f.requested == 0)
        return std::nullopt;
    if (f.count == u"0")
        return QCoreApplication::translate("CertificateCheck",
                                           "按请求的设置没有可以抽取的结果，抽取永远不会结束！");
    const bool distinct = !request.allowRepeat || request.modeTag == ModeTag::arithmetic() ||
                          request.modeTag == ModeTag::equations();
    // A part of a multi-part result that must not repeat limits even a request that allows repeats.
    const bool partLimits = f.available != f.count;
    if ((distinct || partLimits) && f.noRepeat == Feasibility::Verdict::No)
        return QCoreApplication::translate(
                   "CertificateCheck",
                   "按请求的设置至多只有%1个不同的结果，少于需要的%2个，抽取永远不会结束！")
            .arg(f.available)
            .arg(*f.requested);
    return std::nullopt;
}

}  // namespace

namespace CertificateCheck {

Outcome check(const DrawCertificate& certificate, std::stop_source stop) {
    const QByteArray requestText = CanonicalRequest::text(certificate.request);
    const bool commitmentMatches =
        !requestText.isEmpty() &&
        DrawCertificates::commitment(certificate.seed, requestText) == certificate.commitment;
    const Checked<GenerationRequest> request = CanonicalRequest::toRequest(certificate.request);
    if (!request.ok())
        return {commitmentMatches, ResultState::RequestInvalid, request.error};
    if (const std::optional<QString> never = neverCompletes(request.value))
        return {commitmentMatches, ResultState::RequestInvalid, *never};

    ComparingSteps steps(request.value, certificate.result, stop);
    const std::unique_ptr<ChaChaRandom> rng = ChaChaRandom::fromKey(certificate.seed);
    runGenerationJob(steps, *rng, stop.get_token());
    return steps.outcome(commitmentMatches);
}

}  // namespace CertificateCheck
