// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/MultiPartForm.h"

#include "common/Tags.h"
#include "engine/InputMessages.h"

namespace MultiPartForm {

// The count is checked first, then each row in order. Within a row a missing Type is reported
// before a missing Detail, and only the first bad row is named. An empty row list passes.
ModeCheck checkCountAndRows(const QString& count, const PartList& rows) {
    const ModeCheck counted = ModeForm::checkCount(count);
    if (!counted.ok())
        return counted;
    for (const PartEntry& row : rows) {
        if (row.Type.isEmpty())
            return {InputMessages::rowTypeMissing(), counted.countSetToOne};
        if (row.Detail.isEmpty())
            return {InputMessages::rowDetailMissing(), counted.countSetToOne};
    }
    return counted;
}

// Only these six fields are filled. Every other part of the request, the format included, keeps
// what a default-constructed request holds.
GenerationRequest rowsRequest(const QString& tag, const QString& count, const PartList& rows,
                              bool allowRepeat, bool newlineRecord, const AdvancedEntry& advanced) {
    GenerationRequest request;
    request.modeTag = tag;
    request.dimensions.rows = rows;
    request.count = ModeForm::countAfterRule(count);
    request.allowRepeat = allowRepeat;
    request.newlineRecord = newlineRecord;
    request.advanced = advanced;
    return request;
}

ModeCheck check(const Inputs& in) {
    return checkCountAndRows(in.count, in.rows);
}

// The format is built from the chosen button together with the prefix, separator and suffix texts.
PartType format(const Inputs& in) {
    return PartType::forChoice(in.formatChoice, in.prefix, in.separator, in.suffix);
}

GenerationRequest request(const Inputs& in, const AdvancedEntry& advanced) {
    GenerationRequest request =
        rowsRequest(ModeTag::multiDimension(), in.count, in.rows, in.allowRepeat, in.newlineRecord, advanced);
    // The format is set after rowsRequest, since rowsRequest leaves it at its default.
    request.dimensions.format = format(in);
    return request;
}

}  // namespace MultiPartForm
