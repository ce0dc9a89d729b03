// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleDocument.h"

#include "StyleText.h"
#include "platform/XmlFile.h"

namespace {
const QString kStyle = QStringLiteral("style");
constexpr StyleFrame kFrames[] = {StyleFrame::Generation, StyleFrame::Record};

void writeLook(QDomElement& e, const StyleEntry& look) {
    e.setAttribute(QStringLiteral("charset"), look.charset);
    e.setAttribute(QStringLiteral("fontname"), look.fontname);
    e.setAttribute(QStringLiteral("fontcolor"), look.fontcolor);
    e.setAttribute(QStringLiteral("fontsize"), look.fontsize);
    e.setAttribute(QStringLiteral("fontstyle"), look.fontstyle);
    e.setAttribute(QStringLiteral("bgcolor"), look.bgcolor);
}
}  // namespace

StyleDocument::StyleDocument() : StyleDocument(XmlFile::create(QStringLiteral("Styles"))) {}

StyleDocument::StyleDocument(QDomDocument document) : m_document(std::move(document)) {
    QDomElement root = m_document.documentElement();
    if (root.isNull()) {
        m_document = XmlFile::create(QStringLiteral("Styles"));
        root = m_document.documentElement();
    }
    for (const StyleFrame f : kFrames) {
        QDomElement& list = m_frames[slot(f)];
        list = root.firstChildElement(StyleText::frameElement(f));
        if (list.isNull())
            list = root.appendChild(m_document.createElement(StyleText::frameElement(f))).toElement();
        for (QDomElement e = list.firstChildElement(kStyle); !e.isNull(); e = e.nextSiblingElement(kStyle))
            m_styles[slot(f)].append(e);
        if (list.attribute(QStringLiteral("count")) != QString::number(count(f)))
            setCount(f);
    }
}

bool StyleDocument::isStyleDocument(const QDomDocument& document) {
    const QDomElement root = document.documentElement();
    return !root.isNull() && !root.firstChildElement(QStringLiteral("sframe")).isNull() &&
           !root.firstChildElement(QStringLiteral("rframe")).isNull();
}

QDomElement StyleDocument::frame(StyleFrame f) const {
    return m_frames[slot(f)];
}

QDomElement StyleDocument::style(StyleFrame f, int n) const {
    const QList<QDomElement>& list = styles(f);
    return n >= 1 && n <= list.size() ? list.at(n - 1) : QDomElement();
}

StyleEntry StyleDocument::entry(StyleFrame f, int n) const {
    const QDomElement e = style(f, n);
    return {e.attribute(QStringLiteral("name")),     e.attribute(QStringLiteral("charset")),
            e.attribute(QStringLiteral("fontname")), e.attribute(QStringLiteral("fontcolor")),
            e.attribute(QStringLiteral("fontsize")), e.attribute(QStringLiteral("fontstyle")),
            e.attribute(QStringLiteral("bgcolor"))};
}

QStringList StyleDocument::names(StyleFrame f) const {
    QStringList list;
    list.reserve(styles(f).size());
    const QString name = QStringLiteral("name");
    for (const QDomElement& e : styles(f))
        list.append(e.attribute(name));
    return list;
}

int StyleDocument::add(StyleFrame f, const StyleEntry& look) {
    const int n = count(f) + 1;
    QDomElement e = m_document.createElement(kStyle);
    e.setAttribute(QStringLiteral("name"), QStringLiteral("样式") + QString::number(n));
    writeLook(e, look);
    m_styles[slot(f)].append(m_frames[slot(f)].appendChild(e).toElement());
    setCount(f);
    return n;
}

bool StyleDocument::setLook(StyleFrame f, int n, const StyleEntry& look) {
    QDomElement e = style(f, n);
    if (e.isNull())
        return false;
    writeLook(e, look);
    return true;
}

bool StyleDocument::setBackground(StyleFrame f, int n, const QString& bgcolor) {
    QDomElement e = style(f, n);
    if (e.isNull())
        return false;
    e.setAttribute(QStringLiteral("bgcolor"), bgcolor);
    return true;
}

bool StyleDocument::rename(StyleFrame f, int n, const QString& name) {
    QDomElement e = style(f, n);
    if (e.isNull() || name.contains(u'_'))
        return false;
    e.setAttribute(QStringLiteral("name"), name);
    return true;
}

bool StyleDocument::remove(StyleFrame f, int n) {
    QDomElement e = style(f, n);
    if (e.isNull())
        return false;
    m_frames[slot(f)].removeChild(e);
    m_styles[slot(f)].removeAt(n - 1);
    setCount(f);
    return true;
}

void StyleDocument::clear(StyleFrame f) {
    QDomElement& list = m_frames[slot(f)];
    while (!list.firstChild().isNull())
        list.removeChild(list.firstChild());
    m_styles[slot(f)].clear();
    setCount(f);
}

void StyleDocument::setCount(StyleFrame f) {
    frame(f).setAttribute(QStringLiteral("count"), QString::number(count(f)));
}
