// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QStringList>
#include <optional>

#include "EntryDocument.h"
#include "forms/ConfigSnapshot.h"

// The configuration document in memory: `Configs` under the document element, one `Config` per
// configuration in list order. Configurations are numbered from 1. Changes stay in memory until the
// document is saved (ConfigFile::save). Each `Config` is held as its text with its name and mode
// (EntryDocument), so that a document of tens of thousands of configurations opens in a pass of a
// stream reader and takes about the file's size; a `Config` becomes a tree only when it is shown,
// applied or changed.
class ConfigDocument {
public:
    // A new document: version "1.0", encoding "gb2312", `XMLPackage` holding an empty `Configs`.
    ConfigDocument();
    // A parsed document. A missing `Configs` is added; a `Count` that disagrees with the entries is set
    // to the number of entries.
    explicit ConfigDocument(QDomDocument document);
    explicit ConfigDocument(EntryDocument entries);

    // The list's shape: `Config` children of `Configs`, named by `Name`, their `Mode` read with them.
    static const EntryDocument::Shape& shape();
    // Reads a document's bytes (EntryDocument::read): the outcome of XmlFile::parse, in linear time.
    static EntryDocument::Loaded read(const QByteArray& bytes);

    const EntryDocument& entries() const { return m_entries; }
    // The whole tree, made on demand and kept until the next change; a copy: changing it changes nothing
    // here.
    QDomDocument document() const;
    QDomElement configs() const;

    int count() const { return m_entries.count(0); }
    // The n-th `Config` (of document() when that was made, else a tree of its own); a null element when n
    // is outside 1 … count().
    QDomElement config(int n) const;
    QString name(int n) const;
    QString mode(int n) const;
    QStringList names() const { return m_entries.names(0); }

    // Appends a configuration named "配置" + its number and returns that number.
    int add(const ConfigSnapshot& snapshot);
    // Names carry no "_" (menus add the number after one): false, and nothing changes, otherwise.
    bool rename(int n, const QString& name);
    bool remove(int n);
    void clear();

    // The file's bytes (XmlFile::serialize of document()).
    QByteArray serialize() const { return m_entries.serialize(); }

private:
    struct Tree {
        QDomDocument document;
        QList<QList<QDomElement>> elements;
    };
    const Tree& tree() const;

    EntryDocument m_entries;
    mutable std::optional<Tree> m_tree;  // document(), while nothing changed since it was made
};
