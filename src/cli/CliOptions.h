#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "engine/GenerationRequest.h"

// What the command line asks for.
struct CliOptions {
    bool help = false;
    GenerationRequest request;
    std::optional<int> timeoutMs;
    std::optional<QByteArray> seed;
    QString linesFile;  // list mode: read the items from this file, one per line
};

struct CliParse {
    std::optional<CliOptions> options;
    QString usageError;  // one line, when the arguments cannot be used
};

CliParse parseCliArguments(const QStringList& arguments);  // without the program name
QString cliUsage();
