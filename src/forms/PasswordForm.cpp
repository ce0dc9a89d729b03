// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PasswordForm.h"

#include "common/Tags.h"
#include "engine/PasswordGenerator.h"

namespace PasswordForm {

// A length or count failure returns at once; otherwise the classes message decides the result and
// the count's countSetToOne is carried along.
ModeCheck check(const Inputs& in) {
    const Checked<int> length = readPasswordLength(in.length);
    if (!length.ok())
        return {length.error, false};
    const ModeCheck count = ModeForm::checkCount(in.count);
    if (!count.ok())
        return count;
    return {passwordOptionsMessage(options(in)), count.countSetToOne};
}

PwdOption options(const Inputs& in) {
    PwdOption option;
    option.Lower = in.lower;
    option.Upper = in.upper;
    option.Digits = in.digits;
    option.Signs = in.signs;
    return option;
}

// The length is passed on as typed text, and the count goes through countAfterRule, the same rule
// the check used.
GenerationRequest request(const Inputs& in, const AdvancedEntry& advanced) {
    GenerationRequest request;
    request.modeTag = ModeTag::password();
    request.randomLength = in.length;
    request.passwordOptions = options(in);
    request.count = ModeForm::countAfterRule(in.count);
    request.allowRepeat = in.allowRepeat;
    request.newlineRecord = in.newlineRecord;
    request.advanced = advanced;
    return request;
}

}  // namespace PasswordForm
