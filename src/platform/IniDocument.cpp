// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniDocument.h"

namespace {

// The section name of a header line "[name]", or nullopt for other lines.
std::optional<QStringView> headerName(QStringView line) {
    // Only the first ']' counts, and anything after it is ignored: "  [ Main ] x" gives "Main".
    // "[abc" with no ']' is not a header. "[]" gives an empty name.
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    // The part between '[' and the first ']', trimmed again so that blanks inside the brackets do
    // not count.
    return trimmed.sliced(1, close - 1).trimmed();
}

struct KeyLine {
    QStringView key;
    QStringView value;
};

// A key line "key=value"; comments (";") and lines without "=" are no keys.
std::optional<KeyLine> keyLine(QStringView line) {
    // " a = 1 " gives key "a" and value "1".
    const QStringView trimmed = line.trimmed();
    // A line starting with ';' is a comment even when it contains '='.
    if (trimmed.startsWith(u';'))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf(u'=');
    // A line with no '=' is no key line.
    if (equals <= 0)
        return std::nullopt;
    const QStringView key = trimmed.first(equals).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    return KeyLine{key, trimmed.sliced(equals + 1).trimmed()};
}

// Section and key names are both matched ignoring letter case.
bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// Removes only a matching pair: "'a'" gives a, while "\"a'" and a lone quote character stay as
// they are.
QString unquote(QStringView value) {
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
        return value.sliced(1, value.size() - 2).toString();
    return value.toString();
}

// Quoting keeps values that reading would change: edge blanks are trimmed and a quote pair removed.
QString quoteIfNeeded(const QString& value) {
    if (value.isEmpty())
        return value;
    const bool edgeBlank = value.front().isSpace() || value.back().isSpace();
    const bool quoted = value.size() >= 2 && isQuote(value.front()) && value.back() == value.front();
    if (edgeBlank || quoted)
        return u'"' + value + u'"';
    return value;
}

// Checks for both LF and CR, since parse treats either as a line end; a value containing one would
// split into extra lines.
bool hasLineBreak(QStringView text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

}  // namespace

// Empty text gives a document with no lines.
IniDocument IniDocument::parse(const QString& text) {
    IniDocument document;
    if (text.isEmpty())
        return document;
    // The break style comes from the first LF: CRLF when a CR comes just before it, otherwise LF.
    // Text with no LF keeps lineBreak_'s initial value.
    const qsizetype firstLf = text.indexOf(u'\n');
    if (firstLf >= 0)
        document.lineBreak_ =
            (firstLf > 0 && text.at(firstLf - 1) == u'\r') ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString normalized = text;
    // CRLF must be replaced before lone CRs, or each CRLF would become two breaks.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    // One final break is removed so that split() does not add an empty last line. It is remembered
    // here so that toText() can write it back.
    document.endsWithBreak_ = normalized.endsWith(u'\n');
    if (document.endsWithBreak_)
        normalized.chop(1);
    document.lines_ = normalized.split(u'\n');
    return document;
}

// The first matching header wins, so a repeated section's later copies are never found. Returns -1
// when there is none.
qsizetype IniDocument::findSection(QStringView section) const {
    const QStringView wanted = section.trimmed();
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = headerName(lines_.at(i));
        if (name && sameName(*name, wanted))
            return i;
    }
    return -1;
}

// Returns the index of the next header, or lines_.size() when none follows; the section's body is
// header + 1 up to this index.
qsizetype IniDocument::sectionEnd(qsizetype header) const {
    qsizetype i = header + 1;
    while (i < lines_.size() && !headerName(lines_.at(i)))
        ++i;
    return i;
}

// The first matching key within the section's body, or -1 when it has none.
qsizetype IniDocument::findKey(qsizetype header, QStringView key) const {
    const QStringView wanted = key.trimmed();
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto line = keyLine(lines_.at(i));
        if (line && sameName(line->key, wanted))
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const {
    const qsizetype header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype index = findKey(header, key);
    if (index < 0)
        return std::nullopt;
    // keyLine cannot be empty here, because findKey matched this line with the same function.
    return unquote(keyLine(lines_.at(index))->value);
}

// Refuses anything that would read back differently and leaves the document unchanged. A line
// break would split the line. A ']' in the section name would end the header early. A '=' in the
// key would move the split. A leading ';' or '[' would make a comment or a header.
bool IniDocument::setValue(QStringView section, QStringView key, const QString& value) {
    const QStringView sectionName = section.trimmed();
    const QStringView keyName = key.trimmed();
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) || sectionName.contains(u']') ||
        keyName.isEmpty() || keyName.contains(u'=') || keyName.startsWith(u';') || keyName.startsWith(u'['))
        return false;
    const QString line = keyName.toString() + u'=' + quoteIfNeeded(value);
    const qsizetype header = findSection(sectionName);
    // A missing section is appended at the end, followed by its key.
    if (header < 0) {
        // A file we add lines to ends with a line break.
        endsWithBreak_ = true;
        lines_.append(u'[' + sectionName.toString() + u']');
        lines_.append(line);
        return true;
    }
    const qsizetype index = findKey(header, keyName);
    if (index >= 0) {
        // Keep the key as it is spelled in the file.
        const auto old = keyLine(lines_.at(index));
        lines_[index] = old->key.toString() + u'=' + quoteIfNeeded(value);
        return true;
    }
    // A new key goes after the section's last non-blank line, before the blank lines that part it
    // from the next section.
    qsizetype insertAt = sectionEnd(header);
    while (insertAt > header + 1 && lines_.at(insertAt - 1).trimmed().isEmpty())
        --insertAt;
    lines_.insert(insertAt, line);
    // If the new key became the last line of the file, the file gets a final break, as when a
    // section is appended.
    if (insertAt == lines_.size() - 1)
        endsWithBreak_ = true;
    return true;
}

// The reverse of parse: lines are joined with the detected break, and the final break is added
// only when there are lines.
QString IniDocument::toText() const {
    QString text = lines_.join(lineBreak_);
    if (endsWithBreak_ && !lines_.isEmpty())
        text += lineBreak_;
    return text;
}

// Section and key names are lowercased, so lookups in the result need folded names. As in
// findSection and findKey, only a section's first occurrence and a key's first occurrence are
// kept.
QHash<QString, IniDocument::Section> IniDocument::allValues() const {
    QHash<QString, Section> all;
    // Empty before the first header and in a repeated section: such keys are never looked up.
    QString current;
    bool active = false;
    for (const QString& line : lines_) {
        if (const auto name = headerName(line)) {
            current = name->toString().toLower();
            // A repeated header turns collection off until the next new section, so its keys are
            // skipped.
            active = !all.contains(current);
            if (active)
                all.insert(current, {});
            continue;
        }
        if (!active)
            continue;
        if (const auto key = keyLine(line)) {
            Section& section = all[current];
            const QString folded = key->key.toString().toLower();
            if (!section.contains(folded))
                section.insert(folded, unquote(key->value));
        }
    }
    return all;
}
