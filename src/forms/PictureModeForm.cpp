// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PictureModeForm.h"

#include <QCoreApplication>
#include <limits>

#include "common/WholeNumber.h"
#include "forms/FileListForm.h"

namespace PictureModeForm {

namespace {
// Far beyond any timer, and below WholeNumber's limit.
constexpr std::uint64_t kReadLimit = 100'000'000'000'000'000ULL;
// Interval ceiling in milliseconds, the largest value an int can hold.
constexpr std::uint64_t kMaxTimerMs = std::numeric_limits<int>::max();

std::uint64_t factor(const Inputs& in) {
    // Seconds are converted at 1000 ms each; milliseconds pass unchanged.
    return in.seconds ? 1000 : 1;
}
}  // namespace

ModeCheck check(const Inputs& in) {
    const ModeCheck list = FileListForm::checkList(in.rows);
    // The interval is checked only when the list passed and alternation is on; otherwise the
    // list's result stands.
    if (!list.ok() || !in.alternate)
        return list;
    if (in.interval.isEmpty())
        return {QCoreApplication::translate("PictureModeForm", "交替间隔不能为空！"), false};
    const WholeNumberRead whole = readWholeNumber(in.interval, kReadLimit);
    if (whole.fault == WholeNumberRead::Fault::NotDigits)
        return {QCoreApplication::translate("PictureModeForm", "交替间隔不是有效的数字！"), false};
    // A zero interval would decode pictures without a pause and keep the window busy.
    if (whole.fault == WholeNumberRead::Fault::None && whole.value == 0)
        return {QCoreApplication::translate("PictureModeForm", "交替间隔不能为0！"), false};
    // The ceiling is divided by the unit: in seconds 2147483647 / 1000 gives 2147483, so 2147484 s
    // is refused because its milliseconds would not fit an int.
    if (whole.fault == WholeNumberRead::Fault::TooLarge || whole.value > kMaxTimerMs / factor(in))
        return {in.seconds
                    ? QCoreApplication::translate("PictureModeForm", "交替间隔不能大于2147483秒！")
                    : QCoreApplication::translate("PictureModeForm", "交替间隔不能大于2147483647毫秒！"),
                false};
    return {};
}

int intervalMs(const Inputs& in) {
    // Reading against the already-divided ceiling keeps value × factor within an int; any fault
    // gives 0.
    const WholeNumberRead whole = readWholeNumber(in.interval, kMaxTimerMs / factor(in));
    return whole.fault == WholeNumberRead::Fault::None ? int(whole.value * factor(in)) : 0;
}

}  // namespace PictureModeForm
