// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The configuration entries of the mode windows' menus: "name_n", or "未命名n_n" for an empty name.
namespace ConfigMenu {

QStringList captions(const QStringList& names);
// The caption of entry `number` (from 1) named `name`.
QString caption(const QString& name, qsizetype number);

// The configuration number an entry's caption names: the text after the first "_", less an
// accelerator suffix such as "(&A)" that a menu may add. Nothing when the caption has no "_" or the
// rest is no number from 1.
std::optional<int> numberFromCaption(const QString& caption);

}  // namespace ConfigMenu
