// SPDX-License-Identifier: GPL-3.0-or-later
#include "OldRandConverter.h"

#include <QStringList>

#include "platform/IniDocument.h"
#include "platform/TextCodec.h"

namespace OldRandConverter {

namespace {

const QString kBreak = QStringLiteral("\r\n");

// One pass over the text: every space doubled and every line break (CR LF, a lone CR or a lone LF)
// written as CR LF. (Replacing in place moves the rest of the text at each change: quadratic.)
QString doubledWithCrLf(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 4 + 16);
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    const QChar* run = begin;  // the start of the characters not written yet
    for (const QChar* c = begin; c != end; ++c) {
        const char16_t u = c->unicode();
        if (u != u' ' && u != u'\r' && u != u'\n')
            continue;
        out.append(run, c - run);
        if (u == u' ') {
            out.append(QLatin1StringView("  "));
        } else {
            if (u == u'\r' && c + 1 != end && *(c + 1) == u'\n')
                ++c;
            out.append(kBreak);
        }
        run = c + 1;
    }
    out.append(run, end - run);
    return out;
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
    return doubledWithCrLf(text);
}

QByteArray convert(const QByteArray& bytes, Version version) {
    return TextCodec::encodeUtf8(convertText(TextCodec::decode(bytes).text, version));
}

}  // namespace OldRandConverter
