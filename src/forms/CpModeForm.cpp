// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/CpModeForm.h"

#include "common/Tags.h"
#include "forms/DwModeForm.h"

namespace CpModeForm {

// The combination window adds no check of its own: it runs DwModeForm's count-and-rows checks and
// returns their result.
ModeCheck check(const Inputs& in) {
    return DwModeForm::checkCountAndRows(in.count, in.rows);
}

GenerationRequest request(const Inputs& in, const AdvancedEntry& advanced) {
    GenerationRequest request = DwModeForm::rowsRequest(ModeTag::combination(), in.count, in.rows,
                                                        in.allowRepeat, in.newlineRecord, advanced);
    // The format is set to DwType::joined() here, whatever the inputs hold.
    request.dimensions.format = DwType::joined();
    return request;
}

}  // namespace CpModeForm
