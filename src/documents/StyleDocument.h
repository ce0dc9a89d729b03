// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include "EntryDocument.h"
#include "StyleEntry.h"

// The style document in memory: `sframe` (generation box) and `rframe` (record box) under the
// document element, each with its `count` and one `style` per style in list order. Styles are
// numbered from 1 within their frame. Changes stay in memory until the document is saved. Each `style`
// is held as its text with its name (EntryDocument): a document of many styles opens in a pass of a
// stream reader, and a style becomes a tree only when it is read or changed.
class StyleDocument {
public:
    // A new document: version "1.0", encoding "gb2312", `Styles` holding two empty frames.
    StyleDocument();
    // A parsed document. A missing frame is added; a `count` that disagrees with the frame's styles is
    // set to their number, so that every style in the file is listed and new ones go after them.
    explicit StyleDocument(QDomDocument document);
    explicit StyleDocument(EntryDocument entries);

    // The lists' shape: the `style` children of `sframe`, then of `rframe`, named by `name`.
    static const EntryDocument::Shape& shape();

    const EntryDocument& entries() const { return m_entries; }
    // The whole tree, made on demand; a copy: changing it changes nothing here.
    QDomDocument document() const { return m_entries.tree(); }
    // The frame's element of document(), made on demand.
    QDomElement frame(StyleFrame frame) const;

    int count(StyleFrame frame) const { return m_entries.count(slot(frame)); }
    StyleEntry entry(StyleFrame frame, int n) const;  // an empty entry outside 1 … count
    QStringList names(StyleFrame frame) const { return m_entries.names(slot(frame)); }

    // Appends a style named "样式" + its number (the given entry's name is not used); returns the number.
    int add(StyleFrame frame, const StyleEntry& look);
    // Writes every attribute but the name; false for a style that does not exist.
    bool setLook(StyleFrame frame, int n, const StyleEntry& look);
    bool setBackground(StyleFrame frame, int n, const QString& bgcolor);
    // Names carry no "_" (menus add the number after one): false, and nothing changes, otherwise.
    bool rename(StyleFrame frame, int n, const QString& name);
    bool remove(StyleFrame frame, int n);
    void clear(StyleFrame frame);

    // The file's bytes (XmlFile::serialize of document()).
    QByteArray serialize() const { return m_entries.serialize(); }

    // True when `document` has both frames under its document element: what a style document or its
    // backup must hold.
    static bool isStyleDocument(const QDomDocument& document);

private:
    static int slot(StyleFrame frame) { return frame == StyleFrame::Generation ? 0 : 1; }
    bool exists(StyleFrame frame, int n) const { return n >= 1 && n <= count(frame); }

    EntryDocument m_entries;
};
