// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QString>
#include <optional>

// The one text of a JSON value that a commitment is computed over, the same on every machine and in
// every version: the JSON Canonicalization Scheme (RFC 8785) for the values requests use. No white
// space; object members sorted by their names' UTF-16 code units; strings in UTF-8 with only '"', '\'
// and the control characters escaped (\b \t \n \f \r, others as \u00xx with lower-case hex digits);
// numbers are whole numbers in plain decimal digits.
namespace CanonicalJson {

// The canonical UTF-8 text; empty when the value holds something requests never use (a number that is
// not a whole number below 2^53, an undefined value).
QByteArray text(const QJsonValue& value);

// The same value laid out for reading: members in the same order, one to a line, indented by four
// spaces a level starting at `level`. Parsed, it gives the same value back.
QByteArray indented(const QJsonValue& value, int level = 0);

// A string as a JSON string literal, escaped as in text().
QByteArray quoted(const QString& text);

// The first member name that an object of the JSON text `json` holds twice (compared after unescaping,
// by UTF-16 code units), if any. Such a text is no I-JSON (RFC 7493), which RFC 8785 requires: readers
// disagree on which of the two values counts. `json` must be a text a JSON parser accepted.
std::optional<QString> duplicateName(QByteArrayView json);

}  // namespace CanonicalJson
