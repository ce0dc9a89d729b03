// SPDX-License-Identifier: GPL-3.0-or-later
#include "OldConfigConverter.h"

#include "UpgradeProgress.h"
#include "platform/IniDocument.h"
#include "platform/TextCodec.h"
#include "platform/XmlFile.h"

namespace OldConfigConverter {

namespace {

// These texts are compared exactly with the section's mode and each dimension's type. Any other
// text matches no branch, and the fields keep their defaults.
const QString kRangeMode = QStringLiteral("范围模式");
const QString kListMode = QStringLiteral("列举模式");
const QString kMultiMode = QStringLiteral("多维模式");
const QString kRangeType = QStringLiteral("范围类型");
const QString kListType = QStringLiteral("列举类型");

// Drops the enclosing character at each end, whatever the character is. A character outside the Basic
// Multilingual Plane is two UTF-16 units, dropped together: half of one would be no character at all.
QString unwrap(const QString& part) {
    QStringView inner(part);
    // True when units i and i+1 form a surrogate pair. The i >= 0 test covers a one-unit view,
    // where size - 2 is -1.
    const auto pairAt = [&inner](qsizetype i) {
        return i >= 0 && i + 1 < inner.size() && inner[i].isHighSurrogate() && inner[i + 1].isLowSurrogate();
    };
    if (inner.isEmpty())
        return {};
    // "[1;10;2]" gives "1;10;2". A single character gives an empty string here, and two characters
    // give one after the chop.
    inner = inner.sliced(pairAt(0) ? 2 : 1);
    if (inner.isEmpty())
        return {};
    inner.chop(pairAt(inner.size() - 2) ? 2 : 1);
    return inner.toString();
}

QString at(const QStringList& parts, qsizetype index) {
    // An index past the end gives an empty string, so a query with too few parts leaves fields
    // empty rather than failing.
    return index < parts.size() ? parts.at(index) : QString();
}

// A count as the old file writes it; anything else (missing, negative, not a number) is 0.
qint64 countOf(const QString& text) {
    bool ok = false;
    // "3 " gives 3, while "-2", "abc" and "" give 0.
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok && value > 0 ? value : 0;
}

void readFlags(const QString& flags, OldConfiguration& info) {
    // A substring search, so the flags text may hold both words in any order, among other text.
    info.AllowRepeat = flags.contains(QStringLiteral("允许重复")) ? QStringLiteral("1") : QStringLiteral("0");
    info.AllowNewLine =
        flags.contains(QStringLiteral("换行记录")) ? QStringLiteral("1") : QStringLiteral("0");
}

void readRange(const QString& detail, QString& smallest, QString& biggest, QString& precision) {
    // "1;100;2" gives smallest 1, biggest 100 and precision 2. Missing pieces stay empty, and
    // pieces past the third are ignored.
    const QStringList pieces = detail.split(u';');
    smallest = at(pieces, 0);
    biggest = at(pieces, 1);
    precision = at(pieces, 2);
}

// The element is appended before it is returned. Attributes set afterwards through the returned
// handle still reach the document, since QDomElement refers to the node.
QDomElement child(QDomDocument& document, QDomElement& parent, const QString& name) {
    QDomElement element = document.createElement(name);
    parent.appendChild(element);
    return element;
}

void addBaseInfo(QDomDocument& document, QDomElement& base, const OldConfiguration& info) {
    // A mode that is none of the three leaves BaseInfo with no attributes or children.
    if (info.Mode == kRangeMode) {
        base.setAttribute(QStringLiteral("Smallest"), info.Smallest);
        base.setAttribute(QStringLiteral("Biggest"), info.Biggest);
        base.setAttribute(QStringLiteral("Precision"), info.Precisiont);
    } else if (info.Mode == kListMode) {
        base.setAttribute(QStringLiteral("Item"), info.RanItem);
    } else if (info.Mode == kMultiMode) {
        // WsCount comes from WsInfoCount, which fromQuery sets to the number of dimensions it
        // kept, so the two agree.
        base.setAttribute(QStringLiteral("WsCount"), QString::number(info.WsInfoCount));
        for (qsizetype d = 0; d < info.WsInfo.size(); ++d) {
            const OldConfiguration::Ws& ws = info.WsInfo.at(d);
            QDomElement element = child(document, base, QStringLiteral("Ws"));
            element.setAttribute(QStringLiteral("Id"), ws.id);
            element.setAttribute(QStringLiteral("Type"), ws.type);
            element.setAttribute(QStringLiteral("AllowRepeat"), ws.repeat);
            // A WsInfo element is added for every dimension. It stays empty when the type is
            // neither range nor list.
            QDomElement detail = child(document, element, QStringLiteral("WsInfo"));
            if (ws.type == kRangeType) {
                QString smallest, biggest, precision;
                readRange(ws.detail, smallest, biggest, precision);
                detail.setAttribute(QStringLiteral("Smallest"), smallest);
                detail.setAttribute(QStringLiteral("Biggest"), biggest);
                detail.setAttribute(QStringLiteral("Precision"), precision);
            } else if (ws.type == kListType) {
                detail.setAttribute(QStringLiteral("Item"), ws.detail);
            }
        }
    }
}

}  // namespace

OldConfiguration fromQuery(const QString& name, const QString& mode, const QString& query) {
    OldConfiguration info;
    info.Name = name;
    info.Mode = mode;
    // Range example: "[1;10;0]%[5]%允许重复" gives range "1;10;0", count "5" and AllowRepeat "1". The
    // flags part is not unwrapped.
    const QStringList parts = query.split(u'%');
    if (mode == kRangeMode) {
        readRange(unwrap(at(parts, 0)), info.Smallest, info.Biggest, info.Precisiont);
        info.RanCount = unwrap(at(parts, 1));
        readFlags(at(parts, 2), info);
    } else if (mode == kListMode) {
        info.RanItem = unwrap(at(parts, 0));
        info.RanCount = unwrap(at(parts, 1));
        readFlags(at(parts, 2), info);
    } else if (mode == kMultiMode) {
        // In multi-dimension mode, part 0 is the count, part 1 the wrapped dimensions separated by
        // '!', part 2 the run count and part 3 the flags.
        const QStringList pieces = unwrap(at(parts, 1)).split(u'!');
        // A count beyond the dimensions the query holds cannot be met: only the dimensions present
        // are taken, and the count says how many.
        const qint64 wanted = countOf(unwrap(at(parts, 0)));
        // With a count of 5 and 3 pieces, 3 dimensions are read. An empty part 1 still splits into
        // one empty piece, giving one dimension of empty fields when the count is at least 1.
        const qsizetype dimensions = static_cast<qsizetype>(std::min<qint64>(wanted, pieces.size()));
        for (qsizetype d = 0; d < dimensions; ++d) {
            const QStringList fields = unwrap(pieces.at(d)).split(u'*');
            // The fields are split on '*' in Ws order: id, type, detail and repeat. Only the
            // detail carries its own enclosing characters.
            info.WsInfo.append({at(fields, 0), at(fields, 1), unwrap(at(fields, 2)), at(fields, 3)});
        }
        info.WsInfoCount = static_cast<int>(info.WsInfo.size());
        info.RanCount = unwrap(at(parts, 2));
        readFlags(at(parts, 3), info);
    }
    return info;
}

std::optional<QList<OldConfiguration>> read(const QString& iniText, std::stop_token stop,
                                            const Progress& progress) {
    // Every section is parsed once, before the loop looks them up by number.
    const auto sections = IniDocument::parse(iniText).allValues();
    const IniDocument::Section main = sections.value(QStringLiteral("main"));
    // Each configuration takes a section of its own, so a count beyond the file's lines is a damaged
    // count: it is bounded by them rather than making millions of empty entries.
    const qint64 lines = iniText.count(u'\n') + 1;
    // A configcount of 1000000 in a 40-line file gives 40.
    const qint64 count = std::min(countOf(main.value(QStringLiteral("configcount"))), lines);
    QList<OldConfiguration> configs;
    configs.reserve(static_cast<qsizetype>(count));
    // Sections are numbered from 1. A missing section still counts, as a configuration with an
    // empty name, mode and query.
    for (qint64 o = 1; o <= count; ++o) {
        // Checked before each configuration, so a stop returns nothing partial.
        if (stop.stop_requested())
            return std::nullopt;
        const IniDocument::Section section = sections.value(QString::number(o));
        configs.append(fromQuery(section.value(QStringLiteral("name")), section.value(QStringLiteral("mode")),
                                 section.value(QStringLiteral("query"))));
        if (progress)
            progress(UpgradeProgress::readingText(UpgradeProgress::figure(o, count)));
    }
    return configs;
}

std::optional<QDomDocument> build(const QList<OldConfiguration>& configs, std::stop_token stop,
                                  const Progress& progress) {
    QDomDocument document = XmlFile::create(QStringLiteral("XMLPackage"));
    QDomElement root = document.documentElement();
    QDomElement list = child(document, root, QStringLiteral("Configs"));
    list.setAttribute(QStringLiteral("Count"), QString::number(configs.size()));
    for (qsizetype i = 0; i < configs.size(); ++i) {
        if (stop.stop_requested())
            return std::nullopt;
        const OldConfiguration& info = configs.at(i);
        QDomElement config = child(document, list, QStringLiteral("Config"));
        config.setAttribute(QStringLiteral("Name"), info.Name);
        config.setAttribute(QStringLiteral("Mode"),
                            info.Mode == kRangeMode ? QStringLiteral("数值范围模式") : info.Mode);
        QDomElement base = child(document, config, QStringLiteral("BaseInfo"));
        addBaseInfo(document, base, info);
        child(document, config, QStringLiteral("RanCount"))
            .setAttribute(QStringLiteral("Count"), info.RanCount);
        QDomElement record = child(document, config, QStringLiteral("RecordInfo"));
        record.setAttribute(QStringLiteral("AllowRepeat"), info.AllowRepeat);
        record.setAttribute(QStringLiteral("AllowNewLine"), info.AllowNewLine);
        QDomElement high = child(document, config, QStringLiteral("HighInfo"));
        // The old format has no such settings, so both are written off.
        high.setAttribute(QStringLiteral("Remove"), QStringLiteral("0"));
        high.setAttribute(QStringLiteral("AddZero"), QStringLiteral("0"));
        if (progress)
            progress(UpgradeProgress::buildingText(UpgradeProgress::buildFigure(i, configs.size())));
    }
    return document;
}

namespace {
// The text without the characters an XML 1.0 document cannot hold in any form (control characters other
// than tab and line breaks, U+FFFE, U+FFFF): written into config.xml they would make it unreadable, and
// the configurations would be set aside at the next start.
QString xmlCharacters(QString text) {
    // Applied to the whole decoded text before parsing, so names and values lose such characters
    // too. For example, U+0001 is dropped while a tab is kept. Surrogate units are kept, so
    // characters beyond U+FFFF pass.
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF;
    });
    return text;
}
}  // namespace

Outcome convert(const QByteArray& iniBytes, std::stop_token stop, const Progress& progress) {
    Outcome outcome;
    const std::optional<QList<OldConfiguration>> configs =
        read(xmlCharacters(TextCodec::decode(iniBytes).text), stop, progress);
    // Stopped while reading: no document and a count of 0.
    if (!configs) {
        outcome.status = Outcome::Status::Stopped;
        return outcome;
    }
    // No configurations: the default status, Empty, is returned and build never runs.
    if (configs->isEmpty())
        return outcome;
    const std::optional<QDomDocument> document = build(*configs, stop, progress);
    if (!document) {
        outcome.status = Outcome::Status::Stopped;
        return outcome;
    }
    outcome.status = Outcome::Status::Converted;
    outcome.document = XmlFile::serialize(*document);
    outcome.count = configs->size();
    return outcome;
}

}  // namespace OldConfigConverter
