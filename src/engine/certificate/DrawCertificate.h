// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "common/Checked.h"
#include "common/RandomSource.h"

// A draw certificate: what was asked (the canonical request), the 32-byte seed the draw ran on, the
// commitment made public before the draw, and the result. Anyone holding it can draw again and compare.
//
// commitment = SHA-256(seed ‖ canonical request text), the seed as its 32 bytes and the request as the
// UTF-8 bytes of CanonicalRequest::text(). The stream "chacha20-libsodium" version 1 is ChaChaRandom
// keyed with the seed itself (see RandomSource.h): 1,024-word blocks, block n under the 64-bit
// little-endian nonce n, bounded draws by Lemire's method. The result is the value list text the draw
// printed, without the newline zorvane-cli ends its output with.
//
// The file is an indented JSON object (UTF-8) with the members, in this order, "format"
// ("zorvane-draw-certificate"), "formatVersion" (1), "programVersion", "stream" ({"name", "version"}),
// "request", "seed" and "commitment" (64 hexadecimal digits each) and "result".
struct DrawCertificate {
    QJsonObject request;
    ChaChaRandom::Key seed{};
    QByteArray commitment;  // 32 bytes
    QString result;
    QString programVersion;

    friend bool operator==(const DrawCertificate&, const DrawCertificate&) = default;
};

namespace DrawCertificates {

inline constexpr int kFormatVersion = 1;
inline constexpr int kStreamVersion = 1;
QString formatName();
QString streamName();
// The largest certificate file read or written: 64 MiB.
inline constexpr qint64 kSizeLimit = qint64{64} * 1024 * 1024;
QString tooLargeMessage();

// 32 fresh bytes from the operating system.
ChaChaRandom::Key freshSeed();
// The commitment to a seed and a canonical request text.
QByteArray commitment(const ChaChaRandom::Key& seed, const QByteArray& requestText);

// The certificate of a draw made on `seed` for `request`: the commitment computed, this program's
// version written.
DrawCertificate make(const QJsonObject& request, const ChaChaRandom::Key& seed, const QString& result);

// The file's bytes (UTF-8), or an error when they would exceed kSizeLimit.
Checked<QByteArray> toDocument(const DrawCertificate& certificate);
// A certificate read back, or a message that says what is wrong with the document.
Checked<DrawCertificate> fromDocument(const QByteArray& bytes);

}  // namespace DrawCertificates
