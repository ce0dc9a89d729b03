// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The minimum and maximum typed into each position of a grid whose rows change with a choice (the
// arithmetic form, the number of equation terms). A row keeps its limits by position: a row that a
// smaller grid drops shows its old limits again when a larger grid brings it back.
class RowLimitMemory {
public:
    struct Limits {
        QString minimum;
        QString maximum;
        friend bool operator==(const Limits&, const Limits&) = default;
    };

    // Stores the limits now shown at `position` (0-based).
    void remember(int position, const QString& minimum, const QString& maximum);
    // What was last stored there; empty texts for a position never shown.
    Limits at(int position) const;

private:
    QList<Limits> m_limits;
};
