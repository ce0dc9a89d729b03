// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ListForm.h"

#include <QCoreApplication>

#include "common/Tags.h"
#include "engine/InputMessages.h"

using namespace Qt::Literals::StringLiterals;

namespace ListForm {

// The prompt text is compared against the inputs in check, typedCount and configurationRequest. A
// field still showing it counts as empty.
QString itemPrompt() {
    return QCoreApplication::translate("ListForm", "在这里输入随机数集合，各个随机数之间用空格隔开");
}

QString countPrompt() {
    return QCoreApplication::translate("ListForm", "请输入随机数数量");
}

namespace {

// The count as typed; its prompt counts as empty.
QString typedCount(const Inputs& inputs) {
    return inputs.count == countPrompt() ? QString() : inputs.count;
}

}  // namespace

// Only the set in use is checked: with rows, rowsItem must hold text; otherwise randomItem must be
// neither empty nor its prompt. An empty set fails before the count rule, so countSetToOne is
// false.
ModeCheck check(const Inputs& inputs) {
    const bool setEmpty = inputs.useRows ? inputs.rowsItem.isEmpty()
                                         : inputs.randomItem.isEmpty() || inputs.randomItem == itemPrompt();
    if (setEmpty)
        return {InputMessages::listEmpty(), false};
    // Zero, a count beyond 32 bits and (pasted) non-digits: the job's own count rules.
    return ModeForm::checkCount(typedCount(inputs));
}

GenerationRequest request(const Inputs& inputs, const AdvancedEntry& advanced) {
    GenerationRequest request;
    request.modeTag = ModeTag::list();
    request.useRows = inputs.useRows;
    request.randomItem = inputs.randomItem;
    request.rowsItem = inputs.rowsItem;
    // The prompt is read as empty first, so a count still showing its prompt becomes "1".
    request.count = ModeForm::countAfterRule(typedCount(inputs));
    request.allowRepeat = inputs.allowRepeat;
    request.newlineRecord = inputs.newlineRecord;
    request.advanced = advanced;
    return request;
}

// Only the set in use survives. The single-row text is cleared when rows are used or when it is
// still the prompt, and the rows text is cleared when rows are not used.
GenerationRequest configurationRequest(GenerationRequest request) {
    if (request.randomItem == itemPrompt() || request.useRows)
        request.randomItem.clear();
    if (!request.useRows)
        request.rowsItem.clear();
    return request;
}

}  // namespace ListForm
