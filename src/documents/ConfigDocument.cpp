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
    if (root.firstChildElement(kConfigs).isNull())
        root.appendChild(m_document.createElement(kConfigs));
    setCount();
}

QDomElement ConfigDocument::configs() const {
    return m_document.documentElement().firstChildElement(kConfigs);
}

int ConfigDocument::count() const {
    int n = 0;
    for (QDomElement e = configs().firstChildElement(kConfig); !e.isNull(); e = e.nextSiblingElement(kConfig))
        ++n;
    return n;
}

QDomElement ConfigDocument::config(int n) const {
    if (n < 1)
        return {};
    QDomElement e = configs().firstChildElement(kConfig);
    for (int i = 1; i < n && !e.isNull(); ++i)
        e = e.nextSiblingElement(kConfig);
    return e;
}

QString ConfigDocument::name(int n) const {
    return config(n).attribute(QStringLiteral("Name"));
}

QString ConfigDocument::mode(int n) const {
    return config(n).attribute(QStringLiteral("Mode"));
}

QStringList ConfigDocument::names() const {
    QStringList list;
    for (QDomElement e = configs().firstChildElement(kConfig); !e.isNull(); e = e.nextSiblingElement(kConfig))
        list.append(e.attribute(QStringLiteral("Name")));
    return list;
}

int ConfigDocument::add(const ConfigSnapshot& snapshot) {
    const int n = count() + 1;
    configs().appendChild(
        ConfigMapping::toElement(m_document, QStringLiteral("配置") + QString::number(n), snapshot));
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
    configs().removeChild(e);
    setCount();
    return true;
}

void ConfigDocument::clear() {
    QDomElement list = configs();
    while (!list.firstChild().isNull())
        list.removeChild(list.firstChild());
    setCount();
}

void ConfigDocument::setCount() {
    configs().setAttribute(QStringLiteral("Count"), QString::number(count()));
}
