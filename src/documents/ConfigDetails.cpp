// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigDetails.h"

#include <QCoreApplication>

#include "engine/multidimension/MultiDimensionTypes.h"
#include "forms/ConfigModes.h"

namespace ConfigDetails {

namespace {

// The gap between fields that share one line.
const QString kGap = QStringLiteral("    ");
// The marker that stands for a line break inside an item attribute; it is replaced by a real
// newline and an indent.
const QString kNewline = QStringLiteral("//newline//");

QString attr(const QDomElement& element, const char16_t* name) {
    // An absent attribute, or a null element, reads as an empty string, so a missing field shows
    // nothing after its label.
    return element.attribute(QString::fromUtf16(name));
}

QString range(const QDomElement& e, const QString& lead) {
    // The caller's lead carries the label of the smallest value, so each caller ends its lead with
    // its own "最小值：" text.
    return lead + attr(e, u"Smallest") + kGap + QCoreApplication::translate("ConfigDetails", "最大值：") +
           attr(e, u"Biggest") + kGap + QCoreApplication::translate("ConfigDetails", "精确度：") +
           attr(e, u"Precision");
}

// The value line of the arithmetic and equation grids.
QString valueLine(const QDomElement& item) {
    // The item's Name goes in 【】 before the range.
    return range(item,
                 QCoreApplication::translate("ConfigDetails", "    【%1】最小值：").arg(attr(item, u"Name")));
}

// The listed words, joined by the interface's comma.
QString joined(const QStringList& words) {
    return words.join(QCoreApplication::translate("ConfigDetails", "，"));
}

QString optionWords(const QDomElement& e) {
    QStringList words;
    // A flag counts only when it is exactly "1"; any other value, absent included, leaves its word
    // out. The order is fixed, and no flags give an empty string.
    if (attr(e, u"Lower") == u"1")
        words << QCoreApplication::translate("ConfigDetails", "小写字母");
    if (attr(e, u"Upper") == u"1")
        words << QCoreApplication::translate("ConfigDetails", "大写字母");
    if (attr(e, u"Number") == u"1")
        words << QCoreApplication::translate("ConfigDetails", "数字");
    if (attr(e, u"Sign") == u"1")
        words << QCoreApplication::translate("ConfigDetails", "特殊符号");
    return joined(words);
}

void appendFlags(QStringList& lines, const QDomElement& record) {
    QStringList flags;
    if (attr(record, u"AllowRepeat") == u"1")
        flags << QCoreApplication::translate("ConfigDetails", "允许重复");
    if (attr(record, u"AllowNewLine") == u"1")
        flags << QCoreApplication::translate("ConfigDetails", "换行记录");
    // The flags line is added only when at least one flag is set.
    if (!flags.isEmpty())
        lines.append(QStringLiteral("  ") + joined(flags));
}

// The type line(s) of a dimension (`group` false) or a group.
void appendTypeLines(QStringList& lines, const QString& type, const QDomElement& info, bool group) {
    // An unknown type adds no line, so only the row heading shows.
    if (type == PartTypeTexts::range()) {
        lines.append(range(info, QCoreApplication::translate("ConfigDetails", "    随机数最小值：")));
    } else if (type == PartTypeTexts::list()) {
        const QString item = attr(info, u"Item");
        // Item holds "head;items": the head before the first ';' selects a single line (0) or
        // several (1), and the rest, further semicolons included, is the item text; "0;a b" shows
        // "a b".
        const qsizetype cut = item.indexOf(u';');
        const QString head = cut < 0 ? item : item.left(cut);
        const QString items = cut < 0 ? QString() : item.mid(cut + 1);
        // Any other head, including a text with no ';', adds nothing.
        if (head == u"0") {
            lines.append(QCoreApplication::translate("ConfigDetails", "    随机数集合：") + items);
        } else if (head == u"1") {
            lines.append(QCoreApplication::translate("ConfigDetails", "    随机数集合：(多行列举)"));
            QString rows = items;
            // Group rows continue under the six-space indent of the first row; dimension rows
            // continue at the start of the line.
            rows.replace(kNewline, group ? QStringLiteral("\n      ") : QStringLiteral("\n"));
            lines.append(QStringLiteral("      ") + rows);
        }
    } else if (type == PartTypeTexts::password()) {
        lines.append(QCoreApplication::translate("ConfigDetails", "    密码长度：") + attr(info, u"Length") +
                     kGap + QCoreApplication::translate("ConfigDetails", "密码选项：") + optionWords(info));
    } else if (type == PartTypeTexts::numbering()) {
        const QString useId = attr(info, u"UseId");
        const qsizetype cut = useId.indexOf(u';');
        // UseId is read the same way: the head before the first ';' selects 数字 or 自定义, and 自定义
        // shows the text after it as the numbering set.
        const QString head = cut < 0 ? useId : useId.left(cut);
        if (head == u"数字")
            lines.append(QCoreApplication::translate("ConfigDetails", "    数字编号"));
        else if (head == u"自定义")
            lines.append(QCoreApplication::translate("ConfigDetails", "    自定义编号    编号集合：") +
                         useId.mid(cut + 1));
    } else if (type == PartTypeTexts::fixed()) {
        lines.append(QCoreApplication::translate("ConfigDetails", "    值：") + attr(info, u"Value"));
    }
}

void appendRows(QStringList& lines, const QDomElement& base, bool group) {
    // Every child element counts as a row, whatever its name, and rows are numbered from 1.
    int i = 0;
    for (QDomElement row = base.firstChildElement(); !row.isNull(); row = row.nextSiblingElement()) {
        ++i;
        const QString type = attr(row, u"Type");
        lines.append((group ? QCoreApplication::translate("ConfigDetails", "  第%1组")
                            : QCoreApplication::translate("ConfigDetails", "  第%1维"))
                         .arg(i));
        // Only dimensions print their type; groups show the type's details alone.
        if (!group)
            lines.append(QCoreApplication::translate("ConfigDetails", "    生成类型：") + type);
        // Groups keep their details in ItemInfo and dimensions in WsInfo; a missing child is a
        // null element, whose attributes read empty.
        appendTypeLines(lines, type,
                        row.firstChildElement(group ? QStringLiteral("ItemInfo") : QStringLiteral("WsInfo")),
                        group);
    }
}

void appendAdvanced(QStringList& lines, const QDomElement& high) {
    // Form 1, 2 or 3 chooses the label; any other form gives none.
    if (attr(high, u"Remove") == u"1") {
        lines.append(QCoreApplication::translate("ConfigDetails", "  排除随机数："));
        const QDomElement remove = high.firstChildElement(QStringLiteral("Remove"));
        const QString form = attr(remove, u"Form");
        QString formText;
        if (form == u"1")
            formText = QCoreApplication::translate("ConfigDetails", "指定随机数：");
        else if (form == u"2")
            formText = QCoreApplication::translate("ConfigDetails", "指定范围内的随机数：");
        else if (form == u"3")
            formText = QCoreApplication::translate("ConfigDetails", "列举范围内的随机数：");
        const QString content = attr(remove, u"Content");
        // The line is left out only when both the label and the content are empty.
        if (!formText.isEmpty() || !content.isEmpty())
            lines.append(kGap + formText + content);
    }
    if (attr(high, u"AddZero") == u"1") {
        const QDomElement zero = high.firstChildElement(QStringLiteral("AddZero"));
        lines.append(QCoreApplication::translate("ConfigDetails", "  随机数补零："));
        // Front and Behind are shown as stored, one line for both counts.
        lines.append(kGap + QCoreApplication::translate("ConfigDetails", "小数点前保留位数：") +
                     attr(zero, u"Front") + kGap +
                     QCoreApplication::translate("ConfigDetails", "小数点后保留位数：") +
                     attr(zero, u"Behind"));
    }
}

// The list mode's items, on one line or (multi-line lists) one item per line.
void appendListItems(QStringList& lines, const QDomElement& base) {
    const QString useRows = attr(base, u"UseRows");
    // UseRows 0 shows the items on one line; 1 shows them one per line, each kNewline becoming a
    // newline and four spaces so that later rows line up under the first; any other value shows
    // nothing.
    if (useRows == u"0") {
        lines.append(QCoreApplication::translate("ConfigDetails", "  随机数集合：") + attr(base, u"Item"));
    } else if (useRows == u"1") {
        lines.append(QCoreApplication::translate("ConfigDetails", "  随机数集合：(多行列举)"));
        QString rows = attr(base, u"Item");
        rows.replace(kNewline, QStringLiteral("\n    "));
        lines.append(kGap + rows);
    }
}

void appendArithmetic(QStringList& lines, const QDomElement& base) {
    lines.append(QCoreApplication::translate("ConfigDetails", "  题目类型：") + attr(base, u"Type"));
    lines.append(QCoreApplication::translate("ConfigDetails", "  题目选项：") + attr(base, u"Option"));
    // Only Item children of the first ValueItem are shown, in document order.
    const QDomElement values = base.firstChildElement(QStringLiteral("ValueItem"));
    for (QDomElement item = values.firstChildElement(QStringLiteral("Item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("Item")))
        lines.append(valueLine(item));
}

// The unknowns of the first grid with their ranges, then the values of the second.
void appendEquations(QStringList& lines, const QDomElement& base) {
    lines.append(QCoreApplication::translate("ConfigDetails", "  方程元数：") + attr(base, u"ElementCount"));
    // Element1 items show Name and NName with their range; Element2 items use the same value line
    // as the arithmetic grid.
    const QDomElement first = base.firstChildElement(QStringLiteral("Element1"));
    for (QDomElement item = first.firstChildElement(QStringLiteral("Item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("Item")))
        lines.append(
            range(item, QCoreApplication::translate("ConfigDetails", "    【%1】未知数：%2    最小值：")
                            .arg(attr(item, u"Name"), attr(item, u"NName"))));
    const QDomElement second = base.firstChildElement(QStringLiteral("Element2"));
    for (QDomElement item = second.firstChildElement(QStringLiteral("Item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("Item")))
        lines.append(valueLine(item));
}

}  // namespace

QStringList lines(const QDomElement& config, int number) {
    const QString mode = attr(config, u"Mode");
    const QDomElement base = config.firstChildElement(QStringLiteral("BaseInfo"));
    const QDomElement record = config.firstChildElement(QStringLiteral("RecordInfo"));
    // The count is read once and used both by countLine and by the question-count line of the
    // arithmetic and equation modes.
    const QString count = attr(config.firstChildElement(QStringLiteral("RanCount")), u"Count");
    const QString countLine = QCoreApplication::translate("ConfigDetails", "  生成的随机数数量：") + count;

    // These four heading lines are written for every mode, unknown ones included.
    QStringList lines = {
        QCoreApplication::translate("ConfigDetails", "配置编号：") + QString::number(number),
        QCoreApplication::translate("ConfigDetails", "配置名称：") + attr(config, u"Name"),
        QCoreApplication::translate("ConfigDetails", "生成模式：") + ConfigModes::shownName(mode),
        QCoreApplication::translate("ConfigDetails", "详细参数：")};
    // The mode is compared against its stored Chinese name; ConfigModes::shownName gives only the
    // name shown in the heading.
    if (mode == u"数值范围模式") {
        lines.append(range(base, QCoreApplication::translate("ConfigDetails", "  最小值：")));
        lines.append(countLine);
        appendFlags(lines, record);
    } else if (mode == u"字符范围模式") {
        lines.append(QCoreApplication::translate("ConfigDetails", "  最小字符：") +
                     attr(base, u"SmallestChar") + kGap +
                     QCoreApplication::translate("ConfigDetails", "最大字符：") + attr(base, u"BiggestChar") +
                     kGap);
        lines.append(countLine);
        appendFlags(lines, record);
    } else if (mode == u"列举模式") {
        appendListItems(lines, base);
        lines.append(countLine);
        appendFlags(lines, record);
    } else if (mode == u"多维模式") {
        lines.append(QCoreApplication::translate("ConfigDetails", "  维数：") + attr(base, u"WsCount"));
        appendRows(lines, base, false);
        lines.append(QCoreApplication::translate("ConfigDetails", "  生成格式：") + attr(base, u"Type"));
        lines.append(countLine);
        appendFlags(lines, record);
    } else if (mode == u"密码模式") {
        lines.append(QCoreApplication::translate("ConfigDetails", "  密码长度：") + attr(base, u"Length"));
        lines.append(QCoreApplication::translate("ConfigDetails", "  密码选项：") + optionWords(base));
        lines.append(countLine);
        appendFlags(lines, record);
    } else if (mode == u"组合模式") {
        lines.append(QCoreApplication::translate("ConfigDetails", "  组数：") + attr(base, u"ItemCount"));
        appendRows(lines, base, true);
        lines.append(countLine);
        appendFlags(lines, record);
    } else if (mode == u"四则运算模式" || mode == u"一次方程模式") {
        // These two modes show no flags line; of the record flags only AllowNewLine is shown.
        if (mode == u"四则运算模式")
            appendArithmetic(lines, base);
        else
            appendEquations(lines, base);
        lines.append(QCoreApplication::translate("ConfigDetails", "  题目数量：") + count);
        if (attr(record, u"AllowNewLine") == u"1")
            lines.append(QCoreApplication::translate("ConfigDetails", "  换行记录"));
        return lines;  // no advanced parameters
    }
    // Every other mode, unknown ones included, gets the advanced parameters; a missing HighInfo is
    // a null element, whose flags read empty, so nothing is added.
    appendAdvanced(lines, config.firstChildElement(QStringLiteral("HighInfo")));
    return lines;
}

}  // namespace ConfigDetails
