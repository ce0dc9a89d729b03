// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigMapping.h"

#include "common/Tags.h"

namespace ConfigMapping {

namespace {

// Stands in for line breaks inside a List mode's Item attribute. joinRows maps CR LF, LF and CR to
// it, and splitRows always maps it back to CR LF, so "a\nb" reads back as "a\r\nb".
const QString kNewline = QStringLiteral("//newline//");
// More rows than any window can show are never built from a document's count.
constexpr int kMaxGridRows = 1000;
// Upper bound rowCount applies to the equation grids' stored ElementCount.
constexpr int kMaxElements = 26;

// Pairs with isOn, which treats only the exact text "1" as on, so "true" or " 1" read as off.
QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool isOn(const QDomElement& element, const QString& attribute) {
    return element.attribute(attribute) == u"1";
}

// Creates the element and appends it under parent, returning it so the caller can set its
// attributes.
QDomElement child(QDomDocument& document, QDomElement& parent, const QString& name) {
    QDomElement element = document.createElement(name);
    parent.appendChild(element);
    return element;
}

// An empty name takes every child element; a null parent gives an empty list.
QList<QDomElement> children(const QDomElement& parent, const QString& name = {}) {
    QList<QDomElement> list;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        list.append(e);
    return list;
}

// A stored count of rows: a whole number, bounded; else the number of entries there are.
int rowCount(const QString& text, int entries, int maximum) {
    // For example, " 3 " gives 3. "abc" with 5 entries and maximum 26 gives 5. "2000" with 1200
    // entries and maximum 1000 gives 1000.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (ok && n >= 0 && n <= maximum)
        return n;
    return std::min(entries, maximum);
}

// Rows of these two types store no AllowRepeat, both when written and when read.
bool numberingOrFixed(const QString& type) {
    return type == PartTypeTexts::numbering() || type == PartTypeTexts::fixed();
}

// Ids are positions from 1. The Detail text is split by type: a range's "1;10;2" becomes Smallest
// 1, Biggest 10 and Precision 2, with missing parts written empty.
void writeRows(QDomDocument& document, QDomElement& base, const PartList& rows, const QString& rowName,
               const QString& infoName) {
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const PartEntry& entry = rows.at(r);
        QDomElement row = child(document, base, rowName);
        row.setAttribute(QStringLiteral("Id"), QString::number(r + 1));
        row.setAttribute(QStringLiteral("Type"), entry.Type);
        if (!numberingOrFixed(entry.Type))
            row.setAttribute(QStringLiteral("AllowRepeat"), entry.Repeat);
        QDomElement info = child(document, row, infoName);
        if (entry.Type == PartTypeTexts::range()) {
            const QStringList parts = entry.Detail.isEmpty() ? QStringList() : entry.Detail.split(u';');
            info.setAttribute(QStringLiteral("Smallest"), parts.value(0));
            info.setAttribute(QStringLiteral("Biggest"), parts.value(1));
            info.setAttribute(QStringLiteral("Precision"), parts.value(2));
        } else if (entry.Type == PartTypeTexts::list()) {
            info.setAttribute(QStringLiteral("Item"), entry.Detail);
        } else if (entry.Type == PartTypeTexts::password()) {
            // The length is the text before the first ";" and the options are the rest. With
            // "8;Lower,Number", Length is 8, Lower and Number are "1", and Upper and Sign are "0";
            // the options are matched as substrings.
            const qsizetype cut = entry.Detail.indexOf(u';');
            const QString options = cut < 0 ? QString() : entry.Detail.mid(cut + 1);
            info.setAttribute(QStringLiteral("Length"), cut < 0 ? entry.Detail : entry.Detail.left(cut));
            for (const QString& word : {QStringLiteral("Lower"), QStringLiteral("Upper"),
                                        QStringLiteral("Number"), QStringLiteral("Sign")})
                info.setAttribute(word, flag(options.contains(word)));
        } else if (entry.Type == PartTypeTexts::numbering()) {
            info.setAttribute(QStringLiteral("UseId"), entry.Detail);
        } else if (entry.Type == PartTypeTexts::fixed()) {
            info.setAttribute(QStringLiteral("Value"), entry.Detail);
        }
    }
}

// The stored count decides the number of rows, bounded by kMaxGridRows. With WsCount "3" and two
// Ws children, the third row comes from a null element, so its Type, Repeat and Detail are empty.
PartList readRows(const QDomElement& base, const QString& countName, const QString& rowName,
                  const QString& infoName) {
    const QList<QDomElement> rows = children(base, rowName);
    const int n = rowCount(base.attribute(countName), int(rows.size()), kMaxGridRows);
    PartList array;
    for (int i = 0; i < n; ++i) {
        const QDomElement row = rows.value(i);
        PartEntry entry;
        entry.Type = row.attribute(QStringLiteral("Type"));
        if (!numberingOrFixed(entry.Type))
            entry.Repeat = row.attribute(QStringLiteral("AllowRepeat"));
        entry.Detail = rowDetail(entry.Type, row.firstChildElement(infoName));
        array.append(entry);
    }
    return array;
}

// Both flags are always written on HighInfo; the child elements holding their values are written
// only for a flag that is on.
void writeHighInfo(QDomDocument& document, QDomElement& config, const AdvancedEntry& entry) {
    QDomElement high = child(document, config, QStringLiteral("HighInfo"));
    high.setAttribute(QStringLiteral("Remove"), flag(entry.RemoveUse));
    high.setAttribute(QStringLiteral("AddZero"), flag(entry.AddZeroUse));
    if (entry.RemoveUse) {
        QDomElement remove = child(document, high, QStringLiteral("Remove"));
        remove.setAttribute(QStringLiteral("Form"), QString::number(entry.RemoveForm));
        remove.setAttribute(QStringLiteral("Content"), entry.RemoveContent);
    }
    if (entry.AddZeroUse) {
        QDomElement zero = child(document, high, QStringLiteral("AddZero"));
        zero.setAttribute(QStringLiteral("Front"), QString::number(entry.Front));
        zero.setAttribute(QStringLiteral("Behind"), QString::number(entry.Behind));
    }
}

// A number that does not parse reads as 0. With Remove off, the form is set to None, while AddZero
// off leaves Front and Behind as the entry was made.
AdvancedEntry readHighInfo(const QDomElement& high) {
    AdvancedEntry entry;
    entry.RemoveUse = isOn(high, QStringLiteral("Remove"));
    if (entry.RemoveUse) {
        const QDomElement remove = high.firstChildElement(QStringLiteral("Remove"));
        entry.RemoveForm = remove.attribute(QStringLiteral("Form")).trimmed().toInt();
        entry.RemoveContent = remove.attribute(QStringLiteral("Content"));
    } else {
        entry.RemoveForm = RemoveFormKind::None;
    }
    entry.AddZeroUse = isOn(high, QStringLiteral("AddZero"));
    if (entry.AddZeroUse) {
        const QDomElement zero = high.firstChildElement(QStringLiteral("AddZero"));
        entry.Front = zero.attribute(QStringLiteral("Front")).trimmed().toInt();
        entry.Behind = zero.attribute(QStringLiteral("Behind")).trimmed().toInt();
    }
    return entry;
}

// Value rows of the arithmetic grid and of the equation grids: `Item` children with `Id` and columns.
QDomElement itemList(QDomDocument& document, QDomElement& base, const QString& name) {
    return child(document, base, name);
}

// One branch per mode; values are stored as the request's texts, except counts and flags, which
// are made here.
void writeBase(QDomDocument& document, QDomElement& base, const ConfigSnapshot& snapshot) {
    const GenerationRequest& r = snapshot.request;
    switch (snapshot.mode) {
        case ConfigMode::Range:
            base.setAttribute(QStringLiteral("Smallest"), r.smallValue);
            base.setAttribute(QStringLiteral("Biggest"), r.bigValue);
            base.setAttribute(QStringLiteral("Precision"), r.precision);
            break;
        case ConfigMode::Characters:
            base.setAttribute(QStringLiteral("SmallestChar"), r.smallChar);
            base.setAttribute(QStringLiteral("BiggestChar"), r.bigChar);
            break;
        case ConfigMode::List:
            // In row mode the rows are stored as one line, their breaks turned into kNewline
            // markers.
            base.setAttribute(QStringLiteral("Item"), r.useRows ? joinRows(r.rowsItem) : r.randomItem);
            base.setAttribute(QStringLiteral("UseRows"), flag(r.useRows));
            break;
        case ConfigMode::MultiDimension:
            base.setAttribute(QStringLiteral("WsCount"), QString::number(r.dimensions.rows.size()));
            // Type is written only when a format was chosen; readBase takes its absence to mean no
            // format was chosen.
            if (snapshot.formatChosen)
                base.setAttribute(QStringLiteral("Type"), formatText(r.dimensions.format));
            writeRows(document, base, r.dimensions.rows, QStringLiteral("Ws"), QStringLiteral("WsInfo"));
            break;
        case ConfigMode::Password:
            base.setAttribute(QStringLiteral("Length"), r.randomLength);
            base.setAttribute(QStringLiteral("Lower"), flag(r.passwordOptions.Lower));
            base.setAttribute(QStringLiteral("Upper"), flag(r.passwordOptions.Upper));
            base.setAttribute(QStringLiteral("Number"), flag(r.passwordOptions.Digits));
            base.setAttribute(QStringLiteral("Sign"), flag(r.passwordOptions.Signs));
            break;
        case ConfigMode::Combination:
            // No format is stored for this mode; readBase sets the joined format when reading it
            // back.
            base.setAttribute(QStringLiteral("ItemCount"), QString::number(r.dimensions.rows.size()));
            writeRows(document, base, r.dimensions.rows, QStringLiteral("Item"), QStringLiteral("ItemInfo"));
            break;
        case ConfigMode::Arithmetic: {
            base.setAttribute(QStringLiteral("Type"), r.arithmetic.testType);
            base.setAttribute(QStringLiteral("Option"), r.arithmetic.testOption);
            QDomElement values = itemList(document, base, QStringLiteral("ValueItem"));
            for (qsizetype i = 0; i < r.arithmetic.valueSet.size(); ++i) {
                const ArithmeticRow& row = r.arithmetic.valueSet.at(i);
                QDomElement item = child(document, values, QStringLiteral("Item"));
                item.setAttribute(QStringLiteral("Id"), QString::number(i + 1));
                item.setAttribute(QStringLiteral("Name"), row.name);
                item.setAttribute(QStringLiteral("Smallest"), row.minimum);
                item.setAttribute(QStringLiteral("Biggest"), row.maximum);
                item.setAttribute(QStringLiteral("Precision"), row.precision);
            }
            break;
        }
        case ConfigMode::Equation: {
            // The count is stored as the snapshot's text, not as the list sizes; on reading, it
            // decides how many rows come back.
            base.setAttribute(QStringLiteral("ElementCount"), snapshot.elementCount);
            QDomElement first = itemList(document, base, QStringLiteral("Element1"));
            for (qsizetype i = 0; i < r.equations.unknowns.size(); ++i) {
                const EquationUnknown& row = r.equations.unknowns.at(i);
                QDomElement item = child(document, first, QStringLiteral("Item"));
                item.setAttribute(QStringLiteral("Id"), QString::number(i + 1));
                // The k[…] and x[…] names are only written; readBase reads NName and the ranges,
                // never Name.
                item.setAttribute(QStringLiteral("Name"), QStringLiteral("k[%1]").arg(i + 1));
                item.setAttribute(QStringLiteral("NName"), row.name);
                item.setAttribute(QStringLiteral("Smallest"), row.minimum);
                item.setAttribute(QStringLiteral("Biggest"), row.maximum);
                item.setAttribute(QStringLiteral("Precision"), row.precision);
            }
            QDomElement second = itemList(document, base, QStringLiteral("Element2"));
            for (qsizetype i = 0; i < r.equations.coefficients.size(); ++i) {
                const EquationCoefficientRange& row = r.equations.coefficients.at(i);
                QDomElement item = child(document, second, QStringLiteral("Item"));
                item.setAttribute(QStringLiteral("Id"), QString::number(i + 1));
                item.setAttribute(QStringLiteral("Name"), QStringLiteral("x[%1]").arg(i + 1));
                item.setAttribute(QStringLiteral("Smallest"), row.minimum);
                item.setAttribute(QStringLiteral("Biggest"), row.maximum);
                item.setAttribute(QStringLiteral("Precision"), row.precision);
            }
            break;
        }
    }
}

// snapshot.mode must already be set, since the switch reads it; missing attributes read as empty
// texts.
void readBase(const QDomElement& base, ConfigSnapshot& snapshot) {
    GenerationRequest& r = snapshot.request;
    const auto text = [&base](const char16_t* name) { return base.attribute(QString::fromUtf16(name)); };
    switch (snapshot.mode) {
        case ConfigMode::Range:
            r.smallValue = text(u"Smallest");
            r.bigValue = text(u"Biggest");
            r.precision = text(u"Precision");
            break;
        case ConfigMode::Characters:
            r.smallChar = text(u"SmallestChar");
            r.bigChar = text(u"BiggestChar");
            break;
        case ConfigMode::List:
            r.useRows = text(u"UseRows") == u"1";
            if (r.useRows)
                r.rowsItem = splitRows(text(u"Item"));
            else
                r.randomItem = text(u"Item");
            break;
        case ConfigMode::MultiDimension: {
            const QString type = text(u"Type");
            snapshot.formatChosen = !type.isEmpty();
            if (snapshot.formatChosen)
                r.dimensions.format = formatFromText(type);
            r.dimensions.rows =
                readRows(base, QStringLiteral("WsCount"), QStringLiteral("Ws"), QStringLiteral("WsInfo"));
            break;
        }
        case ConfigMode::Password:
            r.randomLength = text(u"Length");
            r.passwordOptions = {text(u"Lower") == u"1", text(u"Upper") == u"1", text(u"Number") == u"1",
                                 text(u"Sign") == u"1"};
            break;
        case ConfigMode::Combination:
            // This mode always uses the joined format, whatever the file holds.
            r.dimensions.format = PartType::joined();
            r.dimensions.rows = readRows(base, QStringLiteral("ItemCount"), QStringLiteral("Item"),
                                         QStringLiteral("ItemInfo"));
            break;
        case ConfigMode::Arithmetic:
            r.arithmetic.testType = text(u"Type");
            r.arithmetic.testOption = text(u"Option");
            // Every Item is read, with no count bounding the rows.
            for (const QDomElement& item :
                 children(base.firstChildElement(QStringLiteral("ValueItem")), QStringLiteral("Item")))
                r.arithmetic.valueSet.append(
                    {item.attribute(QStringLiteral("Name")), item.attribute(QStringLiteral("Smallest")),
                     item.attribute(QStringLiteral("Biggest")), item.attribute(QStringLiteral("Precision"))});
            break;
        case ConfigMode::Equation: {
            snapshot.elementCount = text(u"ElementCount");
            const QList<QDomElement> first =
                children(base.firstChildElement(QStringLiteral("Element1")), QStringLiteral("Item"));
            const QList<QDomElement> second =
                children(base.firstChildElement(QStringLiteral("Element2")), QStringLiteral("Item"));
            // The stored count decides the number of rows (1 … 26); missing items give empty rows.
            int n = rowCount(snapshot.elementCount, int(first.size()), kMaxElements);
            for (int i = 0; i < n; ++i) {
                const QDomElement a = first.value(i);
                const QDomElement b = second.value(i);
                r.equations.unknowns.append(
                    {a.attribute(QStringLiteral("NName")), a.attribute(QStringLiteral("Smallest")),
                     a.attribute(QStringLiteral("Biggest")), a.attribute(QStringLiteral("Precision"))});
                r.equations.coefficients.append({b.attribute(QStringLiteral("Smallest")),
                                                 b.attribute(QStringLiteral("Biggest")),
                                                 b.attribute(QStringLiteral("Precision"))});
            }
            break;
        }
    }
}

// The three custom texts of a multi-dimension format, the separator as typed (spaces, not "#32").
struct FormatParts {
    QString prefix;
    QString separator;
    QString suffix;
};

// The window's reading: the prefix before the first "a"; of the rest, the text before its first "b"
// is the separator; of the rest after that "b", the text after its first "c" is the suffix.
FormatParts firstLetterSplit(const QString& text) {
    // For example, "[a, b, c]" gives prefix "[" and separator ", ". afterB is ", c]", which begins
    // with the separator and then "c", so the suffix is "]".
    const qsizetype a = text.indexOf(u'a');
    const QString prefix = a < 0 ? text : text.left(a);
    const QString afterA = a < 0 ? QString() : text.mid(a + 1);
    const qsizetype b = afterA.indexOf(u'b');
    const QString separator = b < 0 ? afterA : afterA.left(b);
    const QString afterB = b < 0 ? QString() : afterA.mid(b + 1);
    // The second separator and "c" where they spell the format, else the first "c": a format written
    // from a damaged text (its separator may hold a "c") reads back as the parts it was written from.
    const bool spelled =
        afterB.startsWith(separator) && QStringView(afterB).sliced(separator.size()).startsWith(u'c');
    const qsizetype c = spelled ? separator.size() : afterB.indexOf(u'c');
    return {prefix, separator, c < 0 ? QString() : afterB.mid(c + 1)};
}

// Rebuilds the text as formatText's custom branch joins it, with the separator taken as it stands.
bool partsSpell(const FormatParts& parts, const QString& text) {
    return parts.prefix + u'a' + parts.separator + u'b' + parts.separator + u'c' + parts.suffix == text;
}

// The first split of `text` as prefix, "a", separator, "b", separator, "c", suffix. Only short texts
// are searched (the window's edits are short; a long text keeps the plain reading).
std::optional<FormatParts> exactSplit(const QString& text) {
    // The search tries each pair of "a" and "b" positions, so its cost grows with the square of
    // the text's length.
    constexpr qsizetype kLongestSearched = 256;
    if (text.size() > kLongestSearched)
        return std::nullopt;
    // For example, "aa-b-c": at the first "a" no "b" is followed by its separator and a "c". At
    // the second "a", the pair gives prefix "a", separator "-" and an empty suffix.
    for (qsizetype a = text.indexOf(u'a'); a >= 0; a = text.indexOf(u'a', a + 1)) {
        for (qsizetype b = text.indexOf(u'b', a + 1); b >= 0; b = text.indexOf(u'b', b + 1)) {
            const QStringView separator = QStringView(text).mid(a + 1, b - a - 1);
            const QStringView rest = QStringView(text).mid(b + 1);
            if (rest.startsWith(separator) && rest.mid(separator.size()).startsWith(u'c'))
                return FormatParts{text.left(a), separator.toString(),
                                   rest.mid(separator.size() + 1).toString()};
        }
    }
    return std::nullopt;
}

}  // namespace

QString joinRows(const QString& rows) {
    QString text = rows;
    // CR LF is replaced first, so a pair becomes one marker and not two.
    text.replace(QStringLiteral("\r\n"), kNewline);
    text.replace(u'\n', kNewline);
    text.replace(u'\r', kNewline);
    return text;
}

QString splitRows(const QString& stored) {
    QString text = stored;
    text.replace(kNewline, QStringLiteral("\r\n"));
    return text;
}

// Fixed choices 1 and 2 have fixed texts; any other joins prefix, separator and suffix around "a",
// "b" and "c", the separator first passed through decodedSeparator.
QString formatText(const PartType& format) {
    if (format.XType == 1)
        return QStringLiteral("(a,b,c)");
    if (format.XType == 2)
        return QStringLiteral("a-b-c");
    const QString separator = PartTypeTexts::decodedSeparator(format.Type3Query.Separator);
    return format.Type3Query.Prefix + u'a' + separator + u'b' + separator + u'c' + format.Type3Query.Suffix;
}

PartType formatFromText(const QString& text) {
    if (text == u"(a,b,c)")
        return PartType::forChoice(1);
    if (text == u"a-b-c")
        return PartType::forChoice(2);
    FormatParts parts = firstLetterSplit(text);
    // A prefix holding "a", or a separator holding "b" or "c", defeats the plain reading: it would
    // give back another text, and the format would change at every save. Then the first split that
    // does give the text back is taken, when there is one.
    if (!partsSpell(parts, text))
        parts = exactSplit(text).value_or(parts);
    const PartType custom = PartType::forChoice(3, parts.prefix, parts.separator, parts.suffix);
    // Parts that spell a fixed format (a damaged "a-" is "", "-", "") are that format, as they would
    // read back after the next save.
    const QString spelled = formatText(custom);
    // The parts are checked by the text formatText would write for them, not by the text read.
    if (spelled == u"(a,b,c)")
        return PartType::forChoice(1);
    if (spelled == u"a-b-c")
        return PartType::forChoice(2);
    return custom;
}

// Reverses writeRows. A range yields a detail only when all three values are present; otherwise it
// yields an empty detail.
QString rowDetail(const QString& type, const QDomElement& info) {
    const auto text = [&info](const char16_t* name) { return info.attribute(QString::fromUtf16(name)); };
    if (type == PartTypeTexts::range()) {
        const QString s = text(u"Smallest"), b = text(u"Biggest"), p = text(u"Precision");
        // The detail text joins the three at ";": a value holding one (a damaged file; no number
        // does) would split differently when read back, so it counts as missing.
        const auto usable = [](const QString& value) { return !value.isEmpty() && !value.contains(u';'); };
        return usable(s) && usable(b) && usable(p) ? s + u';' + b + u';' + p : QString();
    }
    if (type == PartTypeTexts::list())
        return text(u"Item");
    if (type == PartTypeTexts::password()) {
        // For example, Length "8" with Lower and Sign at "1" gives "8;Lower,Sign". writeRows then
        // finds both words again and writes the same flags.
        QStringList words;
        for (const char16_t* word : {u"Lower", u"Upper", u"Number", u"Sign"}) {
            if (text(word) == u"1")
                words.append(QString::fromUtf16(word));
        }
        // The detail text puts the length before the first ";": a length holding one (a damaged file; no
        // number does) would be cut there when written back, so it counts as missing.
        const QString length = text(u"Length").contains(u';') ? QString() : text(u"Length");
        // An empty detail was stored as an empty length and no option: it comes back empty.
        if (length.isEmpty() && words.isEmpty())
            return {};
        return length + u';' + words.join(u',');
    }
    if (type == PartTypeTexts::numbering())
        return text(u"UseId");
    if (type == PartTypeTexts::fixed())
        return text(u"Value");
    // An unknown type, or one with no info, gives an empty detail.
    return {};
}

// Children are made in the order BaseInfo, RanCount, RecordInfo and then HighInfo. The result is
// created by document but attached nowhere; ConfigDocument::add hands it to the entries' append.
QDomElement toElement(QDomDocument& document, const QString& name, const ConfigSnapshot& snapshot) {
    const ConfigModeInfo& info = ConfigModes::of(snapshot.mode);
    const GenerationRequest& r = snapshot.request;
    QDomElement config = document.createElement(QStringLiteral("Config"));
    config.setAttribute(QStringLiteral("Name"), name);
    config.setAttribute(QStringLiteral("Mode"), info.name);
    QDomElement base = child(document, config, QStringLiteral("BaseInfo"));
    writeBase(document, base, snapshot);
    child(document, config, QStringLiteral("RanCount")).setAttribute(QStringLiteral("Count"), r.count);
    QDomElement record = child(document, config, QStringLiteral("RecordInfo"));
    // AllowRepeat is written only for modes whose info says they store it; fromElement reads it
    // under the same test.
    if (info.storesAllowRepeat)
        record.setAttribute(QStringLiteral("AllowRepeat"), flag(r.allowRepeat));
    record.setAttribute(QStringLiteral("AllowNewLine"), flag(r.newlineRecord));
    if (info.advancedContext != 0)
        writeHighInfo(document, config, r.advanced);
    return config;
}

std::optional<ConfigSnapshot> fromElement(const QDomElement& config) {
    // An unknown or empty Mode gives no snapshot.
    const ConfigModeInfo* info = ConfigModes::byName(config.attribute(QStringLiteral("Mode")));
    if (info == nullptr)
        return std::nullopt;
    ConfigSnapshot snapshot;
    // The mode is set before readBase, whose switch depends on it. Missing children read as null
    // elements whose attributes are empty texts.
    snapshot.mode = info->mode;
    GenerationRequest& r = snapshot.request;
    r.modeTag = info->modeTag;
    r.characterSubMode = info->characterPage;
    readBase(config.firstChildElement(QStringLiteral("BaseInfo")), snapshot);
    r.count = config.firstChildElement(QStringLiteral("RanCount")).attribute(QStringLiteral("Count"));
    const QDomElement record = config.firstChildElement(QStringLiteral("RecordInfo"));
    if (info->storesAllowRepeat)
        r.allowRepeat = isOn(record, QStringLiteral("AllowRepeat"));
    r.newlineRecord = isOn(record, QStringLiteral("AllowNewLine"));
    if (info->advancedContext != 0)
        r.advanced = readHighInfo(config.firstChildElement(QStringLiteral("HighInfo")));
    return snapshot;
}

}  // namespace ConfigMapping
