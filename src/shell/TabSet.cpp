// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabSet.h"

namespace TabSet {

QStringList namesFromGroup(const QString& group) {
    return group.split(u' ', Qt::SkipEmptyParts);
}

QString groupText(const QStringList& names) {
    return names.join(u' ');
}

QStringList tabContentFiles(int namedCount) {
    QStringList files;
    for (int i = 0; i < namedCount; ++i)
        files.append(QStringLiteral("randrecord/richtext/%1.rtf").arg(i));
    return files;
}

}  // namespace TabSet
