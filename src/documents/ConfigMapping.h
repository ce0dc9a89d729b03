// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <optional>

#include "forms/ConfigSnapshot.h"

// A configuration in the document and back: the `Config` element with `BaseInfo`, `RanCount`,
// `RecordInfo` and, for the modes with an advanced-parameter context, `HighInfo`.
namespace ConfigMapping {

// A new `Config` element of `document` (not yet placed in the tree).
QDomElement toElement(QDomDocument& document, const QString& name, const ConfigSnapshot& snapshot);

// The configuration a `Config` element holds; nullopt for an unknown `Mode`. Missing attributes read as
// empty texts, flags other than "1" as off. `request.advanced.AddAfterRandom` stays off: applying a
// configuration keeps the table's own.
std::optional<ConfigSnapshot> fromElement(const QDomElement& config);

// The detail text of a dimension or group row rebuilt from its `WsInfo` or `ItemInfo` element.
QString rowDetail(const QString& type, const QDomElement& info);

// The multi-dimension `Type` text of a format, and the format of a `Type` text ("(a,b,c)" and "a-b-c"
// are the two fixed formats; other texts are split at their first "a", "b" and "c", unless that split
// would not spell the text again and another one does).
QString formatText(const PartType& format);
PartType formatFromText(const QString& text);

// The list's multi-row text with its line breaks as "//newline//", and back with CR LF.
QString joinRows(const QString& rows);
QString splitRows(const QString& stored);

}  // namespace ConfigMapping
