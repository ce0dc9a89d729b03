// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One configuration of an old V1.5 config.ini, read into the fields the new document is built from.
struct OldConfiguration {
    // One dimension of a multi-dimension configuration: identifier, type ("范围类型" or "列举类型"),
    // detail (already unwrapped) and repeat permission, as the old file holds them.
    struct Ws {
        QString id;
        QString type;
        QString detail;
        QString repeat;
    };

    QString Name;
    QString Mode;  // the old mode text: "范围模式", "列举模式" or "多维模式"
    QString Biggest;
    QString Smallest;
    QString Precisiont;
    QString RanItem;
    int WsInfoCount = 0;
    QList<Ws> WsInfo;
    QString RanCount;
    QString AllowRepeat = QStringLiteral("0");  // "1" or "0"
    QString AllowNewLine = QStringLiteral("0");
};
