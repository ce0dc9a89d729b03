// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/AdvancedParams.h"

// What the advanced parameters dialog shows, as plain values: the dialog copies its controls into this,
// lets the functions below decide, and shows the outcome.
struct HighForm {
    bool removeUse = false;                  // "排除随机数"
    int form = RemoveFormKind::SingleValue;  // the chosen radio button, 1 … 3
    QString prompt;                          // the current exclusion prompt
    QString content;                         // xremoveinfo
    bool contentGrey = true;                 // xremoveinfo shows its prompt colour
    bool addAfter = false;                   // "每次生成随机数后自动排除已生成的随机数"
    bool zeroEnabled = false;                // zero padding available (context 1 only)
    bool zeroUse = false;                    // "随机数补零"
    QString front = QStringLiteral("0");
    QString behind = QStringLiteral("0");

    friend bool operator==(const HighForm&, const HighForm&) = default;
};

// Which controls are enabled; these rules hold at all times.
struct HighEnabling {
    bool exclusion = false;  // the form label, the three radio buttons, the content label and input
    bool addAfter = false;
    bool zeroSwitch = false;  // "随机数补零" and its group
    bool zeroInputs = false;  // the two digit inputs and their labels

    friend bool operator==(const HighEnabling&, const HighEnabling&) = default;
};

namespace ModeHigh {

QString exclusionPrompt(int form);
// The content input's text as the table keeps it: a prompt of the interface language becomes the
// Chinese original; any other text is kept. shownContent() is the way back.
QString storedContent(const QString& shown);
QString shownContent(const QString& stored);

// The form at creation: form 1 chosen, its prompt in grey, "0" in both digit inputs.
HighForm initialForm();

HighEnabling enabling(const HighForm& form);

// The show steps for `context`, from its table entry.
HighForm show(HighForm form, const AdvancedEntry& entry, int context);

// A click on radio button `chosen` (1 … 3).
HighForm chooseForm(HighForm form, int chosen);

// The add-after box clicked to `checked`: with form 1 or 2 it is unchecked again and the alert returned.
struct AddAfterOutcome {
    HighForm form;
    QString alert;
};
AddAfterOutcome clickAddAfter(HighForm form, bool checked);

// The content input's prompt rule with the current prompt: gaining and losing the focus.
HighForm enterContent(HighForm form);
HighForm leaveContent(HighForm form);

// "确定": stores into `entry` step by step. On a failed check the message is returned and what the
// steps before it stored stays in `entry`; `form` is what the dialog shows afterwards either way.
struct ConfirmOutcome {
    HighForm form;
    QString message;  // empty: everything stored, the dialog hides
};
ConfirmOutcome confirm(HighForm form, AdvancedEntry& entry);

}  // namespace ModeHigh
