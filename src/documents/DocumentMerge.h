// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "EntryDocument.h"
#include "platform/SafeFile.h"

// Saving config.xml or style.xml when another instance of the program saved it since this one read
// it. Each document is made of lists of named entries (the configurations; the styles of each frame).
// What this instance did to a list since its last read or save (entries added, removed, renamed or
// changed) is applied to the list as the other instance saved it, matching entries by name, so that
// neither side's entries are lost:
// - an entry this instance added is appended; when its name is taken by then (both added "配置3"), it
//   is named by its new place ("配置4"), or the next free number;
// - an entry this instance removed goes, unless the other instance changed it;
// - an entry this instance renamed or changed replaces the other's (a change of both sides to one
//   entry keeps this instance's), and comes back when the other instance removed it; matched by name,
//   an entry the other instance renamed counts as removed there, so an entry both renamed stays under
//   both names: a doubtful case keeps an entry too many rather than lose one;
// - everything else is as the other instance saved it, in its order.
namespace DocumentMerge {

// A list as it was read or saved: its entries' ids (an entry of the document in memory keeps its id
// while it lives, so an id tells which entry an entry of the document in memory came from), their names
// and their whole text (shared with the document: no copy).
struct Snapshot {
    QList<quint64> ids;
    QStringList names;
    QList<QByteArray> texts;
};

Snapshot snapshot(const EntryDocument& document, int list);

// Applies to list `list` of `theirs` what was done to it in `ours` since `base` (see above).
void merge(const Snapshot& base, const EntryDocument& ours, EntryDocument& theirs, int list);

// What a document in memory was made from: the file's version and the snapshot of each list.
struct Base {
    SafeFile::Version version;
    QList<Snapshot> lists;
};

// The documents of one kind: their shape (the lists, in a fixed order), the largest file read.
struct Kind {
    const EntryDocument::Shape* shape;
    qint64 limit;
};

Base baseOf(const EntryDocument& document, const SafeFile::Version& version);

struct Saved {
    enum class Outcome {
        Saved,       // written; the file held what this instance had read
        Merged,      // the file was changed by another instance; the merge was written
        Unreadable,  // the file was changed and cannot be read (or holds no such document): not written
        Failed,      // the write failed; the old file stays
    };
    Outcome outcome = Outcome::Failed;
    QString error;           // Failed, Unreadable: why (FileErrorText), without an end mark
    EntryDocument document;  // Saved, Merged: what was written (the merge for Merged)
    Base base;               // Saved, Merged: the base for the next save
};

// Saves `ours` (whose lists were read as `base`) to `path`: as it is when the file still holds what was
// read, as merged into the file's document when another instance saved it since. `overwrite` writes
// `ours` as it is in every case (the user chose so for a file that cannot be read). The check, the
// merge and the write hold the folder's save lock.
Saved save(const QString& path, const Kind& kind, const EntryDocument& ours, const Base& base,
           bool overwrite);

// save() for a document class built on an EntryDocument (ConfigDocument, StyleDocument): after a merge
// the document holds the merged list; after any write `base` is what was written.
template <class Document>
Saved::Outcome saveInto(const QString& path, const Kind& kind, Document& document, Base& base, bool overwrite,
                        QString* error) {
    Saved saved = save(path, kind, document.entries(), base, overwrite);
    if (error != nullptr)
        *error = saved.error;
    if (saved.outcome == Saved::Outcome::Merged)
        document = Document(std::move(saved.document));
    if (saved.outcome == Saved::Outcome::Saved || saved.outcome == Saved::Outcome::Merged)
        base = std::move(saved.base);
    return saved.outcome;
}

// A new document written where none was found at start, so that later saves and backups find a file; a
// file another instance made meanwhile is kept. The base of what is now on disk.
Base writeNew(const QString& path, const Kind& kind, const EntryDocument& document);

}  // namespace DocumentMerge
