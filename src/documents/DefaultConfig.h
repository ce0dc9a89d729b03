// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The default configuration of softquery.ini (`config`/`default`, "name_n") checked at start-up
// against the configuration list.
namespace DefaultConfig {

enum class Action {
    Nothing,   // no default, its number lies beyond the list, or the value names no number
    Apply,     // configuration `number` has the stored name
    ClearKey,  // the configuration at that number has another name now: the default is forgotten
};

struct Choice {
    Action action = Action::Nothing;
    int number = 0;
    friend bool operator==(const Choice&, const Choice&) = default;
};

Choice choose(const QString& stored, const QStringList& names);

}  // namespace DefaultConfig
