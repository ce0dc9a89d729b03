// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

// Messages of the input checks that both the mode windows and the job show.
namespace InputMessages {
QString smallestCharEmpty();
QString biggestCharEmpty();
// Two lines, joined by a lone CR: the rule, then both characters with their codes.
QString characterOrder(QChar smallest, QChar biggest);
QString listEmpty();
// The count of a request (engine/Count.h).
QString countNotWhole();
QString countTooLarge();
QString countZero();
}  // namespace InputMessages
