// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FileModeForm.h"

#include <QCoreApplication>

#include "common/WholeNumber.h"
#include "forms/FileListForm.h"

namespace FileModeForm {

namespace {
// Far beyond any list, and below WholeNumber's limit.
constexpr std::uint64_t kReadLimit = 100'000'000'000'000'000ULL;
}  // namespace

ModeCheck check(const Inputs& in) {
    const ModeCheck list = FileListForm::checkList(in.rows);
    if (!list.ok())
        return list;
    const bool setToOne = in.count.isEmpty();
    // The key filter lets only digits in; a pasted text may still hold anything.
    const WholeNumberRead whole = readWholeNumber(ModeForm::countAfterRule(in.count), kReadLimit);
    if (whole.fault == WholeNumberRead::Fault::NotDigits)
        return {QCoreApplication::translate("FileModeForm", "打开文件的个数不是有效的数字！"), setToOne};
    // Asking for no file at all would open nothing and say nothing.
    if (whole.fault == WholeNumberRead::Fault::None && whole.value == 0)
        return {QCoreApplication::translate("FileModeForm", "打开文件的个数不能为0！"), setToOne};
    if (whole.fault == WholeNumberRead::Fault::TooLarge || whole.value > std::uint64_t(in.rows))
        return {QCoreApplication::translate("FileModeForm", "打开文件的个数不可大于文件列表中的文件总数！"),
                setToOne};
    return {QString(), setToOne};
}

int count(const Inputs& in) {
    const WholeNumberRead whole = readWholeNumber(ModeForm::countAfterRule(in.count), std::uint64_t(in.rows));
    return whole.fault == WholeNumberRead::Fault::None ? int(whole.value) : 0;
}

}  // namespace FileModeForm
