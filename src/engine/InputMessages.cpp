// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputMessages.h"

namespace InputMessages {

QString smallestCharEmpty() {
    return QStringLiteral("最小字符不能为空！");
}
QString biggestCharEmpty() {
    return QStringLiteral("最大字符不能为空！");
}

QString characterOrder(char32_t smallest, char32_t biggest) {
    const auto text = [](char32_t c) { return QString::fromUcs4(&c, 1); };
    return QStringLiteral("最小字符的ASCII码不可大于最大字符！") + u'\r' + u'"' + text(smallest) + u'"' +
           QStringLiteral("的ASCII码为") + QString::number(smallest) + QStringLiteral("，") + u'"' +
           text(biggest) + u'"' + QStringLiteral("的ASCII码为") + QString::number(biggest);
}

QString characterNotValid() {
    return QStringLiteral("最小字符和最大字符必须是完整的字符！");
}

QString countNotWhole() {
    return QStringLiteral("随机数数量必须是正整数！");
}
QString countTooLarge() {
    return QStringLiteral("随机数数量不能大于2147483647！");
}
QString countZero() {
    return QStringLiteral("随机数数量不能为0！");
}

QString rowCountEmpty(const QString& unit) {
    return QStringLiteral("随机数") + unit + QStringLiteral("不能为空！");
}
QString rowCountNotWhole(const QString& unit) {
    return QStringLiteral("随机数") + unit + QStringLiteral("必须是正整数！");
}
QString rowCountZero(const QString& unit) {
    return QStringLiteral("随机数") + unit + QStringLiteral("不能为0！");
}
QString rowCountTooLarge(const QString& unit) {
    return QStringLiteral("随机数") + unit + QStringLiteral("最高不可超过") +
           QString::number(kMaxDimensionRows) + u'！';
}
QString rowTypeMissing() {
    return QStringLiteral("请选择生成类型！");
}
QString rowDetailMissing() {
    return QStringLiteral("请输入详细参数！");
}
QString minimumEmpty() {
    return QStringLiteral("最小值不能为空！");
}
QString maximumEmpty() {
    return QStringLiteral("最大值不能为空！");
}
QString precisionEmptyOrZero() {
    return QStringLiteral("精确度不能为空或为0！");
}
QString precisionDecimalAboveOne() {
    return QStringLiteral("精确度不能为大于1的小数！");
}
QString unknownEmpty() {
    return QStringLiteral("未知数不能为空！");
}
QString rangeWithoutNonZero() {
    return QStringLiteral("取值范围内没有非0的值！");
}
QString unknownNotLetter() {
    return QStringLiteral("未知数必须是一个英文字母！");
}
QString unknownRepeated(const QString& rowName) {
    return QStringLiteral("未知数不能与【") + rowName + QStringLiteral("】的未知数相同！");
}
QString elementCountZero() {
    return QStringLiteral("方程元数不能为0！");
}
QString elementCountTooLarge() {
    return QStringLiteral("方程元数最大不可超过26！");
}

QString listEmpty() {
    return QStringLiteral("随机数集合不能为空！");
}

}  // namespace InputMessages
