// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanonicalJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Integers are exact in a double only below 2^53 in magnitude, so refusing anything from here up
// guarantees the qint64 printed for a number is exactly the stored value.
constexpr double kLargestExact = 9007199254740992.0;  // 2^53

// Writes the text as a JSON string literal: runs of characters that need no escape are copied with
// one UTF-8 conversion each, and every other character is written as an escape. For a"b, the flush
// at i = 1 writes a, then \" is written, plainStart becomes 2, and the final flush writes b,
// giving "a\"b".
void appendString(QByteArray& out, const QString& text) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    qsizetype plainStart = 0;
    // Converting whole runs, not single units, keeps a valid surrogate pair together, so it
    // becomes one four-byte UTF-8 sequence.
    const auto flush = [&](qsizetype end) {
        if (end > plainStart)
            out += QStringView(text).mid(plainStart, end - plainStart).toUtf8();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A surrogate is lone when it is a high one without a low one after it, or a low one
        // without a high one before it. Paired surrogates stay in the plain run.
        const bool lone =
            QChar::isSurrogate(c) &&
            !(QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) &&
            !(QChar::isLowSurrogate(c) && i > 0 && text[i - 1].isHighSurrogate());
        if (c >= 0x20 && c != u'"' && c != u'\\' && !lone)
            continue;
        flush(i);
        plainStart = i + 1;
        switch (c) {
            case u'"':
                out += "\\\"";
                break;
            case u'\\':
                out += "\\\\";
                break;
            case u'\b':
                out += "\\b";
                break;
            case u'\t':
                out += "\\t";
                break;
            case u'\n':
                out += "\\n";
                break;
            case u'\f':
                out += "\\f";
                break;
            case u'\r':
                out += "\\r";
                break;
            default:
                // Other control characters, and a surrogate without its partner, which UTF-8 cannot hold.
                out += "\\u";
                out += hex[(c >> 12) & 0xF];
                out += hex[(c >> 8) & 0xF];
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
                break;
        }
    }
    flush(text.size());
    out += '"';
}

// Appends the value; `level` < 0 writes it without white space, else laid out from that level.
bool append(QByteArray& out, const QJsonValue& value, int level = -1) {
    // Adds line breaks only in laid-out output, with four spaces per depth, so depth 2 gets 8
    // spaces.
    const auto newLine = [&](int depth) {
        if (level >= 0) {
            out += '\n';
            out += QByteArray(4 * depth, ' ');
        }
    };
    switch (value.type()) {
        case QJsonValue::Null:
            out += "null";
            return true;
        case QJsonValue::Bool:
            out += value.toBool() ? "true" : "false";
            return true;
        case QJsonValue::Double: {
            const double number = value.toDouble();
            // NaN, infinities, fractions and magnitudes from 2^53 up make the whole text fail. For
            // example, 3.0 prints as 3, while 3.5 or 1e16 returns false.
            if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) >= kLargestExact)
                return false;
            out += QByteArray::number(static_cast<qint64>(number));
            return true;
        }
        case QJsonValue::String:
            appendString(out, value.toString());
            return true;
        case QJsonValue::Array: {
            out += '[';
            const QJsonArray array = value.toArray();
            for (qsizetype i = 0; i < array.size(); ++i) {
                if (i > 0)
                    out += ',';
                // Each element goes on its own line one level deeper. A level of -1 stays -1, so
                // compact output has no white space at any depth. Any false result propagates up,
                // so no partial text is ever used.
                newLine(level + 1);
                if (!append(out, array.at(i), level < 0 ? level : level + 1))
                    return false;
            }
            // An empty array stays [] with no line break inside; a non-empty one closes on the
            // parent's level.
            if (!array.isEmpty())
                newLine(level);
            out += ']';
            return true;
        }
        case QJsonValue::Object: {
            const QJsonObject object = value.toObject();
            QStringList names = object.keys();
            // QString's ordering compares UTF-16 code units, as the scheme asks.
            std::sort(names.begin(), names.end());
            out += '{';
            for (qsizetype i = 0; i < names.size(); ++i) {
                if (i > 0)
                    out += ',';
                newLine(level + 1);
                // Member names are escaped exactly like string values.
                appendString(out, names[i]);
                out += level < 0 ? ":" : ": ";
                if (!append(out, object.value(names[i]), level < 0 ? level : level + 1))
                    return false;
            }
            if (!names.isEmpty())
                newLine(level);
            out += '}';
            return true;
        }
        case QJsonValue::Undefined:
            break;
    }
    return false;
}

}  // namespace

namespace CanonicalJson {

// Valid output is never empty (at least "null"), so an empty result always means that some value
// in the tree was refused.
QByteArray text(const QJsonValue& value) {
    QByteArray out;
    if (!append(out, value))
        return {};
    return out;
}

QByteArray indented(const QJsonValue& value, int level) {
    QByteArray out;
    // Negative levels are clamped to 0, because a negative level would switch append() to compact
    // output.
    if (!append(out, value, std::max(level, 0)))
        return {};
    return out;
}

QByteArray quoted(const QString& text) {
    QByteArray out;
    appendString(out, text);
    return out;
}

namespace {

// Any character that is not a hex digit counts as 0.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// The string literal starting at json[at] (the opening quote), unescaped; `at` ends after its closing
// quote.
QString readString(QByteArrayView json, qsizetype& at) {
    QString out;
    // Skips the opening quote. `run` marks the start of the unescaped stretch that is copied as
    // UTF-8 in one piece.
    qsizetype run = ++at;
    while (at < json.size() && json[at] != '"') {
        if (json[at] != '\\') {
            ++at;
            continue;
        }
        out += QString::fromUtf8(json.sliced(run, at - run));
        // An escape at the very end of the view reads as a quote. `at` then moves past both the
        // backslash and the escaped character.
        const char escaped = at + 1 < json.size() ? json[at + 1] : '"';
        at += 2;
        switch (escaped) {
            case 'b':
                out += u'\b';
                break;
            case 'f':
                out += u'\f';
                break;
            case 'n':
                out += u'\n';
                break;
            case 'r':
                out += u'\r';
                break;
            case 't':
                out += u'\t';
                break;
            case 'u': {
                char16_t unit = 0;
                for (int k = 0; k < 4 && at < json.size(); ++k, ++at)
                    unit = char16_t(unit * 16 + hexValue(json[at]));
                out += QChar(unit);
                break;
            }
            default:
                // Quote, backslash and slash stand for themselves.
                out += QChar::fromLatin1(escaped);
        }
        run = at;
    }
    // Copies the last stretch. The min keeps the slice inside the view if no closing quote was
    // found.
    out += QString::fromUtf8(json.sliced(run, std::min(at, json.size()) - run));
    ++at;
    return out;
}

}  // namespace

// Scans the text once with a stack of open containers, each object level keeping the names it has
// seen. Strings are read whole, so braces and commas inside them are not taken as structure. For
// {"a":1,"b":{"a":2},"a":3}, the inner "a" goes into a fresh set that is popped at its }, and then
// the comma before the last "a" marks it as a name that is already in the outer set, so "a" is
// returned.
std::optional<QString> duplicateName(QByteArrayView json) {
    struct Level {
        bool object = false;
        bool nameNext = false;  // in an object: the next string is a member name
        QSet<QString> names;
    };
    std::vector<Level> levels;
    qsizetype at = 0;
    while (at < json.size()) {
        const char c = json[at];
        if (c == '"') {
            const QString text = readString(json, at);
            if (!levels.empty() && levels.back().nameNext) {
                Level& level = levels.back();
                level.nameNext = false;
                if (level.names.contains(text))
                    return text;
                level.names.insert(text);
            }
            continue;
        }
        // An object level expects a member name first; an array level never does.
        if (c == '{' || c == '[')
            levels.push_back({c == '{', c == '{', {}});
        else if ((c == '}' || c == ']') && !levels.empty())
            levels.pop_back();
        else if (c == ',' && !levels.empty() && levels.back().object)
            levels.back().nameNext = true;
        // Colons, numbers, literals and white space carry no names and are only stepped over.
        ++at;
    }
    return std::nullopt;
}

}  // namespace CanonicalJson
