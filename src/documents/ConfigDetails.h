// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDomElement>
#include <QStringList>

// The configuration center's details text of one configuration, line by line, read from the `Config`
// element as it stands (missing attributes read as empty texts).
namespace ConfigDetails {

// `number` is the configuration's position in the list, from 1.
QStringList lines(const QDomElement& config, int number);

}  // namespace ConfigDetails
