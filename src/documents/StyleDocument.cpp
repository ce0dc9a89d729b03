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
        if (root.firstChildElement(StyleText::frameElement(f)).isNull())
            root.appendChild(m_document.createElement(StyleText::frameElement(f)));
        if (frame(f).attribute(QStringLiteral("count")) != QString::number(count(f)))
            setCount(f);
    }
}

bool StyleDocument::isStyleDocument(const QDomDocument& document) {
    const QDomElement root = document.documentElement();
    return !root.isNull() && !root.firstChildElement(QStringLiteral("sframe")).isNull() &&
           !root.firstChildElement(QStringLiteral("rframe")).isNull();
}

QDomElement StyleDocument::frame(StyleFrame f) const {
    return m_document.documentElement().firstChildElement(StyleText::frameElement(f));
}

int StyleDocument::count(StyleFrame f) const {
    int n = 0;
    for (QDomElement e = frame(f).firstChildElement(kStyle); !e.isNull(); e = e.nextSiblingElement(kStyle))
        ++n;
    return n;
}

QDomElement StyleDocument::style(StyleFrame f, int n) const {
    if (n < 1)
        return {};
    QDomElement e = frame(f).firstChildElement(kStyle);
    for (int i = 1; i < n && !e.isNull(); ++i)
        e = e.nextSiblingElement(kStyle);
    return e;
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
    for (QDomElement e = frame(f).firstChildElement(kStyle); !e.isNull(); e = e.nextSiblingElement(kStyle))
        list.append(e.attribute(QStringLiteral("name")));
    return list;
}

int StyleDocument::add(StyleFrame f, const StyleEntry& look) {
    const int n = count(f) + 1;
    QDomElement e = m_document.createElement(kStyle);
    e.setAttribute(QStringLiteral("name"), QStringLiteral("样式") + QString::number(n));
    writeLook(e, look);
    frame(f).appendChild(e);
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
    frame(f).removeChild(e);
    setCount(f);
    return true;
}

void StyleDocument::clear(StyleFrame f) {
    QDomElement list = frame(f);
    while (!list.firstChild().isNull())
        list.removeChild(list.firstChild());
    setCount(f);
}

void StyleDocument::setCount(StyleFrame f) {
    frame(f).setAttribute(QStringLiteral("count"), QString::number(count(f)));
}
