// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSort.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "RecordItems.h"
#include "RecordNumber.h"
#include "RecordText.h"
#include "StopCheck.h"
#include "Utf8Text.h"

namespace RecordData {

namespace {

constexpr std::string_view kItemEnd = "  ";

// An item of the joined record by the offset of its first byte: it ends at the next space or at the
// end of the record, so eight bytes locate it.
using Offset = std::uint64_t;

std::string_view itemAt(std::string_view text, Offset offset) {
    const char* const begin = text.data() + offset;
    const void* const space = std::memchr(begin, ' ', text.size() - offset);
    const char* const end = space != nullptr ? static_cast<const char*>(space) : text.data() + text.size();
    return {begin, static_cast<std::size_t>(end - begin)};
}

void writeItem(RecordOutput& out, std::string_view text, Offset offset) {
    out.append(itemAt(text, offset));
    out.append(kItemEnd);
}

// std::sort on two cores without extra memory: one partition around a sampled pivot, then each side
// on its own thread. The order is the comparator's alone, so the result is the same as std::sort's
// whenever the comparator is a strict total order (every comparator here ends on the offset).
template <typename T, typename Less>
void sortOnTwoCores(std::vector<T>& items, Less less) {
    constexpr std::size_t kSmall = std::size_t(1) << 18;
    if (items.size() < kSmall || std::thread::hardware_concurrency() < 2) {
        std::sort(items.begin(), items.end(), less);
        return;
    }
    constexpr std::size_t kSamples = 63;
    std::array<T, kSamples> samples;
    for (std::size_t i = 0; i < kSamples; ++i)
        samples[i] = items[(i * 2 + 1) * items.size() / (kSamples * 2)];
    std::nth_element(samples.begin(), samples.begin() + kSamples / 2, samples.end(), less);
    const T pivot = samples[kSamples / 2];
    const auto middle =
        std::partition(items.begin(), items.end(), [&](const T& item) { return less(item, pivot); });
    std::thread left([&] { std::sort(items.begin(), middle, less); });
    std::sort(middle, items.end(), less);
    left.join();
}

// Writes a whole number's digits.
void writeWhole(RecordOutput& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    out.append(kItemEnd);
}

// Letters and digits of ASCII as the root collation orders them with letter case ignored: digits
// before letters, a and A alike. 0 for any other character.
constexpr int alphanumericRank(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return 1 + (c - u'0');
    if (c >= u'a' && c <= u'z')
        return 11 + (c - u'a');
    if (c >= u'A' && c <= u'Z')
        return 11 + (c - u'A');
    return 0;
}

constexpr std::array<std::uint8_t, 256> kByteRank = [] {
    std::array<std::uint8_t, 256> ranks{};
    for (int c = 0; c < 128; ++c)
        ranks[static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>(alphanumericRank(static_cast<char16_t>(c)));
    return ranks;
}();

template <typename Char>
int compareAlphanumeric(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int x = alphanumericRank(static_cast<char16_t>(a[i]));
        const int y = alphanumericRank(static_cast<char16_t>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compareAlphanumeric(QStringView a, QStringView b) {
    return compareAlphanumeric(RecordText::units(a), RecordText::units(b));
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
            const int expected = compareAlphanumeric(QStringView(a), QStringView(b));
            const int actual = collator.compare(a, b);
            if ((expected < 0) != (actual < 0) || (expected > 0) != (actual > 0))
                return false;
        }
    }
    return true;
}

QCollator valueCollator() {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// ---- By number ----------------------------------------------------------------------------------

// `where` is the item's offset times two, plus one when the item is written exactly as std::to_chars
// writes its value (no sign but "-", no leading zero): then the output is made from the value, and the
// sorted items are written without reading the record at random places again.
struct Whole {
    long long value;
    std::uint64_t where;
    Offset offset() const { return where >> 1; }
};

bool plainlyWritten(std::string_view item, long long value) {
    if (item[0] == '+')
        return false;
    const std::size_t first = item[0] == '-' ? 1 : 0;
    if (first == 1 && value == 0)
        return false;
    return item[first] != '0' || item.size() == first + 1;
}

void writeItem(RecordOutput& out, std::string_view text, const Whole& whole) {
    if ((whole.where & 1) != 0)
        writeWhole(out, whole.value);
    else
        writeItem(out, text, whole.offset());
}
struct Exact {
    Decimal value;
    Offset offset;
};

// Equal values keep the record's order, so that the result does not depend on the sort algorithm.
bool sortByNumber(std::string_view text, std::size_t count, bool descending, RecordOutput& out,
                  StopCheck& check) {
    std::vector<Whole> wholes;
    std::vector<Exact> exacts;
    std::vector<Offset> others;
    wholes.reserve(count);
    bool stopped = false;
    RecordText::forEachItem(text, [&](std::string_view item) {
        if (stopped || (stopped = check.stopped()))
            return;
        const auto offset = static_cast<Offset>(item.data() - text.data());
        const std::optional<RecordNumber> number = RecordNumber::read(item);
        if (!number)
            others.push_back(offset);
        else if (number->isWhole())
            wholes.push_back(
                {number->whole(), offset << 1 | (plainlyWritten(item, number->whole()) ? 1u : 0u)});
        else
            exacts.push_back({number->decimal(), offset});
    });
    if (stopped)
        return false;
    sortOnTwoCores(wholes, [](const Whole& a, const Whole& b) {
        return a.value != b.value ? a.value < b.value : a.where < b.where;
    });
    std::sort(exacts.begin(), exacts.end(), [](const Exact& a, const Exact& b) {
        const auto order = a.value <=> b.value;
        return order != 0 ? order < 0 : a.offset < b.offset;
    });
    // Items that are no numbers by their UTF-16 code units.
    std::sort(others.begin(), others.end(), [&](Offset a, Offset b) {
        const int order = Utf8Text::compareAsUtf16(itemAt(text, a), itemAt(text, b));
        return order != 0 ? order < 0 : a < b;
    });

    // Whether the whole comes before the decimal in the ascending order.
    const auto wholeFirst = [](const Whole& w, const Exact& e) {
        const auto order = Decimal::fromInteger(w.value) <=> e.value;
        return order < 0 || (order == 0 && w.offset() < e.offset);
    };
    if (!descending) {
        // The numbers merged by value, then the rest.
        auto w = wholes.begin();
        auto e = exacts.begin();
        while (w != wholes.end() || e != exacts.end()) {
            if (check.stopped())
                return false;
            const bool takeWhole = e == exacts.end() || (w != wholes.end() && wholeFirst(*w, *e));
            if (takeWhole)
                writeItem(out, text, *w++);
            else
                writeItem(out, text, (e++)->offset);
        }
        for (const Offset offset : others)
            writeItem(out, text, offset);
        return true;
    }
    // The ascending order read backwards: the rest, then the numbers from the largest.
    for (auto o = others.rbegin(); o != others.rend(); ++o)
        writeItem(out, text, *o);
    auto w = wholes.rbegin();
    auto e = exacts.rbegin();
    while (w != wholes.rend() || e != exacts.rend()) {
        if (check.stopped())
            return false;
        const bool takeWhole = e == exacts.rend() || (w != wholes.rend() && !wholeFirst(*w, *e));
        if (takeWhole)
            writeItem(out, text, *w++);
        else
            writeItem(out, text, (e++)->offset);
    }
    return true;
}

// ---- By value -----------------------------------------------------------------------------------

// An item of letters and digits with its first ten ranks (6 bits each, 0 past its end) and a last bit
// set when it is longer than ten: comparing keys compares the items as compareAlphanumeric does,
// except between two long items with the same first ten ranks. `where` is the item's offset times two,
// plus one when the item is digits alone and not longer than ten: then the key spells it out, and the
// sorted items are written without reading the record at random places again.
struct RankedItem {
    std::uint64_t key;
    std::uint64_t where;
    Offset offset() const { return where >> 1; }
};
constexpr std::size_t kRankedChars = 10;
constexpr int kRankBits = 6;

std::uint64_t rankKey(std::string_view item) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < kRankedChars; ++i)
        key = key << kRankBits | (i < item.size() ? kByteRank[static_cast<unsigned char>(item[i])] : 0u);
    return key << 4 | (item.size() > kRankedChars ? 1u : 0u);
}

bool digitsInKey(std::string_view item) {
    if (item.size() > kRankedChars)
        return false;
    return std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void writeItem(RecordOutput& out, std::string_view text, const RankedItem& item) {
    if ((item.where & 1) == 0) {
        writeItem(out, text, item.offset());
        return;
    }
    char digits[kRankedChars + 2];
    std::size_t size = 0;
    for (std::size_t i = 0; i < kRankedChars; ++i) {
        const auto rank = (item.key >> (4 + kRankBits * (kRankedChars - 1 - i))) & 63u;
        if (rank == 0)
            break;
        digits[size++] = static_cast<char>('0' + rank - 1);
    }
    digits[size++] = ' ';
    digits[size++] = ' ';
    out.append(std::string_view(digits, size));
}

bool onlyAlphanumeric(std::string_view text) {
    for (const char c : text) {
        if (c != ' ' && kByteRank[static_cast<unsigned char>(c)] == 0)
            return false;
    }
    return true;
}

bool sortAlphanumeric(std::string_view text, std::size_t count, bool descending, RecordOutput& out,
                      StopCheck& check) {
    std::vector<RankedItem> ranked;
    ranked.reserve(count);
    bool stopped = false;
    RecordText::forEachItem(text, [&](std::string_view item) {
        if (stopped || (stopped = check.stopped()))
            return;
        const auto offset = static_cast<Offset>(item.data() - text.data());
        ranked.push_back({rankKey(item), offset << 1 | (digitsInKey(item) ? 1u : 0u)});
    });
    if (stopped)
        return false;
    sortOnTwoCores(ranked, [&](const RankedItem& a, const RankedItem& b) {
        if (a.key != b.key)
            return a.key < b.key;
        const std::string_view x = itemAt(text, a.offset());
        const std::string_view y = itemAt(text, b.offset());
        if ((a.key & 1) != 0) {
            if (const int order = compareAlphanumeric(x.substr(kRankedChars), y.substr(kRankedChars)))
                return order < 0;
        }
        // "A" and "a" are equal to the collator: a fixed order all the same (ASCII bytes are code units).
        if (const int order = x.compare(y))
            return order < 0;
        return a.where < b.where;
    });
    if (descending)
        std::reverse(ranked.begin(), ranked.end());
    for (const RankedItem& item : ranked) {
        if (check.stopped())
            return false;
        writeItem(out, text, item);
    }
    return true;
}

// Any other record goes through the locale's collator, which works on UTF-16.
bool sortByCollator(std::string_view text, bool descending, RecordOutput& out) {
    const RecordItems record(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const QCollator collator = valueCollator();
    std::vector<RecordItems::Item> order = record.items();
    std::sort(order.begin(), order.end(), [&](const RecordItems::Item& a, const RecordItems::Item& b) {
        const QStringView x = record.at(a);
        const QStringView y = record.at(b);
        int cmp = collator.compare(x, y);
        if (cmp == 0)
            cmp = x.compare(y);  // "A" and "a" are equal to the collator: a fixed order all the same
        return cmp != 0 ? cmp < 0 : a.offset < b.offset;
    });
    if (descending)
        std::reverse(order.begin(), order.end());
    for (const RecordItems::Item& item : order) {
        out.append(record.at(item).toUtf8().toStdString());
        out.append(kItemEnd);
    }
    return true;
}

// ---- The record ---------------------------------------------------------------------------------

// Whether the joined record has an item: a character other than the space that is not part of a CR LF.
bool joinedHasItems(std::string_view record) {
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i] == '\r' && i + 1 < record.size() && record[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (record[i] != ' ')
            return true;
    }
    return false;
}

QString sortedText(QString record, SortKey key, bool descending) {
    QByteArray bytes = record.toUtf8();
    record = QString();
    RecordOutput out;
    // A record in the usual layout sorts into exactly as many bytes; room for them at once keeps the
    // growing buffer from holding up to twice that beside the record and its sort keys.
    out.reserve(static_cast<std::size_t>(bytes.size()));
    sortRecord(std::span<char>(bytes.data(), static_cast<std::size_t>(bytes.size())), key, descending, out);
    bytes = QByteArray();
    const std::string& text = out.text();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<SortKey> sortKeyFromName(QStringView name) {
    if (name == u"number")
        return SortKey::Number;
    if (name == u"value")
        return SortKey::Value;
    return std::nullopt;
}

bool sortRecord(std::span<char> record, SortKey key, bool descending, RecordOutput& out,
                std::stop_token stop) {
    if (!joinedHasItems(std::string_view(record.data(), record.size()))) {
        out.append(std::string_view(record.data(), record.size()));
        return out.ok();
    }
    const std::string_view text(record.data(), RecordText::joinInPlace(record.data(), record.size()));
    std::size_t count = 0;
    RecordText::forEachItem(text, [&](std::string_view) { ++count; });
    StopCheck check(stop);
    bool done = false;
    if (key == SortKey::Number)
        done = sortByNumber(text, count, descending, out, check);
    else if (onlyAlphanumeric(text) && collatorAgreesOnAlphanumerics(valueCollator()))
        done = sortAlphanumeric(text, count, descending, out, check);
    else
        done = sortByCollator(text, descending, out);
    return done && out.ok();
}

QString sortedAscending(QString recordgroup, SortKey xsortway) {
    return sortedText(std::move(recordgroup), xsortway, false);
}

QString sortedDescending(QString recordgroup, SortKey xsortway) {
    return sortedText(std::move(recordgroup), xsortway, true);
}

}  // namespace RecordData
