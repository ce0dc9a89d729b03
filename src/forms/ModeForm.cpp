// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ModeForm.h"

#include "engine/Count.h"

using namespace Qt::Literals::StringLiterals;

namespace ModeForm {

// Only an empty text becomes "1"; anything else, "0" included, passes on for readCount to judge.
QString countAfterRule(const QString& count) {
    return count.isEmpty() ? u"1"_s : count;
}

ModeCheck checkCount(const QString& count) {
    // countSetToOne reports only that the text was empty, whether readCount found an error or not.
    return {readCount(countAfterRule(count)).error, count.isEmpty()};
}

}  // namespace ModeForm
