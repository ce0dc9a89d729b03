// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The name and mode of every configuration of a configuration document, read in one pass over its text
// without building the document's tree: a tree takes many times the file's size, a list of 60,000
// configurations gigabytes. Lists the configurations ConfigDocument holds (the `Config` children of the
// document element's first `Configs`), in order; the same decoding, checks and error texts as
// XmlFile::parse.
namespace ConfigList {

struct Entry {
    QString name;
    QString mode;
};

struct Listed {
    bool ok = false;
    QList<Entry> entries;
    QString error;  // why the document could not be read, as XmlFile::parse says it
};

// `bytes` are the document's file as read; they are let go once decoded.
Listed read(QByteArray bytes);

}  // namespace ConfigList
