// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// zorvane-cli upgrade-config --file OLD.ini [--version V1.5]
//   writes the configuration document converted from an old config.ini to stdout.
// zorvane-cli upgrade-rand --version V1.4|V1.5 --out DIR [--force] FILE...
//   converts each old record file into DIR under its own name, one line per file.
// `arguments` follow the command word. Each returns the exit code.
int runUpgradeConfig(const QStringList& arguments);
int runUpgradeRand(const QStringList& arguments);

QString upgradeUsage();
