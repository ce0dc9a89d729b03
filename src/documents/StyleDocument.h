// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include "StyleEntry.h"

// The style document in memory: `sframe` (generation box) and `rframe` (record box) under the
// document element, each with its `count` and one `style` per style in list order. Styles are
// numbered from 1 within their frame. Changes stay in memory until the document is saved. Each frame's
// `style` elements are indexed in list order, kept in step with every change made through this class,
// so a count or a lookup by number costs no walk of the list.
class StyleDocument {
public:
    // A new document: version "1.0", encoding "gb2312", `Styles` holding two empty frames.
    StyleDocument();
    // A parsed document. A missing frame is added; a `count` that disagrees with the frame's styles is
    // set to their number, so that every style in the file is listed and new ones go after them.
    explicit StyleDocument(QDomDocument document);

    const QDomDocument& document() const { return m_document; }
    QDomElement frame(StyleFrame frame) const;

    int count(StyleFrame frame) const { return int(styles(frame).size()); }
    StyleEntry entry(StyleFrame frame, int n) const;  // an empty entry outside 1 … count
    QStringList names(StyleFrame frame) const;

    // Appends a style named "样式" + its number (the given entry's name is not used); returns the number.
    int add(StyleFrame frame, const StyleEntry& look);
    // Writes every attribute but the name; false for a style that does not exist.
    bool setLook(StyleFrame frame, int n, const StyleEntry& look);
    bool setBackground(StyleFrame frame, int n, const QString& bgcolor);
    // Names carry no "_" (menus add the number after one): false, and nothing changes, otherwise.
    bool rename(StyleFrame frame, int n, const QString& name);
    bool remove(StyleFrame frame, int n);
    void clear(StyleFrame frame);

    // True when `document` has both frames under its document element: what a style document or its
    // backup must hold.
    static bool isStyleDocument(const QDomDocument& document);

private:
    static int slot(StyleFrame frame) { return frame == StyleFrame::Generation ? 0 : 1; }
    const QList<QDomElement>& styles(StyleFrame frame) const { return m_styles[slot(frame)]; }
    QDomElement style(StyleFrame frame, int n) const;
    void setCount(StyleFrame frame);

    QDomDocument m_document;
    QDomElement m_frames[2];         // sframe, rframe
    QList<QDomElement> m_styles[2];  // each frame's `style` children, in document order
};
