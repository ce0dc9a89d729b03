// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigModes.h"

#include <QCoreApplication>

#include "common/Tags.h"

namespace ConfigModes {

namespace {
// The `Mode` texts are stored in the documents: they stay as written, and are shown through shownName().
QString fixedName(const char* name) {
    // Marked with QT_TRANSLATE_NOOP only so the text is collected for translation; the stored
    // value stays the untranslated text.
    return QString::fromUtf8(name);
}
}  // namespace

const QList<ConfigModeInfo>& all() {
    // Built once on first call. Its row order is the search order of of(), byName() and byTag().
    // Characters shares the range tag but sets characterPage. Arithmetic and equation have context
    // 0 and do not store AllowRepeat.
    static const QList<ConfigModeInfo> rows = {
        {ConfigMode::Range, fixedName(QT_TRANSLATE_NOOP("ConfigModes", "数值范围模式")), ModeTag::range(),
         false, 1, true},
        {ConfigMode::List, fixedName(QT_TRANSLATE_NOOP("ConfigModes", "列举模式")), ModeTag::list(), false, 2,
         true},
        {ConfigMode::MultiDimension, fixedName(QT_TRANSLATE_NOOP("ConfigModes", "多维模式")),
         ModeTag::multiDimension(), false, 3, true},
        {ConfigMode::Characters, fixedName(QT_TRANSLATE_NOOP("ConfigModes", "字符范围模式")),
         ModeTag::range(), true, 4, true},
        {ConfigMode::Password, fixedName(QT_TRANSLATE_NOOP("ConfigModes", "密码模式")), ModeTag::password(),
         false, 5, true},
        {ConfigMode::Combination, fixedName(QT_TRANSLATE_NOOP("ConfigModes", "组合模式")),
         ModeTag::combination(), false, 6, true},
        {ConfigMode::Arithmetic, fixedName(QT_TRANSLATE_NOOP("ConfigModes", "四则运算模式")),
         ModeTag::arithmetic(), false, 0, false},
        {ConfigMode::Equation, fixedName(QT_TRANSLATE_NOOP("ConfigModes", "一次方程模式")),
         ModeTag::equations(), false, 0, false},
    };
    return rows;
}

const ConfigModeInfo& of(ConfigMode mode) {
    for (const ConfigModeInfo& row : all()) {
        if (row.mode == mode)
            return row;
    }
    // Every ConfigMode value has a row, so this fallback to the Range row is reached only for a
    // value outside the eight listed.
    return all().constFirst();
}

const ConfigModeInfo* byName(const QString& name) {
    for (const ConfigModeInfo& row : all()) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

const ConfigModeInfo* byTag(const QString& modeTag, bool characterPage) {
    for (const ConfigModeInfo& row : all()) {
        // The page flag counts only for the range tag. byTag(range, true) finds the Characters
        // row, while byTag(list, true) still finds the List row, whose characterPage is false.
        if (row.modeTag == modeTag && row.characterPage == (characterPage && modeTag == ModeTag::range()))
            return &row;
    }
    return nullptr;
}

QString shownName(const QString& name) {
    // Looked up by the stored UTF-8 text in the "ConfigModes" context. Qt returns the text
    // unchanged when no translation exists.
    return QCoreApplication::translate("ConfigModes", name.toUtf8().constData());
}

}  // namespace ConfigModes
