// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputMessages.h"

#include <QCoreApplication>

namespace InputMessages {

namespace {
// The two units of the row counts, shown in the interface's language.
[[maybe_unused]] constexpr const char* kUnits[] = {QT_TRANSLATE_NOOP("InputMessages", "维数"),
                                                   QT_TRANSLATE_NOOP("InputMessages", "组数")};

// The unit's UTF-8 bytes are the source key in this context. kUnits marks the two units for the
// translation tools, and a unit not among them comes back as given.
QString unitText(const QString& unit) {
    return QCoreApplication::translate("InputMessages", unit.toUtf8().constData());
}
}  // namespace

QString smallestCharEmpty() {
    return QCoreApplication::translate("InputMessages", "最小字符不能为空！");
}
QString biggestCharEmpty() {
    return QCoreApplication::translate("InputMessages", "最大字符不能为空！");
}

QString characterOrder(char32_t smallest, char32_t biggest) {
    // fromUcs4 with one code point builds the character's text, which is a surrogate pair above
    // the basic plane.
    const auto text = [](char32_t c) { return QString::fromUcs4(&c, 1); };
    // The multi-argument arg() fills %1 to %4 in one pass, so a '%' in a character is not read as
    // a placeholder. For example, smallest 'b' and biggest 'a' give
    // "\"b\"的ASCII码为98，\"a\"的ASCII码为97" after the rule line, joined by a lone CR. The codes come
    // from QString::number, so they are decimal code points even beyond ASCII.
    return QCoreApplication::translate(
               "InputMessages",
               "最小字符的ASCII码不可大于最大字符！\r\"%1\"的ASCII码为%2，\"%3\"的ASCII码为%4")
        .arg(text(smallest), QString::number(smallest), text(biggest), QString::number(biggest));
}

QString characterNotValid() {
    return QCoreApplication::translate("InputMessages", "最小字符和最大字符必须是完整的字符！");
}

QString countNotWhole() {
    return QCoreApplication::translate("InputMessages", "随机数数量必须是正整数！");
}
QString countTooLarge() {
    return QCoreApplication::translate("InputMessages", "随机数数量不能大于2147483647！");
}
QString countZero() {
    return QCoreApplication::translate("InputMessages", "随机数数量不能为0！");
}

// The translated unit is put into the already translated sentence, so each language keeps its own
// word order around %1.
QString rowCountEmpty(const QString& unit) {
    return QCoreApplication::translate("InputMessages", "随机数%1不能为空！").arg(unitText(unit));
}
QString rowCountNotWhole(const QString& unit) {
    return QCoreApplication::translate("InputMessages", "随机数%1必须是正整数！").arg(unitText(unit));
}
QString rowCountZero(const QString& unit) {
    return QCoreApplication::translate("InputMessages", "随机数%1不能为0！").arg(unitText(unit));
}
QString rowCountTooLarge(const QString& unit) {
    // The limit is read from kMaxDimensionRows, so the message always shows the bound the checks
    // use.
    return QCoreApplication::translate("InputMessages", "随机数%1最高不可超过%2！")
        .arg(unitText(unit), QString::number(kMaxDimensionRows));
}
QString rowTypeMissing() {
    return QCoreApplication::translate("InputMessages", "请选择生成类型！");
}
QString rowDetailMissing() {
    return QCoreApplication::translate("InputMessages", "请输入详细参数！");
}
QString minimumEmpty() {
    return QCoreApplication::translate("InputMessages", "最小值不能为空！");
}
QString maximumEmpty() {
    return QCoreApplication::translate("InputMessages", "最大值不能为空！");
}
QString precisionEmptyOrZero() {
    return QCoreApplication::translate("InputMessages", "精确度不能为空或为0！");
}
QString precisionDecimalAboveOne() {
    return QCoreApplication::translate("InputMessages", "精确度不能为大于1的小数！");
}
QString unknownEmpty() {
    return QCoreApplication::translate("InputMessages", "未知数不能为空！");
}
QString rangeWithoutNonZero() {
    return QCoreApplication::translate("InputMessages", "取值范围内没有非0的值！");
}
QString unknownNotLetter() {
    return QCoreApplication::translate("InputMessages", "未知数必须是一个英文字母！");
}
// rowName is inserted as given, untranslated, between the brackets.
QString unknownRepeated(const QString& rowName) {
    return QCoreApplication::translate("InputMessages", "未知数不能与【%1】的未知数相同！").arg(rowName);
}
QString elementCountZero() {
    return QCoreApplication::translate("InputMessages", "方程元数不能为0！");
}
QString elementCountTooLarge() {
    return QCoreApplication::translate("InputMessages", "方程元数最大不可超过26！");
}

// Shown by the list branch when no usable item remains.
QString listEmpty() {
    return QCoreApplication::translate("InputMessages", "随机数集合不能为空！");
}

}  // namespace InputMessages
