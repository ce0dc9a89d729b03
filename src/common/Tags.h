// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Mode, job and operation tags as the windows and jobs exchange them.
namespace ModeTag {
// Each tag is built from a literal with QStringLiteral, so a call costs no conversion; tags match
// only as exact, case-sensitive text.
inline QString range() {
    return QStringLiteral("fwmode");
}
inline QString list() {
    return QStringLiteral("ljmode");
}
inline QString multiDimension() {
    return QStringLiteral("dwmode");
}
inline QString password() {
    return QStringLiteral("pwmode");
}
inline QString combination() {
    return QStringLiteral("cpmode");
}
inline QString arithmetic() {
    return QStringLiteral("fcmode");
}
inline QString equations() {
    return QStringLiteral("eqmode");
}
inline QString image() {
    return QStringLiteral("imgmode");
}
inline QString audio() {
    return QStringLiteral("sdmode");
}
inline QString file() {
    return QStringLiteral("flmode");
}
}  // namespace ModeTag

namespace JobTag {
// Job tags are in mixed case, unlike the lower-case mode and operation tags.
inline QString randomMaking() {
    return QStringLiteral("RandomMaking");
}
inline QString recordSet() {
    return QStringLiteral("RecordSet");
}
inline QString dataSet() {
    return QStringLiteral("DataSet");
}
inline QString fileConvert() {
    return QStringLiteral("FileConvert");
}
}  // namespace JobTag

namespace OperationTag {
inline QString addNewline() {
    return QStringLiteral("addnewline");
}
}  // namespace OperationTag
