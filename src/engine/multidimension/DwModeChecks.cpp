/*
 * Checks the inputs of the multi-dimension and combination windows and builds the job request from
 * them. check and request use one count rule, under which an empty count is taken as "1", so a
 * request built after a passed check carries the count that was checked. check stops at the first
 * failure, and every result it returns says whether the count was empty.
 */
#include "engine/multidimension/DwModeChecks.h"

#include "engine/Branches.h"
#include "common/Tags.h"

namespace DwModeChecks {

namespace {
// Example: an empty count gives "1", and "25" stays "25".
QString countAfterRule(const QString& count) {
    return count.isEmpty() ? QStringLiteral("1") : count;
}
}  // namespace

DwModeCheck check(const DwModeInputs& in) {
    // Worked out before any check, so that every return, failing or passing, reports it.
    const bool setToOne = in.count.isEmpty();
    // Zero, a count beyond 32 bits and (pasted) non-digits: the job's own count rules.
    const QString count = readCount(countAfterRule(in.count)).problem;
    if (!count.isEmpty())
        return {count, setToOne};
    for (const DwEntry& row : in.rows) {
        if (row.Type.isEmpty())
            return {QStringLiteral("请选择生成类型！"), setToOne};
        if (row.Detail.isEmpty())
            return {QStringLiteral("请输入详细参数！"), setToOne};
    }
    return {{}, setToOne};
}

DwType format(const DwModeInputs& in) {
    if (in.combination)
        return DwType::joined();
    // The combination window ignores the format choice, prefix, separator and suffix.
    return DwType::forChoice(in.formatChoice, in.prefix, in.separator, in.suffix);
}

GenerationRequest request(const DwModeInputs& in, const AdvancedEntry& advanced) {
    GenerationRequest request;
    request.modeTag = in.combination ? ModeTag::combination() : ModeTag::multiDimension();
    request.dimensions.rows = in.rows;
    request.dimensions.format = format(in);
    request.count = countAfterRule(in.count);
    request.allowRepeat = in.allowRepeat;
    request.newlineRecord = in.newlineRecord;
    request.advanced = advanced;
    return request;
}

}  // namespace DwModeChecks
