// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataCondition.h"

#include <QCoreApplication>
#include <algorithm>

#include "RecordText.h"

namespace DataCondition {

namespace {

// Matchers compare the raw UTF-8 bytes of items, so condition text is turned into the same bytes.
std::string utf8(QStringView text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A choice's caption is also the name zorvane-cli takes (filterKindFromCaption): it stays as written,
// and the windows show it through shownCaption().
QString fixedCaption(const char* text) {
    return QString::fromUtf8(text);
}

// Only exactly one or two spaces count here; three spaces get no alert from this check.
bool isOneOrTwoSpaces(QStringView text) {
    return text == u" " || text == u"  ";
}

// "min max", split at the first space; the alerts name `subject`.
Parse rangeCondition(const QString& condition, const QString& subject) {
    // Everything after the first space is taken as the high text as a whole. "1 5" gives 1 and 5;
    // "1" alone leaves high empty and gets the empty-value alert.
    const qsizetype space = condition.indexOf(u' ');
    const QString low = space < 0 ? condition : condition.left(space);
    const QString high = space < 0 ? QString() : condition.mid(space + 1);
    if (low.isEmpty() || high.isEmpty())
        return {std::nullopt,
                QCoreApplication::translate("DataCondition", "%1的最小值和最大值均不能为空！").arg(subject)};
    const std::optional<Decimal> lowValue = Decimal::parse(low);
    const std::optional<Decimal> highValue = Decimal::parse(high);
    if (!lowValue || !highValue)
        return {std::nullopt,
                QCoreApplication::translate("DataCondition", "%1的最小值和最大值必须是数值！").arg(subject)};
    // Equal bounds pass: "5 5" gives a range holding only 5.
    if (*lowValue > *highValue)
        return {std::nullopt,
                QCoreApplication::translate("DataCondition", "%1的最小值不可大于最大值！").arg(subject)};
    Matcher matcher;
    matcher.test = Matcher::Test::Between;
    matcher.low = *lowValue;
    matcher.high = *highValue;
    return {matcher, {}};
}

// The entries are kept as text, not read as numbers, so a list may hold anything that splits into
// items.
Parse listCondition(const QString& condition) {
    Matcher matcher;
    matcher.test = Matcher::Test::List;
    for (const QStringView entry : RecordText::items(condition))
        matcher.list.push_back(utf8(entry));
    // Sorting lets Matcher::matches use binary_search; duplicate entries stay and do no harm to
    // the search.
    std::sort(matcher.list.begin(), matcher.list.end());
    return {matcher, {}};
}

// An exact byte comparison: condition "5" matches the item "5" but not "05" or "5.0".
Parse textCondition(const QString& condition) {
    Matcher matcher;
    matcher.test = Matcher::Test::Text;
    matcher.text = utf8(condition);
    return {matcher, {}};
}

}  // namespace

// Each case gives the untranslated caption, the translated prompt and the key rule of the
// condition field.
Choice replaceChoice(ReplaceForm form) {
    switch (form) {
        case ReplaceForm::One:
            return {fixedCaption(QT_TRANSLATE_NOOP("DataCondition", "指定随机数")),
                    QCoreApplication::translate("DataCondition", "在这里输入要替换的随机数"),
                    KeyRule::AnythingButSpace};
        case ReplaceForm::Range:
            return {fixedCaption(QT_TRANSLATE_NOOP("DataCondition", "指定范围内的随机数")),
                    QCoreApplication::translate("DataCondition",
                                                "在这里输入要替换随机数的范围，最小值和最大值用空格隔开"),
                    KeyRule::DigitsAndOneSpace};
        case ReplaceForm::List:
            return {fixedCaption(QT_TRANSLATE_NOOP("DataCondition", "列举范围内的随机数")),
                    QCoreApplication::translate("DataCondition",
                                                "在这里输入要替换随机数的列举集合，各随机数之间用空格隔开"),
                    KeyRule::Anything};
    }
    // Reached only for a value outside the enum, such as 0; the value-initialised Choice has empty
    // texts and KeyRule::AnythingButSpace.
    return {};
}

// The cases follow the enum order, which filterKindFromCaption relies on when it counts from 0.
Choice filterChoice(FilterKind kind) {
    switch (kind) {
        case FilterKind::Between:
            return {fixedCaption(QT_TRANSLATE_NOOP("DataCondition", "介于")),
                    QCoreApplication::translate("DataCondition",
                                                "在这里输入筛选随机数的范围，最小值与最大值之间用空格隔开"),
                    KeyRule::DigitsAndOneSpace};
        case FilterKind::Equal:
            return {fixedCaption(QT_TRANSLATE_NOOP("DataCondition", "等于")),
                    QCoreApplication::translate("DataCondition", "在这里输入要筛选随机数的数值"),
                    KeyRule::AnythingButSpace};
        case FilterKind::Greater:
            return {fixedCaption(QT_TRANSLATE_NOOP("DataCondition", "大于")),
                    QCoreApplication::translate("DataCondition", "在这里输入大于筛选随机数的数"),
                    KeyRule::Digits};
        case FilterKind::Less:
            return {fixedCaption(QT_TRANSLATE_NOOP("DataCondition", "小于")),
                    QCoreApplication::translate("DataCondition", "在这里输入小于筛选随机数的数"),
                    KeyRule::Digits};
        case FilterKind::GreaterOrEqual:
            return {fixedCaption(QT_TRANSLATE_NOOP("DataCondition", "大于或等于")),
                    QCoreApplication::translate("DataCondition", "在这里输入大于或等于筛选随机数的数"),
                    KeyRule::Digits};
        case FilterKind::LessOrEqual:
            return {fixedCaption(QT_TRANSLATE_NOOP("DataCondition", "小于或等于")),
                    QCoreApplication::translate("DataCondition", "在这里输入小于或等于筛选随机数的数"),
                    KeyRule::Digits};
        case FilterKind::List:
            return {fixedCaption(QT_TRANSLATE_NOOP("DataCondition", "列举")),
                    QCoreApplication::translate("DataCondition",
                                                "在这里输入筛选随机数的列举集合，各随机数之间用空格隔开"),
                    KeyRule::Anything};
    }
    return {};
}

// The stored caption is the translation source, so translating it in the same context at display
// time gives the shown text, or the source itself when no translation exists.
QString shownCaption(const Choice& choice) {
    return QCoreApplication::translate("DataCondition", choice.caption.toUtf8().constData());
}

// Counts 0 to kFilterKinds - 1 and compares with the untranslated caption, so a translated caption
// gives nullopt.
std::optional<FilterKind> filterKindFromCaption(QStringView caption) {
    for (int i = 0; i < kFilterKinds; ++i) {
        const auto kind = static_cast<FilterKind>(i);
        if (filterChoice(kind).caption == caption)
            return kind;
    }
    return std::nullopt;
}

QChar acceptKey(KeyRule rule, const QString& text, int cursor, int selectionLength, QChar key) {
    // Backspace and Enter pass under every rule, so a field can always be edited and confirmed.
    if (key == u'\b' || key == u'\r')
        return key;
    switch (rule) {
        case KeyRule::Anything:
            return key;
        case KeyRule::AnythingButSpace:
            return key == u' ' ? QChar() : key;
        case KeyRule::Digits:
            return key >= u'0' && key <= u'9' ? key : QChar();
        // Digits always pass; any other key but a space is discarded.
        case KeyRule::DigitsAndOneSpace: {
            if (key >= u'0' && key <= u'9')
                return key;
            if (key != u' ')
                return {};
            // One space in the whole text: the selection that the key replaces does not count.
            QString rest = text;
            // The selection is taken to start at `cursor`. With "12 34", cursor 2 and one
            // character selected, rest is "1234" and a typed space is kept; with nothing selected
            // the existing space makes it refused.
            rest.remove(cursor, selectionLength);
            return rest.contains(u' ') ? QChar() : key;
        }
    }
    // Reached only for a value outside the KeyRule enum.
    return {};
}

QString replaceInputAlert(QStringView condition) {
    // Empty is checked before spaces; any other text, even three spaces, gets an empty alert from
    // this function.
    if (condition.isEmpty())
        return QCoreApplication::translate("DataCondition", "替换内容不能为空！");
    if (isOneOrTwoSpaces(condition))
        return QCoreApplication::translate("DataCondition", "替换内容不能为空格！");
    return {};
}

QString filterInputAlert(QStringView condition) {
    if (condition.isEmpty())
        return QCoreApplication::translate("DataCondition", "筛选条件不能为空！");
    if (isOneOrTwoSpaces(condition))
        return QCoreApplication::translate("DataCondition", "筛选条件不能为空格！");
    return {};
}

Parse replaceCondition(ReplaceForm form, const QString& condition) {
    switch (form) {
        // The form "指定随机数" takes any text as an exact item to match, numeric or not.
        case ReplaceForm::One:
            return textCondition(condition);
        case ReplaceForm::Range:
            return rangeCondition(condition, QCoreApplication::translate("DataCondition", "替换内容"));
        case ReplaceForm::List:
            return listCondition(condition);
    }
    return {};
}

Parse filterCondition(FilterKind kind, const QString& condition) {
    // Between and List are handled before the numeric check, so list entries need not be numbers.
    if (kind == FilterKind::Between)
        return rangeCondition(condition, QCoreApplication::translate("DataCondition", "筛选条件"));
    if (kind == FilterKind::List)
        return listCondition(condition);
    const std::optional<Decimal> value = Decimal::parse(condition);
    if (!value)
        return {std::nullopt, QCoreApplication::translate("DataCondition", "筛选条件必须是数值！")};
    // Equal must read as a number but is then matched as text: "5" matches the item "5" and not
    // "5.0".
    if (kind == FilterKind::Equal)
        return textCondition(condition);
    Matcher matcher;
    // `low` holds the compared number for the one-sided tests.
    matcher.low = *value;
    switch (kind) {
        case FilterKind::Greater:
            matcher.test = Matcher::Test::Greater;
            break;
        case FilterKind::Less:
            matcher.test = Matcher::Test::Less;
            break;
        case FilterKind::GreaterOrEqual:
            matcher.test = Matcher::Test::GreaterOrEqual;
            break;
        // Only LessOrEqual reaches here, since Between, Equal and List returned above.
        default:
            matcher.test = Matcher::Test::LessOrEqual;
            break;
    }
    return {matcher, {}};
}

std::optional<Decimal> itemValue(std::string_view item) {
    // Numbers are ASCII: widen short ASCII items on the stack, everything else through QString.
    constexpr std::size_t kShort = 64;
    // Items of up to 64 bytes are widened byte by byte into a stack buffer; a byte of 0x80 or
    // above ends the read at once, as a number is all ASCII.
    if (item.size() <= kShort) {
        char16_t units[kShort];
        for (std::size_t i = 0; i < item.size(); ++i) {
            const auto byte = static_cast<unsigned char>(item[i]);
            if (byte >= 0x80)
                return std::nullopt;
            units[i] = byte;
        }
        return Decimal::parse(QStringView(units, static_cast<qsizetype>(item.size())));
    }
    // Longer items go through a full UTF-8 decode before parsing.
    return Decimal::parse(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
}

bool Matcher::matches(std::string_view item) const {
    switch (test) {
        // Text and List compare bytes and never read the item as a number.
        case Test::Text:
            return item == text;
        case Test::List:
            return std::binary_search(list.begin(), list.end(), item);
        default:
            break;
    }
    // Numeric tests read the item once; an item that is no number matches none of them.
    const std::optional<Decimal> value = itemValue(item);
    if (!value)
        return false;
    switch (test) {
        case Test::Between:
            // Both bounds are inclusive: "1 5" keeps 1 and 5.
            return low <= *value && *value <= high;
        case Test::Greater:
            return *value > low;
        case Test::Less:
            return *value < low;
        case Test::GreaterOrEqual:
            return *value >= low;
        case Test::LessOrEqual:
            return *value <= low;
        default:
            return false;
    }
}

}  // namespace DataCondition
