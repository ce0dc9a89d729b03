// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the two upgrade windows check before the converter starts, in their order: the input alert's
// text, or empty when the upgrade may start.
namespace UpgradeChecks {

QString configAlert(const QString& version, const QString& path, bool pathExists);
QString randAlert(bool listEmpty, const QString& outputFolder);

// The question asked before existing output files are replaced.
QString replaceQuestion(qsizetype existing);

}  // namespace UpgradeChecks
