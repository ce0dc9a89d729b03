// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSort.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>

#include "RecordItems.h"
#include "RecordNumber.h"
#include "RecordText.h"

namespace DataDispose {

namespace {

using Item = RecordItems::Item;

// Equal keys keep the record's order, so that the result does not depend on the sort algorithm.
bool before(const Item& a, const Item& b) {
    return a.offset < b.offset;
}

std::vector<Item> byNumber(const RecordItems& record) {
    struct Whole {
        long long value;
        Item item;
    };
    struct Exact {
        Decimal value;
        Item item;
    };
    std::vector<Whole> wholes;
    std::vector<Exact> exacts;
    std::vector<Item> others;
    wholes.reserve(record.items().size());
    for (const Item& item : record.items()) {
        const std::optional<RecordNumber> number = RecordNumber::read(record.at(item));
        if (!number)
            others.push_back(item);
        else if (number->isWhole())
            wholes.push_back({number->whole(), item});
        else
            exacts.push_back({number->decimal(), item});
    }
    std::sort(wholes.begin(), wholes.end(), [](const Whole& a, const Whole& b) {
        return a.value != b.value ? a.value < b.value : before(a.item, b.item);
    });
    std::sort(exacts.begin(), exacts.end(), [](const Exact& a, const Exact& b) {
        const auto order = a.value <=> b.value;
        return order != 0 ? order < 0 : before(a.item, b.item);
    });
    std::sort(others.begin(), others.end(), [&](const Item& a, const Item& b) {
        const int order = record.at(a).compare(record.at(b));  // UTF-16 code units
        return order != 0 ? order < 0 : before(a, b);
    });

    // The numbers merged by value, then the rest.
    std::vector<Item> order;
    order.reserve(record.items().size());
    auto w = wholes.begin();
    auto e = exacts.begin();
    while (w != wholes.end() || e != exacts.end()) {
        bool takeWhole = e == exacts.end();
        if (w != wholes.end() && e != exacts.end()) {
            const auto cmp = Decimal::fromInteger(w->value) <=> e->value;
            takeWhole = cmp < 0 || (cmp == 0 && before(w->item, e->item));
        }
        order.push_back(takeWhole ? (w++)->item : (e++)->item);
    }
    order.insert(order.end(), others.begin(), others.end());
    return order;
}

// Letters and digits of ASCII as the root collation orders them with letter case ignored: digits
// before letters, a and A alike. 0 for any other character.
int alphanumericRank(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return 1 + (c - u'0');
    if (c >= u'a' && c <= u'z')
        return 11 + (c - u'a');
    if (c >= u'A' && c <= u'Z')
        return 11 + (c - u'A');
    return 0;
}

bool isAlphanumeric(QStringView item) {
    for (const QChar c : item) {
        if (alphanumericRank(c.unicode()) == 0)
            return false;
    }
    return true;
}

int compareAlphanumeric(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int x = alphanumericRank(a[i].unicode());
        const int y = alphanumericRank(b[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// True when the locale's collator orders letters and digits exactly as compareAlphanumeric does: checked
// on every pair of single letters and digits and on the pairs that locales are known to tailor (Danish
// "aa", Czech "ch", Spanish "ll", Lithuanian "y", Swedish "v"/"w", Dutch "ij", ...). Then a record of
// letters and digits only is sorted without the collator, which is many times faster.
bool collatorAgreesOnAlphanumerics(const QCollator& collator) {
    QStringList probes;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        probes.append(QString(QChar(c)));
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        probes.append(QString(QChar(c)));
        probes.append(QString(QChar(static_cast<char16_t>(c - u'a' + u'A'))));
    }
    probes << QStringLiteral("aa") << QStringLiteral("Aa") << QStringLiteral("ab") << QStringLiteral("az")
           << QStringLiteral("ch") << QStringLiteral("Ch") << QStringLiteral("cz") << QStringLiteral("hz")
           << QStringLiteral("ll") << QStringLiteral("lz") << QStringLiteral("ij") << QStringLiteral("iz")
           << QStringLiteral("dz") << QStringLiteral("dzs") << QStringLiteral("cs") << QStringLiteral("gy")
           << QStringLiteral("ly") << QStringLiteral("ny") << QStringLiteral("sz") << QStringLiteral("ty")
           << QStringLiteral("zs") << QStringLiteral("th") << QStringLiteral("ng") << QStringLiteral("rr")
           << QStringLiteral("a1") << QStringLiteral("a10") << QStringLiteral("a9") << QStringLiteral("10")
           << QStringLiteral("9");
    for (const QString& a : probes) {
        for (const QString& b : probes) {
            const int expected = compareAlphanumeric(a, b);
            const int actual = collator.compare(a, b);
            if ((expected < 0) != (actual < 0) || (expected > 0) != (actual > 0))
                return false;
        }
    }
    return true;
}

std::vector<Item> byValue(const RecordItems& record) {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<Item> order = record.items();
    const bool fast = std::all_of(order.begin(), order.end(),
                                  [&](const Item& item) { return isAlphanumeric(record.at(item)); }) &&
                      collatorAgreesOnAlphanumerics(collator);
    const auto compare = [&](QStringView x, QStringView y) {
        return fast ? compareAlphanumeric(x, y) : collator.compare(x, y);
    };
    std::sort(order.begin(), order.end(), [&](const Item& a, const Item& b) {
        const QStringView x = record.at(a);
        const QStringView y = record.at(b);
        int cmp = compare(x, y);
        if (cmp == 0)
            cmp = x.compare(y);  // "A" and "a" are equal to the collator: a fixed order all the same
        return cmp != 0 ? cmp < 0 : before(a, b);
    });
    return order;
}

// Whether the joined record has an item: a character other than the space that is not part of a CR LF.
bool joinedHasItems(QStringView record) {
    const qsizetype size = record.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (record[i] == u'\r' && i + 1 < size && record[i + 1] == u'\n') {
            ++i;
            continue;
        }
        if (record[i] != u' ')
            return true;
    }
    return false;
}

QString sorted(QString record, SortKey key, bool descending) {
    if (!joinedHasItems(record))
        return record;
    const RecordItems items(std::move(record));
    std::vector<Item> order = key == SortKey::Number ? byNumber(items) : byValue(items);
    if (descending)
        std::reverse(order.begin(), order.end());
    return items.canonical(order);
}

}  // namespace

std::optional<SortKey> sortKeyFromName(QStringView name) {
    if (name == u"number")
        return SortKey::Number;
    if (name == u"value")
        return SortKey::Value;
    return std::nullopt;
}

QString RandomSort(QString recordgroup, SortKey xsortway) {
    return sorted(std::move(recordgroup), xsortway, false);
}

QString RandomKSort(QString recordgroup, SortKey xsortway) {
    return sorted(std::move(recordgroup), xsortway, true);
}

}  // namespace DataDispose
