// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stop_token>

// The two tasks of the old-version converter with their files: reading the old files, converting them
// in memory and writing the results atomically. Plain values in and out; the stop token is looked at
// only between configurations or files and never while a file is being replaced, so a stop leaves no
// half-written file and config.xml is never missing.
namespace FileConvertTask {

// Receives each status text in order, with the list row it belongs to (-1: none).
using Progress = std::function<void(const QString& status, int row)>;

struct Outcome {
    enum class Status {
        Success,
        Failure,  // `message` says why; files written before the failure stay
        Stopped,  // a stop request was honoured before anything more was written
        Nothing,  // a version the task cannot convert: nothing was read or written
    };
    Status status = Status::Nothing;
    QString message;       // the failure message
    QStringList missing;   // input files that did not exist (rand task)
    QStringList notes;     // what went wrong after the upgrade itself succeeded
    bool written = false;  // config.xml was replaced, or at least one rand file written
    QString keptAs;        // where the previous config.xml was kept (config task), empty when it was not
};

struct ConfigRequest {
    QString version;  // only "V1.5" converts
    QString oldPath;  // the old config.ini
    bool deleteOld = false;
    bool deleteCurrent = false;
    QString configPath;  // the program's config.xml
    QString keptPath;    // where the previous config.xml is kept: config.~xml
};

Outcome upgradeConfig(const ConfigRequest& request, std::stop_token stop = {}, const Progress& progress = {});

struct RandFile {
    QString name;  // the output file's name
    QString path;  // the old file
};

struct RandRequest {
    QString version;  // "V1.4" or "V1.5"
    QString outputFolder;
    QList<RandFile> files;
};

// The output files of the request that would be replaced: those that exist already and those that two
// different inputs of the same name would both write.
QStringList existingOutputs(const RandRequest& request);

Outcome upgradeRand(const RandRequest& request, std::stop_token stop = {}, const Progress& progress = {});

// The message after config.xml was replaced: with `listed`, the program already shows the upgraded
// configurations in its configuration list; else it only says where they were written.
QString configUpgradedText(const ConfigRequest& request, const Outcome& outcome, bool listed);

// The end message's text for input files that did not exist.
QString missingText(const QStringList& missing);

}  // namespace FileConvertTask
