// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDebug>
#include <QString>
#include <QStringList>
#include <cstdlib>

// Stops the run when a property does not hold, saying which and with what values, so that a reproducer
// explains itself.
template <typename A, typename B>
void requireEqual(const char* what, const A& actual, const B& expected) {
    if (actual == expected)
        return;
    qCritical().noquote() << "fuzz check failed:" << what;
    qCritical() << "  actual:  " << actual;
    qCritical() << "  expected:" << expected;
    std::abort();
}

inline void require(const char* what, bool holds) {
    if (holds)
        return;
    qCritical().noquote() << "fuzz check failed:" << what;
    std::abort();
}
