// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A grid whose detail cells the dialog writes: the multi-dimension window's maininfo or the combination
// window's iteminfo.
class PartDetailTarget {
public:
    virtual ~PartDetailTarget() = default;
    // Whether the window is the one showing; the dialog writes into the first showing target.
    virtual bool detailTargetShowing() const = 0;
    // "维" or "组": the word of the group captions ("当前维", "当前组").
    virtual QString detailUnit() const = 0;
    // Writes a detail text into the detail cell of the grid's current row.
    virtual void writeDetail(const QString& detail) = 0;
};
