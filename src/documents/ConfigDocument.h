// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include "forms/ConfigSnapshot.h"

// The configuration document in memory: `Configs` under the document element, one `Config` per
// configuration in list order. Configurations are numbered from 1. Changes stay in memory until the
// document is saved (ConfigFile::save). The `Config` elements are indexed in list order, kept in step
// with every change made through this class, so a count or a lookup by number costs no walk of the
// list: filling a list of every configuration is linear in their number.
class ConfigDocument {
public:
    // A new document: version "1.0", encoding "gb2312", `XMLPackage` holding an empty `Configs`.
    ConfigDocument();
    // A parsed document. A missing `Configs` is added; a `Count` that disagrees with the entries is set
    // to the number of entries.
    explicit ConfigDocument(QDomDocument document);

    const QDomDocument& document() const { return m_document; }
    QDomElement configs() const;

    int count() const { return int(m_entries.size()); }
    // The n-th `Config`; a null element when n is outside 1 … count().
    QDomElement config(int n) const;
    QString name(int n) const;
    QString mode(int n) const;
    QStringList names() const;

    // Appends a configuration named "配置" + its number and returns that number.
    int add(const ConfigSnapshot& snapshot);
    // Names carry no "_" (menus add the number after one): false, and nothing changes, otherwise.
    bool rename(int n, const QString& name);
    bool remove(int n);
    void clear();

private:
    void setCount();

    QDomDocument m_document;
    QDomElement m_configs;
    QList<QDomElement> m_entries;  // the `Config` children of m_configs, in document order
};
