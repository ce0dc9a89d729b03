// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>

#include "BasicGenerators.h"
#include "Branches.h"
#include "Exclusion.h"
#include "InputMessages.h"
#include "ListItems.h"
#include "engine/Count.h"

BranchResult runListBranch(const GenerationRequest& request, const DrawContext& context) {
    const QStringList items = request.useRows ? ListItems::fromRows(request.rowsItem)
                                              : ListItems::fromSingleRow(request.randomItem);
    const int usable = ListItems::usableCount(items);
    if (usable == 0)
        return BranchResult::alert(InputMessages::listEmpty());
    const Checked<std::uint64_t> count = readCount(request.count);
    if (!count.error.isEmpty())
        return BranchResult::alert(count.error);
    const Checked<Exclusion> exclusion = Exclusion::fromEntry(request.advanced);
    if (!exclusion.error.isEmpty())
        return BranchResult::alert(exclusion.error);
    ListGenerator generator(items, usable);
    if (exclusion.value.isActive()) {
        if (std::optional<BranchResult> refused = refusalByCount(request, count.value, AdvancedContext::List))
            return *refused;
    }
    const DrawOutcome outcome =
        runDrawingLoop(generator, context, count.value, request.allowRepeat, exclusion.value);
    return resultFromDrawing(outcome, AdvancedContext::List);
}
