// SPDX-License-Identifier: GPL-3.0-or-later
#include "OldRandConverter.h"

#include <QStringList>

#include "platform/IniDocument.h"
#include "platform/TextCodec.h"

namespace OldRandConverter {

namespace {

const QString kBreak = QStringLiteral("\r\n");

QString withCrLf(QString text) {
    text.replace(kBreak, QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', kBreak);
    return text;
}

QString recordLines(const QString& text) {
    const auto sections = IniDocument::parse(text).allValues();
    const IniDocument::Section lines = sections.value(QStringLiteral("recordline"));
    bool ok = false;
    const qint64 stated = lines.value(QStringLiteral("linecount")).trimmed().toLongLong(&ok);
    // A count far beyond the lines the file holds can only add empty lines: it is bounded by them,
    // so a damaged count cannot make a file of gigabytes.
    const qint64 count = ok && stated > 0 ? std::min<qint64>(stated, text.count(u'\n') + 1) : 0;
    QString out;
    for (qint64 k = 1; k <= count; ++k) {
        if (k > 1)
            out += kBreak;
        out += lines.value(QString::number(k));
        out += QStringLiteral("  ");
    }
    return out;
}

}  // namespace

std::optional<Version> versionOf(const QString& text) {
    if (text == u"V1.4")
        return Version::V14;
    if (text == u"V1.5")
        return Version::V15;
    return std::nullopt;
}

QString convertText(const QString& text, Version version) {
    if (version == Version::V15)
        return recordLines(text);
    QString doubled = text;
    doubled.replace(u' ', QStringLiteral("  "));
    return withCrLf(std::move(doubled));
}

QByteArray convert(const QByteArray& bytes, Version version) {
    return TextCodec::encodeUtf8(convertText(TextCodec::decode(bytes).text, version));
}

}  // namespace OldRandConverter
