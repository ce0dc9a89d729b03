// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonValue>

// The one text of a JSON value that a commitment is computed over, the same on every machine and in
// every version: the JSON Canonicalization Scheme (RFC 8785) for the values requests use. No white
// space; object members sorted by their names' UTF-16 code units; strings in UTF-8 with only '"', '\'
// and the control characters escaped (\b \t \n \f \r, others as \u00xx with lower-case hex digits);
// numbers are whole numbers in plain decimal digits.
namespace CanonicalJson {

// The canonical UTF-8 text; empty when the value holds something requests never use (a number that is
// not a whole number below 2^53, an undefined value).
QByteArray text(const QJsonValue& value);

}  // namespace CanonicalJson
