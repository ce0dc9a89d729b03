// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// zorvane-cli config --file PATH --list
// zorvane-cli config --file PATH (--number N | --name NAME) [--count N] [--seed S] [--timeout MS]
// Lists the configurations of a configuration document, or runs one of them through the generation job
// exactly as its window would. `arguments` follow the word "config". Returns the exit code.
int runConfigCommand(const QStringList& arguments);

// The usage lines of the config command.
QString configUsage();
