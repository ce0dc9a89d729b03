// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefaultConfig.h"

namespace DefaultConfig {

Choice choose(const QString& stored, const QStringList& names) {
    if (stored.isEmpty())
        return {};
    const qsizetype cut = stored.indexOf(u'_');
    if (cut < 0)
        return {};
    bool ok = false;
    const QString numberText = stored.mid(cut + 1);
    const int n = numberText.toInt(&ok);
    // A number part that is no number is left as it is: it may have been typed by hand.
    if (!ok || n < 1 || numberText.startsWith(u'+'))
        return {};
    if (n > names.size())
        return {};
    if (names.at(n - 1) == stored.left(cut))
        return {Action::Apply, n};
    return {Action::ClearKey, n};
}

}  // namespace DefaultConfig
