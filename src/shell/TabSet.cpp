// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabSet.h"

#include <QCoreApplication>

namespace TabSet {

QStringList namesFromGroup(const QString& group) {
    // SkipEmptyParts drops empty pieces from leading, trailing or repeated spaces, so " a  b "
    // gives "a" and "b". A name therefore never holds a space.
    return group.split(u' ', Qt::SkipEmptyParts);
}

QString tooManyTabsMessage(qsizetype count) {
    // The first arg() fills %1 with count. The second fills both %2 markers with kMaxNamedTabs,
    // because arg() replaces every occurrence of the lowest marker left.
    return QCoreApplication::translate(
               "TabSet",
               "recordoption.ini "
               "中有%1个记录标签，超过了%2个的上限，只载入了前%2个。\r其余的标签在下次保存标签时不再保留。")
        .arg(count)
        .arg(kMaxNamedTabs);
}

QString shownName(const QString& name) {
    if (name == firstTabCaption())
        return QCoreApplication::translate("TabSet", "默认");
    if (name.size() <= kShownNameLength)
        return name;
    // Example: a 70-unit name whose unit at index 63 is a high surrogate is cut to 63 units before
    // "…" is added.
    qsizetype cut = kShownNameLength;
    // Never half a surrogate pair.
    if (name.at(cut - 1).isHighSurrogate())
        --cut;
    return name.left(cut) + u'…';
}

QString newTabText() {
    return QCoreApplication::translate("TabSet", "新建");
}

QString groupText(const QStringList& names) {
    return names.join(u' ');
}

// Each named position i from 0 to namedCount-1 yields randrecord/richtext/i.rtf; zero gives an
// empty list.
QStringList tabContentFiles(int namedCount) {
    QStringList files;
    for (int i = 0; i < namedCount; ++i)
        files.append(QStringLiteral("randrecord/richtext/%1.rtf").arg(i));
    return files;
}

}  // namespace TabSet
