/*
 * Holds the list window's logic apart from its widgets: its prompts, the check before a job, the
 * request, the set import, and the popup's click and placement. check() looks at the set first,
 * then the count. It returns the message together with the count it settled on, because an empty
 * count, or one still showing its prompt, is replaced with "1". request() copies the inputs' count
 * as given, not the one check() settled on.
 */
#include "LjModeChecks.h"

#include "engine/Branches.h"
#include "engine/InputMessages.h"

namespace LjMode {

QString itemPrompt() {
    return QStringLiteral("在这里输入随机数集合，各个随机数之间用空格隔开");
}

QString countPrompt() {
    return QStringLiteral("请输入随机数数量");
}

QString multiRowMark() {
    return QStringLiteral("多行");
}

CheckOutcome check(const Inputs& inputs) {
    CheckOutcome outcome;
    outcome.count = inputs.count;
    // In multi-row form, any text counts as a set. In single-row form, the prompt text also means
    // empty.
    const bool setEmpty = inputs.useRows ? inputs.rowsItem.isEmpty()
                                         : inputs.randomItem.isEmpty() || inputs.randomItem == itemPrompt();
    if (setEmpty) {
        outcome.message = InputMessages::listEmpty();
        return outcome;
    }
    // A count still showing its prompt is treated like an empty one.
    if (outcome.count.isEmpty() || outcome.count == countPrompt())
        outcome.count = QStringLiteral("1");
    // Zero, a count beyond 32 bits and (pasted) non-digits: the job's own count rules.
    outcome.message = readCount(outcome.count).problem;
    return outcome;
}

GenerationRequest request(const Inputs& inputs) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("ljmode");
    request.useRows = inputs.useRows;
    request.randomItem = inputs.randomItem;
    request.rowsItem = inputs.rowsItem;
    request.count = inputs.count;
    request.allowRepeat = inputs.allowRepeat;
    request.newlineRecord = inputs.newlineRecord;
    return request;
}

QString toCrLf(const QString& text) {
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    unified.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return unified;
}

QString toMemoText(const QString& text) {
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    return unified;
}

ImportOutcome importText(bool useRows, const QString& fileText) {
    ImportOutcome outcome;
    // An empty file has no line to take: the set stays as it was.
    if (fileText.isEmpty())
        return outcome;
    outcome.changes = true;
    if (useRows) {
        outcome.rowsItem = toCrLf(fileText);
    } else {
        const QString unified = toMemoText(fileText);
        // Unlike ListWindowLogic::importText, no length limit applies to the first line here. With
        // no break, left(-1) takes the whole text.
        outcome.randomItem = unified.left(unified.indexOf(u'\n'));
    }
    return outcome;
}

ClickOutcome click(bool odd, bool useRows) {
    if (!odd)
        return {true, useRows ? PopupStep::Show : PopupStep::None};
    return {false, PopupStep::Hide};
}

QRect popupGeometry(const QRect& inputOnScreen, int popupHeight) {
    // Adding 1 to bottom(), the input's last row, places the popup just below it.
    return {inputOnScreen.left(), inputOnScreen.bottom() + 1, inputOnScreen.width(), popupHeight};
}

}  // namespace LjMode
