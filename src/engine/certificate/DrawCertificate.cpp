// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawCertificate.h"

#include <sodium.h>
#include <QCoreApplication>

#include <QJsonDocument>
#include <QRegularExpression>
#include <stdexcept>

#include "CanonicalJson.h"
#include "CanonicalRequest.h"
#include "common/ProductInfo.h"

namespace {

// sodium_init may be called more than once; a negative return means failure, which becomes an
// exception so that no seed or digest comes from a library that failed to start.
void ensureSodium() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

// Lower-case hexadecimal, two digits per byte: the 32-byte seed becomes the 64 digits that
// bytesOfHex reads back.
QByteArray hexOf(const unsigned char* bytes, qsizetype size) {
    return QByteArray(reinterpret_cast<const char*>(bytes), size).toHex();
}

// 32 bytes from exactly 64 hexadecimal digits.
std::optional<QByteArray> bytesOfHex(const QJsonValue& value) {
    // The pattern is anchored at both ends, so 63 or 65 digits, spaces or a prefix all fail. Both
    // letter cases pass, so lower-case digits written here and hand-typed upper case both read.
    static const QRegularExpression digits(QStringLiteral("^[0-9a-fA-F]{64}$"));
    if (!value.isString() || !digits.match(value.toString()).hasMatch())
        return std::nullopt;
    // Only ASCII digits reach this line, so toLatin1 loses nothing; 64 digits give exactly 32
    // bytes.
    return QByteArray::fromHex(value.toString().toLatin1());
}

// Every reading error of fromDocument goes through here, so all of them share one translated
// opening with the detail in %1.
QString problem(const QString& text) {
    return QCoreApplication::translate("DrawCertificate", "不是有效的抽取证书：%1").arg(text);
}

}  // namespace

namespace DrawCertificates {

// fromDocument compares this text exactly, so changing it makes every certificate already written
// unreadable.
QString formatName() {
    return QStringLiteral("zorvane-draw-certificate");
}

// fromDocument compares this text exactly, so changing it makes every certificate already written
// unreadable.
QString streamName() {
    return QStringLiteral("chacha20-libsodium");
}

// Integer division of the 64 MiB limit by 1,048,576 prints 64.
QString tooLargeMessage() {
    return QCoreApplication::translate("DrawCertificate", "结果太大，证书将超过 %1 MiB，无法写入！")
        .arg(kSizeLimit / (1024 * 1024));
}

ChaChaRandom::Key freshSeed() {
    ensureSodium();
    // The key is zero-initialised, then randombytes_buf overwrites all of its bytes.
    ChaChaRandom::Key seed{};
    randombytes_buf(seed.data(), seed.size());
    return seed;
}

// Hashing the seed and then the text in one state gives SHA-256 of their concatenation without a
// separator. The seed always has 32 bytes, so the boundary is fixed. The digest is 32 raw bytes;
// hex is only applied when it is written.
QByteArray commitment(const ChaChaRandom::Key& seed, const QByteArray& requestText) {
    ensureSodium();
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    crypto_hash_sha256_update(&state, seed.data(), seed.size());
    crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(requestText.constData()),
                              static_cast<unsigned long long>(requestText.size()));
    // Uninitialised is enough because crypto_hash_sha256_final writes all 32 bytes.
    QByteArray digest(crypto_hash_sha256_BYTES, Qt::Uninitialized);
    crypto_hash_sha256_final(&state, reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

DrawCertificate make(const QJsonObject& request, const ChaChaRandom::Key& seed, const QString& result) {
    // The commitment hashes CanonicalRequest::text of the request, not the object as given, and
    // the version stored is that of the running program.
    return {request, seed, commitment(seed, CanonicalRequest::text(request)), result, ProductInfo::version()};
}

Checked<QByteArray> toDocument(const DrawCertificate& c) {
    // Written by hand rather than through QJsonDocument: the members in the order a reader wants them,
    // and a result of many megabytes escaped in one pass.
    const QByteArray request = CanonicalJson::indented(c.request, 1);
    // An empty text is taken to mean the request held a value that indented() could not write.
    if (request.isEmpty())
        return Checked<QByteArray>::failure(
            QCoreApplication::translate("DrawCertificate", "请求中有不能写入证书的值！"));
    // Every UTF-16 unit of the result takes at least one byte.
    if (c.result.size() > kSizeLimit)
        return Checked<QByteArray>::failure(tooLargeMessage());
    QByteArray out;
    out += "{\n    \"format\": " + CanonicalJson::quoted(formatName());
    out += ",\n    \"formatVersion\": " + QByteArray::number(kFormatVersion);
    out += ",\n    \"programVersion\": " + CanonicalJson::quoted(c.programVersion);
    out += ",\n    \"stream\": {\n        \"name\": " + CanonicalJson::quoted(streamName()) +
           ",\n        \"version\": " + QByteArray::number(kStreamVersion) + "\n    }";
    out += ",\n    \"request\": " + request;
    out += ",\n    \"seed\": \"" + hexOf(c.seed.data(), c.seed.size()) + '"';
    out += ",\n    \"commitment\": \"" + c.commitment.toHex() + '"';
    out += ",\n    \"result\": " + CanonicalJson::quoted(c.result) + "\n}\n";
    // Quoting can make the result grow past the limit even when the first check passed. For
    // example, 40 million UTF-16 units that each take three bytes in UTF-8 pass the first check
    // and are refused here.
    if (out.size() > kSizeLimit)
        return Checked<QByteArray>::failure(tooLargeMessage());
    return {out, {}};
}

Checked<DrawCertificate> fromDocument(const QByteArray& bytes) {
    using Result = Checked<DrawCertificate>;
    // The checks run in the order of the members and stop at the first problem. Only that message
    // is returned.
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    // parse.offset counts from 0, so adding 1 makes an error at the first byte read as byte 1.
    if (parse.error != QJsonParseError::NoError)
        return Result::failure(
            // The parser's own text is English whatever the interface language: the byte says where.
            problem(QCoreApplication::translate("DrawCertificate", "第 %1 字节处的 JSON 有误！")
                        .arg(parse.offset + 1)));
    // A name given twice could hide a forged value from one reader and show it to another.
    if (const std::optional<QString> twice = CanonicalJson::duplicateName(bytes))
        return Result::failure(problem(
            QCoreApplication::translate("DrawCertificate", "名称“%1”在同一对象中出现了两次！").arg(*twice)));
    // object() of a non-object document is empty. In that case "format" is missing, so the same
    // message covers both.
    const QJsonObject o = document.object();
    if (!document.isObject() || o.value(QStringLiteral("format")).toString() != formatName())
        return Result::failure(problem(
            QCoreApplication::translate("DrawCertificate", "缺少“format”：“%1”！").arg(formatName())));
    const QJsonValue version = o.value(QStringLiteral("formatVersion"));
    // JSON numbers are doubles, so 1.0 is accepted as version 1. A string "1" fails isDouble.
    if (!version.isDouble() || version.toDouble() != kFormatVersion)
        return Result::failure(
            problem(QCoreApplication::translate("DrawCertificate", "格式版本“%1”不受支持（支持 %2）！")
                        .arg(version.toVariant().toString())
                        .arg(kFormatVersion)));
    const QJsonObject stream = o.value(QStringLiteral("stream")).toObject();
    const QJsonValue streamVersion = stream.value(QStringLiteral("version"));
    // A missing or non-object "stream" gives an empty object, whose empty name never equals
    // streamName().
    if (stream.value(QStringLiteral("name")).toString() != streamName() || !streamVersion.isDouble() ||
        streamVersion.toDouble() != kStreamVersion)
        return Result::failure(problem(
            QCoreApplication::translate("DrawCertificate", "随机流“%1”版本“%2”不受支持（支持 %3 版本 %4）！")
                .arg(stream.value(QStringLiteral("name")).toString(), streamVersion.toVariant().toString(),
                     streamName())
                .arg(kStreamVersion)));
    // The request is only required to be an object. The commitment is not compared with it or the
    // seed here; CertificateCheck::check does that.
    if (!o.value(QStringLiteral("request")).isObject())
        return Result::failure(
            problem(QCoreApplication::translate("DrawCertificate", "缺少请求“request”！")));
    const std::optional<QByteArray> seed = bytesOfHex(o.value(QStringLiteral("seed")));
    if (!seed)
        return Result::failure(
            problem(QCoreApplication::translate("DrawCertificate", "种子“seed”须是 64 位十六进制数字！")));
    const std::optional<QByteArray> commitment = bytesOfHex(o.value(QStringLiteral("commitment")));
    if (!commitment)
        return Result::failure(problem(
            QCoreApplication::translate("DrawCertificate", "承诺“commitment”须是 64 位十六进制数字！")));
    // An empty string is accepted as a result.
    if (!o.value(QStringLiteral("result")).isString())
        return Result::failure(problem(QCoreApplication::translate("DrawCertificate", "缺少结果“result”！")));

    DrawCertificate c;
    c.request = o.value(QStringLiteral("request")).toObject();
    // The regular expression guarantees 32 bytes, so the copy fills the key exactly.
    std::copy(seed->begin(), seed->end(), c.seed.begin());
    c.commitment = *commitment;
    c.result = o.value(QStringLiteral("result")).toString();
    // This member is not checked; when it is absent or not a string, toString gives an empty text.
    c.programVersion = o.value(QStringLiteral("programVersion")).toString();
    return {c, {}};
}

}  // namespace DrawCertificates
