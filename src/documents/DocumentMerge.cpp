// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentMerge.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QHash>
#include <QSet>

#include <algorithm>

#include "common/MessageText.h"
#include "platform/BoundedFile.h"
#include "platform/FileErrorText.h"
#include "platform/XmlFile.h"

namespace DocumentMerge {

namespace {

// For each base entry, the theirs entry of the same name, one that is still the same whole text first;
// -1 when theirs has none left.
QList<qsizetype> matchByName(const Snapshot& base, const Snapshot& theirs) {
    QHash<QString, QList<qsizetype>> byName;
    for (qsizetype j = 0; j < theirs.names.size(); ++j)
        byName[theirs.names.at(j)].append(j);
    QList<qsizetype> matched(base.names.size(), -1);
    QList<bool> used(theirs.names.size(), false);
    for (const bool sameText : {true, false}) {
        for (qsizetype i = 0; i < base.names.size(); ++i) {
            if (matched.at(i) >= 0)
                continue;
            for (const qsizetype j : byName.value(base.names.at(i))) {
                if (!used.at(j) && (!sameText || theirs.texts.at(j) == base.texts.at(i))) {
                    matched[i] = j;
                    used[j] = true;
                    break;
                }
            }
        }
    }
    return matched;
}

// A name the program gave ("配置3"), not one the user chose.
bool isAutoName(const QString& name, const QString& prefix) {
    if (prefix.isEmpty() || name.size() <= prefix.size() || !name.startsWith(prefix))
        return false;
    return std::all_of(name.cbegin() + prefix.size(), name.cend(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

Snapshot snapshot(const EntryDocument& document, int list) {
    Snapshot taken;
    const int count = document.count(list);
    taken.ids.reserve(count);
    taken.names.reserve(count);
    taken.texts.reserve(count);
    for (int n = 1; n <= count; ++n) {
        const EntryDocument::Entry& entry = document.entry(list, n);
        taken.ids.append(entry.id);
        taken.names.append(entry.name);
        taken.texts.append(entry.text);
    }
    return taken;
}

void merge(const Snapshot& base, const EntryDocument& ours, EntryDocument& theirs, int list) {
    const int oursCount = ours.count(list);
    // Which base entry each of ours came from (-1: added here). Entries keep their order and new ones
    // are appended, so one walk over both lists finds them.
    QList<qsizetype> origin(oursCount, -1);
    QList<qsizetype> oursOf(base.ids.size(), -1);
    qsizetype b = 0;
    for (qsizetype k = 0; k < oursCount; ++k) {
        const quint64 id = ours.entry(list, int(k) + 1).id;
        qsizetype at = b;
        while (at < base.ids.size() && base.ids.at(at) != id)
            ++at;
        if (at == base.ids.size())
            continue;
        origin[k] = at;
        oursOf[at] = k;
        b = at + 1;
    }

    const Snapshot theirsNow = snapshot(theirs, list);
    const QList<qsizetype> matched = matchByName(base, theirsNow);
    QList<bool> removed(theirsNow.ids.size(), false);
    QList<bool> changed(oursCount, false);
    for (qsizetype i = 0; i < base.ids.size(); ++i) {
        const qsizetype j = matched.at(i);
        const qsizetype k = oursOf.at(i);
        if (k < 0) {
            // Removed here: it goes unless the other instance changed it.
            if (j >= 0 && theirsNow.texts.at(j) == base.texts.at(i))
                removed[j] = true;
            continue;
        }
        const EntryDocument::Entry& entry = ours.entry(list, int(k) + 1);
        changed[k] = entry.text != base.texts.at(i);
        if (changed.at(k) && j >= 0) {
            theirs.replace(list, int(j) + 1, entry);
            changed[k] = false;  // placed
        }
    }
    for (qsizetype j = removed.size() - 1; j >= 0; --j)
        if (removed.at(j))
            theirs.remove(list, int(j) + 1);
    // Appended: what was added here, and what was changed here but removed by the other instance. An
    // added entry whose name another entry now has takes the name of its new place (or the next free
    // one after it) when the program named it, so that two instances adding one each do not make two of
    // one name.
    const EntryDocument::ListShape& shape = theirs.shape().lists.at(list);
    QSet<QString> names;
    for (int n = 1; n <= theirs.count(list); ++n)
        names.insert(theirs.entry(list, n).name);
    for (qsizetype k = 0; k < oursCount; ++k) {
        if (origin.at(k) >= 0 && !changed.at(k))
            continue;
        const int at = theirs.append(list, ours.entry(list, int(k) + 1));
        QString name = theirs.entry(list, at).name;
        if (origin.at(k) < 0 && isAutoName(name, shape.autoPrefix) && names.contains(name)) {
            for (qsizetype n = at; names.contains(name); ++n)
                name = shape.autoPrefix + QString::number(n);
            QDomElement renamed = theirs.element(list, at);
            renamed.setAttribute(shape.nameAttribute, name);
            theirs.replace(list, at, renamed);
        }
        names.insert(name);
    }
}

Base baseOf(const EntryDocument& document, const SafeFile::Version& version) {
    Base base;
    base.version = version;
    for (int list = 0; list < document.shape().lists.size(); ++list)
        base.lists.append(snapshot(document, list));
    return base;
}

Saved save(const QString& path, const Kind& kind, const EntryDocument& ours, const Base& base,
           bool overwrite) {
    using Outcome = Saved::Outcome;
    const SafeFile::SaveLock lock(path);
    Saved saved;
    EntryDocument result = ours;
    Outcome outcome = Outcome::Saved;
    QString readError;
    const std::optional<SafeFile::Version> now = SafeFile::currentVersion(path, kind.limit, &readError);
    // A file that is gone now holds nothing to keep.
    const bool changed = !now || (now->exists && *now != base.version);
    if (changed && !overwrite) {
        if (!now) {
            saved.outcome = Outcome::Unreadable;
            saved.error = MessageText::withoutEndMark(readError);
            return saved;
        }
        // Read again under the lock, which no save of ours passes: still the version just checked.
        const BoundedFile::Result file = BoundedFile::read(path, kind.limit);
        EntryDocument::Loaded loaded =
            file.ok ? EntryDocument::read(*kind.shape, file.bytes) : EntryDocument::Loaded{};
        if (!file.ok || !loaded.ok || !loaded.document.complete()) {
            saved.outcome = Outcome::Unreadable;
            saved.error = !file.ok ? MessageText::withoutEndMark(file.error)
                          : !loaded.ok
                              ? (loaded.line > 0 ? FileErrorText::xmlPosition(loaded.line, loaded.column)
                                                 : MessageText::withoutEndMark(loaded.error))
                              : QCoreApplication::translate("DocumentMerge", "文件中没有程序所需的列表");
            return saved;
        }
        for (int list = 0; list < kind.shape->lists.size(); ++list)
            merge(base.lists.value(list), ours, loaded.document, list);
        result = std::move(loaded.document);
        outcome = Outcome::Merged;
    }
    const QByteArray bytes = result.serialize();
    const SafeFile::Result written = SafeFile::write(path, bytes);
    if (!written.ok) {
        saved.error = written.error;
        return saved;
    }
    saved.outcome = outcome;
    saved.document = result;
    saved.base = baseOf(result, SafeFile::versionOf(bytes));
    return saved;
}

Base writeNew(const QString& path, const Kind& kind, const EntryDocument& document) {
    const QByteArray bytes = document.serialize();
    const bool made = SafeFile::writeIfUnchanged(path, bytes, SafeFile::Version{}, kind.limit).ok;
    return baseOf(document, made ? SafeFile::versionOf(bytes) : SafeFile::Version{});
}

}  // namespace DocumentMerge
