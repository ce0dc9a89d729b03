// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Tags.h"
#include "forms/ConfigSnapshot.h"

// One filled-in configuration of each mode, as the windows would hand them over.
namespace ConfigSamples {

// Builds the advanced block from two switches. With `remove` set, exclusion is on as a range with
// content "1 5"; without it, the form is None and the content is empty. With `zero` set, Front is
// 3 and Behind is 2; without it, both are 0. So advanced(false, false) is a block with every
// option off.
inline AdvancedEntry advanced(bool remove, bool zero) {
    AdvancedEntry entry;
    entry.RemoveUse = remove;
    entry.RemoveForm = remove ? RemoveFormKind::Range : RemoveFormKind::None;
    entry.RemoveContent = remove ? QStringLiteral("1 5") : QString();
    entry.AddZeroUse = zero;
    entry.Front = zero ? 3 : 0;
    entry.Behind = zero ? 2 : 0;
    return entry;
}

// Fills the fields every sample shares from the mode's ConfigModes entry: tag, character page, a
// count of "5" and a record per line. The per-mode samples below then override only what differs.
inline ConfigSnapshot base(ConfigMode mode) {
    ConfigSnapshot s;
    s.mode = mode;
    const ConfigModeInfo& info = ConfigModes::of(mode);
    s.request.modeTag = info.modeTag;
    s.request.characterSubMode = info.characterPage;
    s.request.count = QStringLiteral("5");
    // Allow-repeat is the opposite of storesAllowRepeat: a mode that stores the flag gets false,
    // any other mode gets true.
    s.request.allowRepeat = info.storesAllowRepeat ? false : true;
    s.request.newlineRecord = true;
    // Only modes with a nonzero advanced context get an explicit all-off advanced block; the
    // others keep the request's default one.
    if (info.advancedContext != 0)
        s.request.advanced = advanced(false, false);
    return s;
}

inline ConfigSnapshot range() {
    ConfigSnapshot s = base(ConfigMode::Range);
    s.request.smallValue = QStringLiteral("-1.5");
    s.request.bigValue = QStringLiteral("100");
    s.request.precision = QStringLiteral("0.5");
    // Replaces base's all-off block with exclusion and zero padding both on.
    s.request.advanced = advanced(true, true);
    return s;
}

inline ConfigSnapshot characters() {
    ConfigSnapshot s = base(ConfigMode::Characters);
    s.request.smallChar = QStringLiteral("a");
    s.request.bigChar = QStringLiteral("z");
    s.request.advanced = advanced(true, false);
    return s;
}

inline ConfigSnapshot list() {
    ConfigSnapshot s = base(ConfigMode::List);
    // Space-separated items; the last is a character outside the Basic Multilingual Plane, two
    // UTF-16 units in a QString.
    s.request.randomItem = QStringLiteral("红 黄 蓝 𠮷");
    return s;
}

inline ConfigSnapshot listRows() {
    ConfigSnapshot s = base(ConfigMode::List);
    s.request.useRows = true;
    // Rows separated by CRLF, one row holding a space and one a non-ASCII symbol; allow-repeat is
    // forced on, whatever base chose.
    s.request.rowsItem = QStringLiteral("第一行 A\r\n第二行\r\n€");
    s.request.allowRepeat = true;
    return s;
}

// Six dimension rows shared by the multi-dimension and combination samples. The last reuses the
// first row's type with an empty second field, and two rows leave the third field empty.
inline PartList rows() {
    return {{QStringLiteral("范围类型"), QStringLiteral("1;6;1"), QStringLiteral("允许")},
            {QStringLiteral("列举类型"), QStringLiteral("1;甲//newline//乙"), QStringLiteral("不允许")},
            {QStringLiteral("密码类型"), QStringLiteral("8;Lower,Number"), QStringLiteral("允许")},
            {QStringLiteral("编号"), QStringLiteral("自定义;A B C"), QString()},
            {QStringLiteral("固定值"), QStringLiteral("号"), QString()},
            {QStringLiteral("范围类型"), QString(), QStringLiteral("允许")}};
}

inline ConfigSnapshot multi() {
    ConfigSnapshot s = base(ConfigMode::MultiDimension);
    s.request.dimensions.rows = rows();
    // The format comes from choice 3 with an opening text, a separator and a closing text.
    s.request.dimensions.format =
        PartType::forChoice(3, QStringLiteral("["), QStringLiteral(" | "), QStringLiteral("]"));
    // Zero padding on, exclusion off.
    s.request.advanced = advanced(false, true);
    return s;
}

inline ConfigSnapshot password() {
    ConfigSnapshot s = base(ConfigMode::Password);
    s.request.randomLength = QStringLiteral("12");
    // Four password option flags, given in the order the request's field takes them.
    s.request.passwordOptions = {true, false, true, true};
    return s;
}

inline ConfigSnapshot combination() {
    ConfigSnapshot s = base(ConfigMode::Combination);
    s.request.dimensions.rows = rows();
    // Same rows as the multi-dimension sample, but with the joined format instead of a bracketed
    // one.
    s.request.dimensions.format = PartType::joined();
    return s;
}

inline ConfigSnapshot arithmetic() {
    ConfigSnapshot s = base(ConfigMode::Arithmetic);
    s.request.arithmetic.testType = QStringLiteral("加法");
    s.request.arithmetic.testOption = QStringLiteral("a+b=(　)");
    // Two variables, each a name followed by three numeric texts.
    s.request.arithmetic.valueSet = {
        {QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("1")},
        {QStringLiteral("b"), QStringLiteral("2"), QStringLiteral("50"), QStringLiteral("0.5")}};
    return s;
}

inline ConfigSnapshot equation() {
    ConfigSnapshot s = base(ConfigMode::Equation);
    // The element count lives on the snapshot itself, not on its request.
    s.elementCount = QStringLiteral("2");
    s.request.equations.unknowns = {
        {QStringLiteral("a"), QStringLiteral("-9"), QStringLiteral("9"), QStringLiteral("1")},
        {QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1")}};
    // One coefficient row per unknown, each of three numeric texts.
    s.request.equations.coefficients = {{QStringLiteral("-5"), QStringLiteral("5"), QStringLiteral("1")},
                                        {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1")}};
    return s;
}

}  // namespace ConfigSamples
