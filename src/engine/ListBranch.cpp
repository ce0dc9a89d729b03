// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>

#include "BasicGenerators.h"
#include "Branches.h"
#include "Exclusion.h"
#include "InputMessages.h"
#include "ListItems.h"
#include "engine/Count.h"

BranchResult runListBranch(const GenerationRequest& request, const DrawContext& context) {
    // Compact when rows came from a file and the multi-row page is active. The item list then
    // stays empty, and the rows object itself is counted and drawn from.
    const bool compact = request.useRows && request.rows;
    const QStringList items = compact           ? QStringList()
                              : request.useRows ? ListItems::fromRows(request.rowsItem)
                                                : ListItems::fromSingleRow(request.randomItem);
    // The usable count is taken before any draw, so an empty list is refused before the count is
    // read.
    const int usable = compact ? static_cast<int>(request.rows->size()) : ListItems::usableCount(items);
    if (usable == 0)
        return BranchResult::alert(InputMessages::listEmpty());
    // The count is checked first and the exclusion second; the first failure becomes an alert and
    // nothing is drawn.
    const Checked<std::uint64_t> count = readCount(request.count);
    if (!count.error.isEmpty())
        return BranchResult::alert(count.error);
    const Checked<Exclusion> exclusion = Exclusion::fromEntry(request.advanced);
    if (!exclusion.error.isEmpty())
        return BranchResult::alert(exclusion.error);
    std::unique_ptr<ValueGenerator> generator;
    if (compact)
        generator = std::make_unique<ListRowsGenerator>(request.rows);
    else
        generator = std::make_unique<ListGenerator>(items, usable);
    // The count is checked against the list only when an exclusion is active.
    if (exclusion.value.isActive()) {
        if (std::optional<BranchResult> refused = refusalByCount(request, count.value, AdvancedContext::List))
            return *refused;
    }
    const DrawOutcome outcome =
        runDrawingLoop(*generator, context, count.value, request.allowRepeat, exclusion.value);
    return resultFromDrawing(outcome, AdvancedContext::List);
}
