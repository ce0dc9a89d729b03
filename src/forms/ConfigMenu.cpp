// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigMenu.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ConfigMenu {

QString caption(const QString& name, qsizetype number) {
    const QString n = QString::number(number);
    return (name.isEmpty() ? QCoreApplication::translate("ConfigMenu", "未命名%1").arg(n) : name) + u'_' + n;
}

QStringList captions(const QStringList& names) {
    QStringList list;
    list.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        list.append(caption(names.at(i), i + 1));
    return list;
}

std::optional<int> numberFromCaption(const QString& caption) {
    const qsizetype cut = caption.indexOf(u'_');
    if (cut < 0)
        return std::nullopt;
    QString number = caption.mid(cut + 1);
    // Only a real accelerator suffix is dropped: "(&A)". Dropping any last four characters would turn
    // entry 10000 into entry 1.
    static const QRegularExpression suffix(QStringLiteral("\\(&.\\)$"));
    number.remove(suffix);
    bool ok = false;
    const int n = number.toInt(&ok);
    if (!ok || n < 1 || number.startsWith(u'+'))
        return std::nullopt;
    return n;
}

}  // namespace ConfigMenu
