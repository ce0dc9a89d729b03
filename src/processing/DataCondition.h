// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Decimal.h"

// The conditions of the replace and filter operations: their choices with prompts and key rules, the
// checks of the typed condition with their alerts, and the test of one item.
//
// Numbers in conditions and items are read as exact decimals ("." as decimal point, optional sign), so
// 0.1 + 0.2 compares equal to 0.3. An item that does not read as a number never satisfies a numeric
// condition.
namespace DataCondition {

// What a condition field accepts while typing.
enum class KeyRule {
    AnythingButSpace,
    DigitsAndOneSpace,  // digits, backspace, and one space in the whole text
    Anything,
    Digits,  // digits and backspace
};

// The replace dialog's three choices, in order ("指定随机数", "指定范围内的随机数", "列举范围内的随机数").
enum class ReplaceForm { One = 1, Range = 2, List = 3 };
// The filter's seven conditions, in the order of the list.
enum class FilterKind { Between, Equal, Greater, Less, GreaterOrEqual, LessOrEqual, List };

struct Choice {
    QString caption;
    QString prompt;
    KeyRule keys;
};
Choice replaceChoice(ReplaceForm form);
Choice filterChoice(FilterKind kind);
inline constexpr int kFilterKinds = 7;
// The caption in the interface's language.
QString shownCaption(const Choice& choice);
std::optional<FilterKind> filterKindFromCaption(QStringView caption);

// The character to insert for `key` typed into `text` (caret at `cursor`, `selectionLength` selected),
// or a null QChar to discard it. Backspace is '\b', Enter '\r'.
QChar acceptKey(KeyRule rule, const QString& text, int cursor, int selectionLength, QChar key);

// The checks before a job starts: empty (or the prompt, read as empty) and one or two spaces.
QString replaceInputAlert(QStringView condition);
QString filterInputAlert(QStringView condition);

// Tests one item (UTF-8 bytes without spaces).
struct Matcher {
    enum class Test { Text, List, Between, Greater, Less, GreaterOrEqual, LessOrEqual };
    Test test = Test::Text;
    std::string text;               // Text
    std::vector<std::string> list;  // List
    Decimal low;                    // Between, and the number c of the comparisons
    Decimal high;                   // Between

    bool matches(std::string_view item) const;
};

// A checked condition: the matcher, or the alert that refuses the condition.
struct Parse {
    std::optional<Matcher> matcher;
    QString alert;
};
Parse replaceCondition(ReplaceForm form, const QString& condition);
Parse filterCondition(FilterKind kind, const QString& condition);

// An item's value as an exact decimal, when it reads as a number.
std::optional<Decimal> itemValue(std::string_view item);

}  // namespace DataCondition
