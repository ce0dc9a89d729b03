// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliVerify.h"

#include <QRegularExpression>
#include <optional>

#include "CliJob.h"
#include "CliWatchdog.h"
#include "common/MessageText.h"
#include "engine/certificate/CertificateCheck.h"
#include "platform/BoundedFile.h"

namespace {

// Without --timeout a check stops after five minutes: a request edited into one that is only rarely met
// would otherwise draw until killed. (What the counts settle is refused before drawing.)
constexpr int kDefaultTimeoutMs = 5 * 60 * 1000;

int usageError(const QString& text) {
    writeTo(stderr, text + QStringLiteral(" (see zorvane-cli --help)\n"));
    return CliExit::Usage;
}

}  // namespace

QString verifyUsage() {
    return QStringLiteral(
        "  zorvane-cli verify FILE [--timeout MS]\n"
        "      checks a draw certificate written with --certificate: prints \"verified\" (exit 0) when its\n"
        "      commitment and result both match, else names the part that disagrees (exit 1); the new draw\n"
        "      stops after MS milliseconds (default 300000, five minutes; exit 3)\n");
}

int runVerifyCommand(const QStringList& arguments) {
    QString path;
    int timeoutMs = kDefaultTimeoutMs;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--timeout") {
            // At most nine digits keeps toInt within int: 999999999 is below 2^31. Zero is
            // accepted.
            static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
            // A missing value, a sign, or a form such as "1e3" or "5s" is a usage error.
            if (i + 1 >= arguments.size() || !digits.match(arguments[i + 1]).hasMatch())
                return usageError(QStringLiteral("--timeout takes milliseconds, a whole number"));
            // A later --timeout replaces an earlier one.
            timeoutMs = arguments[++i].toInt();
        } else if (arguments[i].startsWith(u"--") || !path.isEmpty()) {
            return usageError(QStringLiteral("verify takes one certificate file and --timeout MS"));
        } else {
            path = arguments[i];
        }
    }
    if (path.isEmpty())
        return usageError(QStringLiteral("verify needs the certificate file"));

    // Reading is capped at the certificate size limit, so a huge file is refused instead of
    // loaded.
    const BoundedFile::Result file = BoundedFile::read(path, DrawCertificates::kSizeLimit);
    if (!file.ok) {
        // The read error loses its end mark so that it fits inside this sentence, which ends with
        // its own mark.
        printMessage(
            QStringLiteral("无法读取证书“%1”：%2！").arg(path, MessageText::withoutEndMark(file.error)));
        return CliExit::NotGenerated;
    }
    const Checked<DrawCertificate> certificate = DrawCertificates::fromDocument(file.bytes);
    if (!certificate.ok()) {
        // The parser's message is appended right after the quoted path.
        printMessage(QStringLiteral("“%1”%2").arg(path, certificate.error));
        return CliExit::NotGenerated;
    }

    // Shared between the watchdog, which may request the stop, and the check, which watches it.
    std::stop_source stop;
    CertificateCheck::Outcome outcome;
    {
        // Leaving this block ends the watchdog. Its destructor marks the job finished and wakes
        // the thread, and the thread is joined, so no stop can be requested after the check
        // returned.
        const CliWatchdog watchdog(stop, timeoutMs);
        outcome = CertificateCheck::check(certificate.value, stop);
    }
    // Success needs both parts. A matching result with a wrong commitment still fails.
    if (outcome.verified()) {
        writeTo(stdout, QStringLiteral("verified\n"));
        return CliExit::Done;
    }
    // Printed independently of the result, so a certificate can get both a commitment and a result
    // message.
    if (!outcome.commitmentMatches)
        printMessage(
            QStringLiteral("commitment mismatch: 承诺不是种子与请求的 SHA-256，种子、请求或承诺被改动过！"));
    switch (outcome.result) {
        case CertificateCheck::ResultState::Matches:
            break;
        case CertificateCheck::ResultState::Differs:
            printMessage(QStringLiteral("result mismatch: 按种子重新抽取的结果与证书中的结果不同！"));
            break;
        case CertificateCheck::ResultState::NotGenerated:
            printMessage(QStringLiteral("result mismatch: 按种子重新抽取没有得到结果：") + outcome.message);
            break;
        case CertificateCheck::ResultState::RequestInvalid:
            printMessage(QStringLiteral("request invalid: ") + outcome.message);
            break;
        // Only a stop gets the time-out exit code (3), and it is returned right after any
        // commitment message.
        case CertificateCheck::ResultState::Stopped:
            printMessage(QStringLiteral("随机数生成超时！"));
            return CliExit::TimedOut;
    }
    // Every other failure, including a matching result with a wrong commitment, exits 1.
    return CliExit::NotGenerated;
}
