// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/CombinationForm.h"

#include "common/Tags.h"
#include "forms/MultiPartForm.h"

namespace CombinationForm {

// The same count and row checks as the multi-dimension window.
ModeCheck check(const Inputs& in) {
    return MultiPartForm::checkCountAndRows(in.count, in.rows);
}

GenerationRequest request(const Inputs& in, const AdvancedEntry& advanced) {
    GenerationRequest request = MultiPartForm::rowsRequest(ModeTag::combination(), in.count, in.rows,
                                                           in.allowRepeat, in.newlineRecord, advanced);
    // Replaces the format that rowsRequest set: XType 3 with empty prefix, separator and suffix,
    // so the values are joined with nothing between them.
    request.dimensions.format = PartType::joined();
    return request;
}

}  // namespace CombinationForm
