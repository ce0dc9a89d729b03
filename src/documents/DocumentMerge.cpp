// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentMerge.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

#include "common/MessageText.h"
#include "platform/BoundedFile.h"
#include "platform/FileErrorText.h"
#include "platform/XmlFile.h"

namespace DocumentMerge {

namespace {

// The element's whole content in a form that does not depend on how the document was made: attributes
// in name order (a document keeps them in a hash), then the children. Separators are control
// characters, which XML text cannot hold.
void appendText(const QDomNode& node, QString& text) {
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        text += u'\x01' + element.tagName();
        const QDomNamedNodeMap attributes = element.attributes();
        QList<std::pair<QString, QString>> sorted;
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            sorted.append({attribute.name(), attribute.value()});
        }
        std::sort(sorted.begin(), sorted.end());
        for (const auto& [name, value] : sorted)
            text += u'\x02' + name + u'\x03' + value;
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            appendText(child, text);
        text += u'\x04';
    } else if (node.isCharacterData()) {
        // Indentation between elements is no content.
        const QString value = node.nodeValue();
        if (!(value.contains(u'\n') && value.trimmed().isEmpty()))
            text += u'\x05' + value;
    }
}

QString textOf(const QDomElement& element) {
    QString text;
    appendText(element, text);
    return text;
}

QList<QDomElement> entries(const EntryList& list) {
    QList<QDomElement> found;
    for (QDomElement e = list.parent.firstChildElement(list.tag); !e.isNull();
         e = e.nextSiblingElement(list.tag))
        found.append(e);
    return found;
}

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

Snapshot snapshot(const EntryList& list) {
    Snapshot taken;
    taken.nodes = entries(list);
    for (const QDomElement& e : std::as_const(taken.nodes)) {
        taken.names.append(e.attribute(list.nameAttribute));
        taken.texts.append(textOf(e));
    }
    return taken;
}

void merge(const Snapshot& base, const EntryList& ours, const EntryList& theirs) {
    const QList<QDomElement> oursNodes = entries(ours);
    // Which base entry each of ours came from (-1: added here). Entries keep their order and new ones
    // are appended, so one walk over both lists finds them.
    QList<qsizetype> origin(oursNodes.size(), -1);
    QList<qsizetype> oursOf(base.nodes.size(), -1);
    qsizetype b = 0;
    for (qsizetype k = 0; k < oursNodes.size(); ++k) {
        qsizetype at = b;
        while (at < base.nodes.size() && base.nodes.at(at) != oursNodes.at(k))
            ++at;
        if (at == base.nodes.size())
            continue;
        origin[k] = at;
        oursOf[at] = k;
        b = at + 1;
    }

    const Snapshot theirsNow = snapshot(theirs);
    const QList<qsizetype> matched = matchByName(base, theirsNow);
    QDomDocument target = theirs.parent.ownerDocument();
    QDomElement parent = theirs.parent;
    qsizetype count = theirsNow.nodes.size();
    QList<bool> changed(oursNodes.size(), false);
    for (qsizetype i = 0; i < base.nodes.size(); ++i) {
        const qsizetype j = matched.at(i);
        const qsizetype k = oursOf.at(i);
        if (k < 0) {
            // Removed here: it goes unless the other instance changed it.
            if (j >= 0 && theirsNow.texts.at(j) == base.texts.at(i)) {
                parent.removeChild(theirsNow.nodes.at(j));
                --count;
            }
            continue;
        }
        changed[k] = textOf(oursNodes.at(k)) != base.texts.at(i);
        if (changed.at(k) && j >= 0) {
            parent.replaceChild(target.importNode(oursNodes.at(k), true), theirsNow.nodes.at(j));
            changed[k] = false;  // placed
        }
    }
    // Appended: what was added here, and what was changed here but removed by the other instance. An
    // added entry whose name another entry now has takes the name of its new place (or the next free
    // one after it) when the program named it, so that two instances adding one each do not make two of one
    // name.
    QSet<QString> names;
    for (QDomElement e = parent.firstChildElement(theirs.tag); !e.isNull();
         e = e.nextSiblingElement(theirs.tag))
        names.insert(e.attribute(theirs.nameAttribute));
    for (qsizetype k = 0; k < oursNodes.size(); ++k) {
        if (origin.at(k) >= 0 && !changed.at(k))
            continue;
        QDomElement copy = target.importNode(oursNodes.at(k), true).toElement();
        ++count;
        QString name = copy.attribute(ours.nameAttribute);
        if (origin.at(k) < 0 && isAutoName(name, ours.autoPrefix) && names.contains(name)) {
            for (qsizetype n = count; names.contains(name); ++n)
                name = ours.autoPrefix + QString::number(n);
            copy.setAttribute(ours.nameAttribute, name);
        }
        names.insert(name);
        parent.appendChild(copy);
    }
}

Base baseOf(const Kind& kind, const QDomDocument& document, const SafeFile::Version& version) {
    Base base;
    base.version = version;
    for (const EntryList& list : kind.lists(document))
        base.lists.append(snapshot(list));
    return base;
}

Saved save(const QString& path, const Kind& kind, const QDomDocument& ours, const Base& base,
           bool overwrite) {
    using Outcome = Saved::Outcome;
    const SafeFile::SaveLock lock(path);
    Saved saved;
    QDomDocument result = ours;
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
        XmlFile::Loaded loaded = file.ok ? XmlFile::parse(file.bytes) : XmlFile::Loaded{};
        if (!file.ok || !loaded.ok || !kind.holds(loaded.document)) {
            saved.outcome = Outcome::Unreadable;
            saved.error = !file.ok ? MessageText::withoutEndMark(file.error)
                          : !loaded.ok
                              ? (loaded.line > 0 ? FileErrorText::xmlPosition(loaded.line, loaded.column)
                                                 : MessageText::withoutEndMark(loaded.error))
                              : QCoreApplication::translate("DocumentMerge", "文件中没有程序所需的列表");
            return saved;
        }
        const QList<EntryList> oursLists = kind.lists(ours);
        const QList<EntryList> theirsLists = kind.lists(loaded.document);
        for (qsizetype i = 0; i < oursLists.size() && i < theirsLists.size(); ++i)
            merge(base.lists.value(i), oursLists.at(i), theirsLists.at(i));
        result = kind.normalised(loaded.document);
        outcome = Outcome::Merged;
    }
    const QByteArray bytes = XmlFile::serialize(result);
    const SafeFile::Result written = SafeFile::write(path, bytes);
    if (!written.ok) {
        saved.error = written.error;
        return saved;
    }
    saved.outcome = outcome;
    saved.document = result;
    saved.base = baseOf(kind, result, SafeFile::versionOf(bytes));
    return saved;
}

Base writeNew(const QString& path, const Kind& kind, const QDomDocument& document) {
    const QByteArray bytes = XmlFile::serialize(document);
    const bool made = SafeFile::writeIfUnchanged(path, bytes, SafeFile::Version{}, kind.limit).ok;
    return baseOf(kind, document, made ? SafeFile::versionOf(bytes) : SafeFile::Version{});
}

}  // namespace DocumentMerge
