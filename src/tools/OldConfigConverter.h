// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <stop_token>

#include "OldConfiguration.h"

// Turns an old V1.5 config.ini into a new configuration document, all in memory. Plain values in and
// out and a stop token checked between configurations, so that it runs on any thread.
namespace OldConfigConverter {

// Receives each progress text in order.
using Progress = std::function<void(const QString& text)>;

// One configuration from its section's name, mode and query (parts separated by "%", each wrapped in
// one enclosing character at either end).
OldConfiguration fromQuery(const QString& name, const QString& mode, const QString& query);

// The configurations of the INI text: `main`/`configcount` of them, from the sections "1" … N. After
// each one `progress` gets "正在转换数据，已完成p%……". Nullopt when stopped.
std::optional<QList<OldConfiguration>> read(const QString& iniText, std::stop_token stop = {},
                                            const Progress& progress = {});

// The new document of the configurations (XMLPackage/Configs/Config …). After each one `progress` gets
// "正在获取数据，已完成p%……". Nullopt when stopped.
std::optional<QDomDocument> build(const QList<OldConfiguration>& configs, std::stop_token stop = {},
                                  const Progress& progress = {});

struct Outcome {
    enum class Status { Converted, Empty, Stopped };
    Status status = Status::Empty;
    QByteArray document;  // the new document's bytes, as config.xml is written; only when Converted
    qsizetype count = 0;
};

// The whole conversion from the old file's bytes (UTF-8 or GBK) to the new document's bytes. A file
// with no configuration (configcount 0 or missing) gives Empty.
Outcome convert(const QByteArray& iniBytes, std::stop_token stop = {}, const Progress& progress = {});

}  // namespace OldConfigConverter
