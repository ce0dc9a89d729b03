// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary old-version files to the upgrade converters. The first byte picks the converter: an
// old config.ini, or a V1.4 or V1.5 record file; the rest is the file's bytes.
#include <QByteArray>
#include <QDomDocument>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "platform/TextCodec.h"
#include "tools/OldConfigConverter.h"
#include "tools/OldRandConverter.h"

namespace {

// Every line can make a configuration (the count is bounded by the lines), and each becomes a few
// kilobytes of elements built, written and parsed again: an input of more than 32 lines took about ten
// times as long as a shorter one (7 ms against 0.6 ms) and most of the run's time. What one
// configuration goes through is the same in a short file, and what passes between configurations (the
// names made unique, the count) shows with a few of them.
constexpr qsizetype kMaxConfigLines = 32;

void configFile(const QByteArray& bytes) {
    if (bytes.count('\n') >= kMaxConfigLines)
        return;
    const OldConfigConverter::Outcome outcome = OldConfigConverter::convert(bytes);
    if (outcome.status != OldConfigConverter::Outcome::Status::Converted) {
        require("only a converted document has bytes", outcome.document.isEmpty());
        return;
    }
    // What the upgrade writes as config.xml must read back, with one Config per converted entry.
    QDomDocument document;
    require("the new document parses", bool(document.setContent(outcome.document)));
    const QDomElement configs = document.documentElement().firstChildElement(QStringLiteral("Configs"));
    requireEqual("Count", configs.attribute(QStringLiteral("Count")), QString::number(outcome.count));
    qsizetype entries = 0;
    for (QDomElement config = configs.firstChildElement(QStringLiteral("Config")); !config.isNull();
         config = config.nextSiblingElement(QStringLiteral("Config")))
        ++entries;
    requireEqual("Config elements", entries, outcome.count);
}

void recordFile(const QByteArray& bytes, OldRandConverter::Version version) {
    const QByteArray converted = OldRandConverter::convert(bytes, version);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(converted);
    require("written as valid UTF-8", !utf8.hasError());
    // Every line break of the result is CR LF.
    require("no lone LF", text.count(u'\n') == text.count(QStringLiteral("\r\n")));
    require("no lone CR", text.count(u'\r') == text.count(QStringLiteral("\r\n")));
    if (version == OldRandConverter::Version::V14) {
        const QString old = TextCodec::decode(bytes).text;
        requireEqual("every space doubled", text.count(u' '), 2 * old.count(u' '));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 3) {
        case 0:
            configFile(bytes);
            break;
        case 1:
            recordFile(bytes, OldRandConverter::Version::V14);
            break;
        default:
            recordFile(bytes, OldRandConverter::Version::V15);
            break;
    }
    return 0;
}
