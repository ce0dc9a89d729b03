// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "common/Checked.h"
#include "engine/GenerationRequest.h"

// What the command line asks for.
struct CliOptions {
    bool help = false;
    bool version = false;  // --version: the tool's name and version, nothing else
    GenerationRequest request;
    std::optional<int> timeoutMs;
    std::optional<QByteArray> seed;
    bool feasibility = false;  // print what the request allows instead of drawing
    QString linesFile;         // list mode: read the items from this file, one per line
    QString certificate;       // write a draw certificate there (a fresh seed of its own)
    // Exercise modes: print the answer line after the values; write a worksheet PDF.
    bool answers = false;
    QString worksheetFile;
    int worksheetColumns = 3;
    QString worksheetTitle;
};

// The options, or a one-line usage error when the arguments cannot be used.
using CliParse = Checked<CliOptions>;

CliParse parseCliArguments(const QStringList& arguments);  // without the program name
QString cliUsage();
// The usage of one mode or command alone; nothing for a name that is neither.
std::optional<QString> commandUsage(const QString& name);
// The usage the arguments (without the program name) ask for: `NAME --help` or `NAME -h` (for record also
// after its operation: `record sort --help`), or `help NAME`; nothing when they ask for none or NAME is no
// mode or command (that is then refused as usual).
std::optional<QString> commandHelp(const QStringList& arguments);
QString cliVersion();  // "zorvane-cli V1.7" and a newline
