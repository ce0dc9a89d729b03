// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/multidimension/MultiDimensionTypes.h"

// Example: "编号|1;2|3|允许" gives Type "编号", Detail "1;2|3" and Repeat "允许". "a|b" has first == last
// and yields nothing, while "a|b|" gives an empty Repeat.
std::optional<PartEntry> PartEntry::fromRowText(const QString& text) {
    const qsizetype first = text.indexOf(u'|');
    const qsizetype last = text.lastIndexOf(u'|');
    if (first < 0 || first == last)
        return std::nullopt;
    return PartEntry{text.left(first), text.mid(first + 1, last - first - 1), text.mid(last + 1)};
}

// Types 1 and 2 ignore the given texts. Any other xType takes them, with each space of the
// separator turned into "#32", so ", " becomes ",#32". joined() passes 3 with all texts empty.
PartType PartType::forChoice(int xType, const QString& prefix, const QString& separator,
                             const QString& suffix) {
    PartType type;
    type.XType = xType;
    switch (xType) {
        case 1:
            type.Type3Query = {QStringLiteral("("), QStringLiteral(","), QStringLiteral(")")};
            break;
        case 2:
            type.Type3Query = {QString(), QStringLiteral("-"), QString()};
            break;
        default:
            type.Type3Query = {prefix, QString(separator).replace(u' ', QStringLiteral("#32")), suffix};
            break;
    }
    return type;
}

namespace PartTypeTexts {
QString range() {
    return QStringLiteral("范围类型");
}
QString list() {
    return QStringLiteral("列举类型");
}
QString password() {
    return QStringLiteral("密码类型");
}
QString numbering() {
    return QStringLiteral("编号");
}
QString fixed() {
    return QStringLiteral("固定值");
}
QString repeatAllowed() {
    return QStringLiteral("允许");
}
QString repeatRefused() {
    return QStringLiteral("不允许");
}
// The reverse of forChoice's encoding: ",#32" becomes ", ".
QString decodedSeparator(const QString& separator) {
    return QString(separator).replace(QStringLiteral("#32"), QStringLiteral(" "));
}
}  // namespace PartTypeTexts
