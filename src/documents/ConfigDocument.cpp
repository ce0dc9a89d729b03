// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigDocument.h"

#include "ConfigMapping.h"
#include "platform/XmlFile.h"

namespace {
const QString kConfigs = QStringLiteral("Configs");
const QString kConfig = QStringLiteral("Config");
}  // namespace

ConfigDocument::ConfigDocument() : ConfigDocument(XmlFile::create(QStringLiteral("XMLPackage"))) {}

ConfigDocument::ConfigDocument(QDomDocument document) : m_document(std::move(document)) {
    QDomElement root = m_document.documentElement();
    if (root.isNull()) {
        m_document = XmlFile::create(QStringLiteral("XMLPackage"));
        root = m_document.documentElement();
    }
    m_configs = root.firstChildElement(kConfigs);
    if (m_configs.isNull())
        m_configs = root.appendChild(m_document.createElement(kConfigs)).toElement();
    for (QDomElement e = m_configs.firstChildElement(kConfig); !e.isNull(); e = e.nextSiblingElement(kConfig))
        m_entries.append(e);
    setCount();
}

QDomElement ConfigDocument::configs() const {
    return m_configs;
}

QDomElement ConfigDocument::config(int n) const {
    return n >= 1 && n <= m_entries.size() ? m_entries.at(n - 1) : QDomElement();
}

QString ConfigDocument::name(int n) const {
    return config(n).attribute(QStringLiteral("Name"));
}

QString ConfigDocument::mode(int n) const {
    return config(n).attribute(QStringLiteral("Mode"));
}

QStringList ConfigDocument::names() const {
    QStringList list;
    list.reserve(m_entries.size());
    const QString name = QStringLiteral("Name");
    for (const QDomElement& e : m_entries)
        list.append(e.attribute(name));
    return list;
}

int ConfigDocument::add(const ConfigSnapshot& snapshot) {
    const int n = count() + 1;
    m_entries.append(m_configs
                         .appendChild(ConfigMapping::toElement(
                             m_document, QStringLiteral("配置") + QString::number(n), snapshot))
                         .toElement());
    setCount();
    return n;
}

bool ConfigDocument::rename(int n, const QString& name) {
    QDomElement e = config(n);
    if (e.isNull() || name.contains(u'_'))
        return false;
    e.setAttribute(QStringLiteral("Name"), name);
    return true;
}

bool ConfigDocument::remove(int n) {
    QDomElement e = config(n);
    if (e.isNull())
        return false;
    m_configs.removeChild(e);
    m_entries.removeAt(n - 1);
    setCount();
    return true;
}

void ConfigDocument::clear() {
    while (!m_configs.firstChild().isNull())
        m_configs.removeChild(m_configs.firstChild());
    m_entries.clear();
    setCount();
}

void ConfigDocument::setCount() {
    m_configs.setAttribute(QStringLiteral("Count"), QString::number(count()));
}
