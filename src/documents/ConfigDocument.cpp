// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigDocument.h"

#include "ConfigMapping.h"

// Built once on first call and shared by every document and by ConfigFile::kind; the one list it
// describes is list 0 in every call to m_entries below.
const EntryDocument::Shape& ConfigDocument::shape() {
    static const EntryDocument::Shape configs{
        QStringLiteral("XMLPackage"),
        {{QStringLiteral("Configs"), QStringLiteral("Config"), QStringLiteral("Name"), QStringLiteral("Mode"),
          QStringLiteral("Count"), QStringLiteral("配置")}}};
    return configs;
}

EntryDocument::Loaded ConfigDocument::read(const QByteArray& bytes) {
    return EntryDocument::read(shape(), bytes);
}

ConfigDocument::ConfigDocument() : m_entries(shape()) {}

ConfigDocument::ConfigDocument(QDomDocument document) : m_entries(shape(), std::move(document)) {}

ConfigDocument::ConfigDocument(EntryDocument entries) : m_entries(std::move(entries)) {}

// Built lazily; EntryDocument::tree also fills made.elements with each list's elements in order,
// so config() can pick one directly until the next change resets m_tree.
const ConfigDocument::Tree& ConfigDocument::tree() const {
    if (!m_tree) {
        Tree made;
        made.document = m_entries.tree(&made.elements);
        m_tree = std::move(made);
    }
    return *m_tree;
}

QDomDocument ConfigDocument::document() const {
    return tree().document;
}

QDomElement ConfigDocument::configs() const {
    // Goes through tree(), so the first call makes the whole document's tree.
    return tree().document.documentElement().firstChildElement(shape().lists.at(0).parent);
}

// With the tree made, the element is taken from it and so belongs to document(); otherwise
// EntryDocument makes that one entry alone, without a tree of the whole list. For n = 3 the tree
// path gives elements[0][2].
QDomElement ConfigDocument::config(int n) const {
    if (n < 1 || n > count())
        return {};
    if (m_tree)
        return m_tree->elements.at(0).at(n - 1);
    return m_entries.element(0, n);
}

QString ConfigDocument::name(int n) const {
    // Read from the entry's stored name and mode, so no tree is made.
    return n >= 1 && n <= count() ? m_entries.entry(0, n).name : QString();
}

QString ConfigDocument::mode(int n) const {
    return n >= 1 && n <= count() ? m_entries.entry(0, n).key : QString();
}

int ConfigDocument::add(const ConfigSnapshot& snapshot) {
    // Every change drops the cached tree first, since it would no longer match the entries.
    m_tree.reset();
    QDomDocument factory = m_entries.factory();
    // The number comes from count() before the append: with 4 configurations the new one is named
    // "配置5".
    return m_entries.append(0, ConfigMapping::toElement(
                                   factory, QStringLiteral("配置") + QString::number(count() + 1), snapshot));
}

bool ConfigDocument::rename(int n, const QString& name) {
    if (n < 1 || n > count() || name.contains(u'_'))
        return false;
    m_tree.reset();
    // The changed element is written back through replace, so the entry's text carries the new
    // name.
    QDomElement e = m_entries.element(0, n);
    e.setAttribute(QStringLiteral("Name"), name);
    m_entries.replace(0, n, e);
    return true;
}

bool ConfigDocument::remove(int n) {
    if (n < 1 || n > count())
        return false;
    m_tree.reset();
    m_entries.remove(0, n);
    return true;
}

void ConfigDocument::clear() {
    m_tree.reset();
    m_entries.clear(0);
}
