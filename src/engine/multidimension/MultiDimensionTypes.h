// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

// One dimension (or group) as the grid holds it: generation type, detail text and repeat mark.
struct PartEntry {
    QString Type;    // "范围类型", "列举类型", "密码类型", "编号" or "固定值"
    QString Detail;  // the detail text, ";"-separated fields in the type's layout
    QString Repeat;  // "允许", "不允许", or empty for numbering and fixed values

    // A row written "TYPE|DETAIL|REPEAT", cut at the first and the last "|" so that the detail may hold "|";
    // no value without two "|".
    static std::optional<PartEntry> fromRowText(const QString& text);

    friend bool operator==(const PartEntry&, const PartEntry&) = default;
};

// The dimension table, one entry per dimension in joining order.
using PartList = QList<PartEntry>;

// Texts written before the first value, between values and after the last one.
struct MultiPartFormat {
    QString Prefix;
    QString Separator;  // spaces written as "#32", as the window hands it over
    QString Suffix;

    friend bool operator==(const MultiPartFormat&, const MultiPartFormat&) = default;
};

// The result format: 1 "(a,b,c)", 2 "a-b-c", 3 custom texts.
struct PartType {
    int XType = 1;
    MultiPartFormat Type3Query{QStringLiteral("("), QStringLiteral(","), QStringLiteral(")")};

    // The format of a choice as the window fills it: fixed texts for 1 and 2, the given ones for 3, every
    // space of the separator written as "#32".
    static PartType forChoice(int xType, const QString& prefix = {}, const QString& separator = {},
                              const QString& suffix = {});
    // The combination format: no texts at all.
    static PartType joined() { return forChoice(3); }

    friend bool operator==(const PartType&, const PartType&) = default;
};

namespace PartTypeTexts {
QString range();
QString list();
QString password();
QString numbering();
QString fixed();
QString repeatAllowed();
QString repeatRefused();
// The separator as written into results: every "#32" back to one space.
QString decodedSeparator(const QString& separator);
}  // namespace PartTypeTexts
