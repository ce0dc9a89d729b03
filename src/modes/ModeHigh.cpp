// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/ModeHigh.h"

#include <QCoreApplication>

namespace ModeHigh {

namespace {

bool isValidForm(int form) {
    return form >= RemoveFormKind::SingleValue && form <= RemoveFormKind::List;
}

// A digit input's value: digits only (the key filter admits nothing else), at most what an int holds.
bool readDigits(const QString& text, int& value) {
    bool ok = false;
    const int read = text.toInt(&ok);
    if (!ok || read < 0)
        return false;
    value = read;
    return true;
}

bool isZero(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c != u'0')
            return false;
    }
    return true;
}

}  // namespace

namespace {

// The three prompts as the table keeps them: with exclusion off the content is stored as it stands,
// prompt included, and a stored configuration must not depend on the interface language.
const char* promptSource(int form) {
    switch (form) {
        case RemoveFormKind::Range:
            return QT_TRANSLATE_NOOP("ModeHigh", "在这里输入要排除随机数的范围，最小值和最大值用空格隔开");
        case RemoveFormKind::List:
            return QT_TRANSLATE_NOOP("ModeHigh", "在这里输入要排除随机数的列举集合，各随机数之间用空格隔开");
        default:
            return QT_TRANSLATE_NOOP("ModeHigh", "在这里输入要排除的随机数");
    }
}

constexpr int kForms[] = {RemoveFormKind::SingleValue, RemoveFormKind::Range, RemoveFormKind::List};

}  // namespace

QString exclusionPrompt(int form) {
    return QCoreApplication::translate("ModeHigh", promptSource(form));
}

QString storedContent(const QString& shown) {
    for (const int form : kForms) {
        if (shown == exclusionPrompt(form))
            return QString::fromUtf8(promptSource(form));
    }
    return shown;
}

QString shownContent(const QString& stored) {
    for (const int form : kForms) {
        if (stored == QString::fromUtf8(promptSource(form)))
            return exclusionPrompt(form);
    }
    return stored;
}

HighForm initialForm() {
    HighForm form;
    form.prompt = exclusionPrompt(RemoveFormKind::SingleValue);
    form.content = form.prompt;
    form.contentGrey = true;
    return form;
}

HighEnabling enabling(const HighForm& form) {
    HighEnabling on;
    on.exclusion = form.removeUse;
    on.addAfter = form.removeUse && form.form == RemoveFormKind::List;
    on.zeroSwitch = form.zeroEnabled;
    on.zeroInputs = form.zeroEnabled && form.zeroUse;
    return on;
}

HighForm chooseForm(HighForm form, int chosen) {
    if (!isValidForm(chosen))
        return form;
    form.form = chosen;
    form.prompt = exclusionPrompt(chosen);
    form.content = form.prompt;
    form.contentGrey = true;
    // Only an enumerated set can grow by the values drawn.
    if (chosen != RemoveFormKind::List)
        form.addAfter = false;
    return form;
}

HighForm show(HighForm form, const AdvancedEntry& entry, int context) {
    form.zeroEnabled = context == AdvancedContext::RangeNumbers;
    // Form 0 (nothing chosen yet) leaves the radio buttons and the content as they are.
    if (isValidForm(entry.RemoveForm)) {
        if (form.form != entry.RemoveForm)
            form = chooseForm(form, entry.RemoveForm);
        if (entry.RemoveContent.isEmpty()) {
            form.content = form.prompt;
            form.contentGrey = true;
        } else {
            form.content = shownContent(entry.RemoveContent);
            form.contentGrey = false;
        }
    }
    // The add-after box is only ever checked beside form 3 (an applied configuration may have changed
    // the form under a stored add-after switch).
    form.addAfter = entry.AddAfterRandom && form.form == RemoveFormKind::List;
    form.removeUse = entry.RemoveUse;
    if (form.zeroEnabled) {
        form.zeroUse = entry.AddZeroUse;
        form.front = QString::number(entry.Front);
        form.behind = QString::number(entry.Behind);
    } else {
        form.zeroUse = false;
    }
    return form;
}

AddAfterOutcome clickAddAfter(HighForm form, bool checked) {
    if (checked && form.form != RemoveFormKind::List) {
        form.addAfter = false;
        return {form, QCoreApplication::translate("ModeHigh", "本功能仅限于在排除类型为列举范围内时使用！")};
    }
    form.addAfter = checked;
    return {form, {}};
}

HighForm enterContent(HighForm form) {
    if (form.content == form.prompt) {
        form.content.clear();
        form.contentGrey = false;
    }
    return form;
}

HighForm leaveContent(HighForm form) {
    if (form.content.isEmpty()) {
        form.content = form.prompt;
        form.contentGrey = true;
    }
    return form;
}

ConfirmOutcome confirm(HighForm form, AdvancedEntry& entry) {
    entry.RemoveUse = form.removeUse;
    if (form.removeUse) {
        if (form.form == RemoveFormKind::List && form.addAfter) {
            // The set may start empty: the drawn values fill it.
            if (form.content == form.prompt) {
                form.content.clear();
                form.contentGrey = false;
            }
        } else if (form.content.isEmpty() || form.content == form.prompt) {
            return {form, QCoreApplication::translate("ModeHigh", "排除内容不能为空！")};
        }
        if (form.content == QStringLiteral(" ") || form.content == QStringLiteral("  "))
            return {form, QCoreApplication::translate("ModeHigh", "排除内容不能为空格！")};
    }
    entry.RemoveForm = form.form;
    entry.RemoveContent = storedContent(form.content);
    entry.AddAfterRandom = form.addAfter;
    entry.AddZeroUse = form.zeroUse;

    int front = 0;
    int behind = 0;
    const bool frontRead = readDigits(form.front, front);
    const bool behindRead = readDigits(form.behind, behind);
    if (form.zeroUse) {
        if (form.front.isEmpty() || isZero(form.front))
            return {form, QCoreApplication::translate("ModeHigh", "小数点前保留位数不能为空或为0！")};
        if (form.behind.isEmpty())
            return {form, QCoreApplication::translate("ModeHigh", "小数点后保留位数不能为空！")};
        // Every value is padded to this many digits: a count beyond the 32-bit range cannot be met.
        if (!frontRead)
            return {form, QCoreApplication::translate("ModeHigh", "小数点前保留位数不能大于2147483647！")};
        if (!behindRead)
            return {form, QCoreApplication::translate("ModeHigh", "小数点后保留位数不能大于2147483647！")};
    }
    // With padding off an emptied input stores 0; the value is only used with padding on.
    entry.Front = frontRead ? front : 0;
    entry.Behind = behindRead ? behind : 0;
    return {form, {}};
}

}  // namespace ModeHigh
