#include "ReadModeChecks.h"

#include <limits>

#include "common/WholeNumber.h"

namespace ReadModeChecks {

namespace {
// Far beyond any list or timer, and below WholeNumber's limit.
constexpr std::uint64_t kReadLimit = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kMaxTimerMs = std::numeric_limits<int>::max();
}  // namespace

QString listEmptyMessage() {
    return QStringLiteral("文件列表不能为空！");
}

FwModeCheck checkFileMode(bool listEmpty, const QString& count, int rows) {
    if (listEmpty)
        return {listEmptyMessage(), false};
    const bool setToOne = count.isEmpty();
    // The key filter lets only digits in; a pasted text may still hold anything.
    const WholeNumberRead whole = readWholeNumber(FwModeChecks::countAfterRule(count), kReadLimit);
    if (whole.fault == WholeNumberRead::Fault::NotDigits)
        return {QStringLiteral("打开文件的个数不是有效的数字！"), setToOne};
    // Asking for no file at all would open nothing and say nothing.
    if (whole.fault == WholeNumberRead::Fault::None && whole.value == 0)
        return {QStringLiteral("打开文件的个数不能为0！"), setToOne};
    if (whole.fault == WholeNumberRead::Fault::TooLarge || whole.value > std::uint64_t(rows))
        return {QStringLiteral("打开文件的个数不可大于文件列表中的文件总数！"), setToOne};
    return {QString(), setToOne};
}

int fileCount(const QString& count) {
    const WholeNumberRead whole = readWholeNumber(FwModeChecks::countAfterRule(count), kMaxTimerMs);
    return whole.fault == WholeNumberRead::Fault::None ? int(whole.value) : 0;
}

ImageCheck checkImageMode(bool listEmpty, bool alternate, const QString& interval, bool seconds) {
    if (listEmpty)
        return {listEmptyMessage(), 0};
    if (!alternate)
        return {};
    if (interval.isEmpty())
        return {QStringLiteral("交替间隔不能为空！"), 0};
    const WholeNumberRead whole = readWholeNumber(interval, kReadLimit);
    if (whole.fault == WholeNumberRead::Fault::NotDigits)
        return {QStringLiteral("交替间隔不是有效的数字！"), 0};
    // A zero interval would decode pictures without a pause and keep the window busy.
    if (whole.fault == WholeNumberRead::Fault::None && whole.value == 0)
        return {QStringLiteral("交替间隔不能为0！"), 0};
    const std::uint64_t factor = seconds ? 1000 : 1;
    if (whole.fault == WholeNumberRead::Fault::TooLarge || whole.value > kMaxTimerMs / factor)
        return {seconds ? QStringLiteral("交替间隔不能大于2147483秒！")
                        : QStringLiteral("交替间隔不能大于2147483647毫秒！"),
                0};
    return {QString(), int(whole.value * factor)};
}

QString checkAudioMode(bool listEmpty) {
    return listEmpty ? listEmptyMessage() : QString();
}

}  // namespace ReadModeChecks
