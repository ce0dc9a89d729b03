// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

// A document made of lists of named entries (config.xml: the `Config` elements of `Configs`; style.xml:
// the `style` elements of each frame), held as its frame (the document without those entries, a small
// tree) and each entry as the text a save writes for it. A tree of the whole document takes about 60
// times the file and seconds to build for tens of thousands of entries; entries kept as text take about
// the file's size, and one becomes a tree only when it is used. Saving writes the same bytes as the
// tree of the whole document would.
class EntryDocument {
public:
    // One list: the `tag` children of the root's first `parent` element, named by `nameAttribute`;
    // `keyAttribute`, when given, is read once per entry too (a configuration's mode); the parent's
    // `countAttribute` holds the number of entries; the program names new entries `autoPrefix` + number.
    struct ListShape {
        QString parent;
        QString tag;
        QString nameAttribute;
        QString keyAttribute;
        QString countAttribute;
        QString autoPrefix;
    };
    struct Shape {
        QString root;
        QList<ListShape> lists;
    };

    struct Entry {
        quint64 id = 0;  // tells an entry apart through edits (see DocumentMerge); unique in a document
        QString name;
        QString key;
        QByteArray text;          // the element as written by a save, UTF-8
        bool indented = true;     // whether `text` was written indented
        bool plainMarkup = true;  // its names, comments and instructions are all ASCII
        int anchor = 0;           // how many of the parent's other children come before it
    };

    EntryDocument() = default;
    // A new document: version "1.0", encoding "gb2312", the root holding the empty lists.
    explicit EntryDocument(const Shape& shape);
    // A parsed document; a missing list is added, every count is set to its number of entries.
    EntryDocument(const Shape& shape, QDomDocument document);

    struct Loaded;
    // Reads a document's bytes with the same outcome as XmlFile::parse and the constructor above, in time
    // and memory linear in the file: one pass of a stream reader for documents as this program writes
    // them, the whole tree for anything else (a document type, text among the lists, wide tags, an error).
    static Loaded read(const Shape& shape, const QByteArray& bytes);

    // Whether every list was in the document as read (a document of this kind), not added.
    bool complete() const { return m_complete; }
    const Shape& shape() const { return m_shape; }

    int count(int list) const { return int(m_lists.at(list).size()); }
    const Entry& entry(int list, int n) const { return m_lists.at(list).at(n - 1); }  // n in 1 … count
    QStringList names(int list) const;
    // The n-th entry as a tree of its own; a null element outside 1 … count.
    QDomElement element(int list, int n) const;
    // The list's parent in the frame (which holds no entries).
    QDomElement parent(int list) const { return m_parents.at(list); }
    // An element made in the frame's document, to be placed with append() or replace().
    QDomDocument factory() const { return m_frame; }

    // Appends `element` (its name is read from it); returns its number.
    int append(int list, const QDomElement& element);
    // An entry of another document appended here as it is (a new id).
    int append(int list, Entry entry);
    // Replaces the n-th entry by `element`; it stays the same entry.
    void replace(int list, int n, const QDomElement& element);
    void replace(int list, int n, Entry entry);
    void remove(int list, int n);
    // Removes everything the list's parent holds.
    void clear(int list);

    // The document's file: XmlFile::serialize of the whole tree.
    QByteArray serialize() const;
    // The whole tree (a copy: changes to it do not reach this document) and each list's elements in it.
    QDomDocument tree(QList<QList<QDomElement>>* elements = nullptr) const;

private:
    Entry entryOf(int list, const QDomElement& element) const;
    void setCount(int list);
    bool indents(int list) const;

    Shape m_shape;
    QDomDocument m_frame;
    QList<QDomElement> m_parents;
    QList<QList<Entry>> m_lists;
    bool m_complete = false;
    quint64 m_nextId = 1;
};

struct EntryDocument::Loaded {
    bool ok = false;
    EntryDocument document;
    bool streamed = false;  // read in one pass of the stream reader, not as a whole tree
    QString error;          // as XmlFile::parse says it
    qint64 line = 0;
    qint64 column = 0;
};
