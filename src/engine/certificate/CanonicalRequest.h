// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>

#include "common/Checked.h"
#include "engine/GenerationRequest.h"

// A generation request as a self-contained JSON object from which the same draw can be made again: the
// mode by its zorvane-cli name and every parameter that shapes the result, defaults written out, texts
// exactly as typed. Presentation switches (newline, animation, add-after) are left out: they do not
// change what is drawn. The list's items are written themselves, so a request that read a file needs
// the file no more. Windows and zorvane-cli give the same object for the same draw.
//
// Members, besides "mode" (range, chars, list, password, multi, combo, arithmetic, equations):
//   every mode        "count" (text), "repeat" (true: values may repeat)
//   all but arithmetic and equations
//                     "exclusion": {"form": 0 none | 1 one value | 2 a range | 3 a list, "content"}
//   range             "min", "max", "precision", "zeroFill": {"use", "front", "behind"}
//   chars             "from", "to"
//   list              "items": the usable items, in order
//   password          "length", "classes": some of "lower", "upper", "digits", "signs", in that order
//   multi             "dimensions": [{"type", "detail", "repeat"}], "format": {"prefix", "separator",
//                     "suffix"} as written into results
//   combo             "groups": [{"type", "detail", "repeat"}]
//   arithmetic        "type", "layout", "rows": [{"name", "min", "max", "precision"}]
//   equations         "unknowns": [{"name", "min", "max", "precision"}],
//                     "coefficients": [{"min", "max", "precision"}]
namespace CanonicalRequest {

// The object of a request; an error for requests no draw can be made again from (the file, picture
// and sound modes, which start no generation job).
Checked<QJsonObject> fromRequest(const GenerationRequest& request);

// The request an object describes; an error naming the first member that is missing or wrong. Only
// objects in canonical form are taken: fromRequest() of the result gives the same object back.
Checked<GenerationRequest> toRequest(const QJsonObject& object);

// The object's canonical text (CanonicalJson).
QByteArray text(const QJsonObject& object);

}  // namespace CanonicalRequest
