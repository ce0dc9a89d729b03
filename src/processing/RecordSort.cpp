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
#include <limits>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "RecordNumber.h"
#include "RecordText.h"
#include "StopCheck.h"
#include "Utf8Text.h"
#include "platform/FreshMemory.h"
#include "platform/TextCodec.h"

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
    FreshMemory::reserve(wholes, count);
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
    FreshMemory::reserve(ranked, count);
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

// ---- By the locale's collator -------------------------------------------------------------------
//
// Any other record goes through the locale's collator, which works on UTF-16. The order is the
// collator's, then the UTF-16 code units' ("A" and "a" are equal to the collator: a fixed order all the
// same), then the record's: a strict total order, so any way of sorting gives the same result.
//
// The whole record as UTF-16 with a position per item would take about four times the record. Instead the
// items stay UTF-8 in the record and are sorted in parts of about kPartItems: items sampled from the
// record, sorted, give up to 255 cuts; each item is placed between two cuts (one byte an item); then the
// parts are taken in order, a few at a time, their items collected by a pass over the record, turned into
// UTF-16 part by part and sorted, two parts at once on two cores. Beside the record this holds a byte an
// item, the positions of the parts in hand (about a thirty-second of the record) and the UTF-16 of two parts.

constexpr std::size_t kPartItems = std::size_t(1) << 13;
constexpr std::size_t kMaxParts = 256;
constexpr std::size_t kSamplesPerPart = 16;

// Appends the UTF-16 code units of valid UTF-8 (a record is), as QString::fromUtf8 gives them. A
// sequence cut short at the end gives U+FFFD, so that no byte past the text is read.
void appendUtf16(std::string_view bytes, std::u16string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned lead = *p;
        const std::size_t left = static_cast<std::size_t>(end - p);
        if (lead < 0x80) {
            out.push_back(static_cast<char16_t>(lead));
            ++p;
        } else if (lead < 0xE0 && left >= 2) {
            out.push_back(static_cast<char16_t>((lead & 0x1Fu) << 6 | (p[1] & 0x3Fu)));
            p += 2;
        } else if (lead >= 0xE0 && lead < 0xF0 && left >= 3) {
            out.push_back(static_cast<char16_t>((lead & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu)));
            p += 3;
        } else if (lead >= 0xF0 && left >= 4) {
            const char32_t code =
                (lead & 0x07u) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu);
            out.push_back(static_cast<char16_t>(0xD7C0u + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00u | (code & 0x3FFu)));
            p += 4;
        } else {
            out.push_back(u'\uFFFD');
            ++p;
        }
    }
}

// The items of the joined record one after another from a position at or before an item.
class ItemCursor {
public:
    ItemCursor(std::string_view text, std::size_t at) : m_text(text), m_at(at) {}
    // The next item; there must be one.
    std::string_view next() {
        while (m_text[m_at] == ' ')
            ++m_at;
        const char* const begin = m_text.data() + m_at;
        const void* const space = std::memchr(begin, ' ', m_text.size() - m_at);
        const char* const end =
            space != nullptr ? static_cast<const char*>(space) : m_text.data() + m_text.size();
        m_at = static_cast<std::size_t>(end - m_text.data());
        return {begin, static_cast<std::size_t>(end - begin)};
    }
    std::size_t position() const { return m_at; }

private:
    std::string_view m_text;
    std::size_t m_at;
};

// An item as the collator sees it: its UTF-16 code units and its place in the record.
struct CollatedItem {
    QStringView units;
    std::uint64_t place;
};

// The order of the sort on one thread: each thread has a collator of its own.
class CollatorOrder {
public:
    CollatorOrder() : m_collator(valueCollator()) {}
    bool less(const CollatedItem& a, const CollatedItem& b) const {
        int cmp = a.units == b.units ? 0 : m_collator.compare(a.units, b.units);
        if (cmp == 0)
            cmp = a.units.compare(b.units);
        return cmp != 0 ? cmp < 0 : a.place < b.place;
    }

private:
    QCollator m_collator;
};

// Runs work(0) and work(1) at once on two cores where there are two, one after the other otherwise.
template <typename Work>
void onTwoCores(bool twoCores, Work&& work) {
    if (!twoCores) {
        work(0);
        work(1);
        return;
    }
    std::thread second([&] { work(1); });
    work(0);
    second.join();
}

template <typename Off>
class CollatorSort {
public:
    CollatorSort(std::string_view text, std::size_t count, std::stop_token stop)
        : m_text(text),
          m_count(count),
          m_stop(std::move(stop)),
          m_twoCores(count > kPartItems && std::thread::hardware_concurrency() >= 2) {}

    bool run(bool descending, RecordOutput& out) {
        if (!cut() || !place())
            return false;
        // Groups of whole parts, each collected in one pass over the record.
        std::vector<std::pair<std::size_t, std::size_t>> groups;  // first part, end part
        const std::size_t budget = std::max({m_text.size() / (32 * sizeof(Off)), 2 * kPartItems,
                                             *std::max_element(m_partSizes.begin(), m_partSizes.end())});
        for (std::size_t first = 0; first < m_partSizes.size();) {
            std::size_t end = first;
            std::size_t items = 0;
            while (end < m_partSizes.size() && (end == first || items + m_partSizes[end] <= budget))
                items += m_partSizes[end++];
            groups.emplace_back(first, end);
            first = end;
        }
        std::size_t largest = 0;
        for (const auto& [first, end] : groups)
            largest =
                std::max(largest, std::accumulate(m_partSizes.begin() + static_cast<std::ptrdiff_t>(first),
                                                  m_partSizes.begin() + static_cast<std::ptrdiff_t>(end),
                                                  std::size_t(0)));
        m_places.reserve(largest);
        if (descending)
            std::reverse(groups.begin(), groups.end());
        for (const auto& [first, end] : groups) {
            if (!sortGroup(first, end))
                return false;
            if (descending) {
                for (auto o = m_places.rbegin(); o != m_places.rend(); ++o)
                    writeItem(out, m_text, static_cast<Offset>(*o));
            } else {
                for (const Off place : m_places)
                    writeItem(out, m_text, static_cast<Offset>(place));
            }
            if (!out.ok() || m_stop.stop_requested())
                return false;
        }
        return true;
    }

private:
    // Chooses the cuts between the parts from items sampled evenly over the record, and where the second
    // half of the items begins.
    bool cut() {
        const std::size_t parts =
            std::clamp<std::size_t>((m_count + kPartItems - 1) / kPartItems, 1, kMaxParts);
        m_partSizes.assign(parts, 0);
        if (parts == 1)
            return true;
        const std::size_t samples = std::min(m_count, parts * kSamplesPerPart);
        std::vector<std::uint64_t> sampled;
        sampled.reserve(samples);
        ItemCursor cursor(m_text, 0);
        for (std::size_t ordinal = 0, next = 0; ordinal < m_count; ++ordinal) {
            if (ordinal == m_count / 2)
                m_half = cursor.position();
            const std::string_view item = cursor.next();
            if (ordinal == next * m_count / samples + m_count / (2 * samples) && next < samples) {
                sampled.push_back(static_cast<std::uint64_t>(item.data() - m_text.data()));
                ++next;
            }
        }
        std::u16string units;
        std::vector<std::pair<std::size_t, std::size_t>> spans;  // in units
        for (const std::uint64_t place : sampled) {
            const std::size_t start = units.size();
            appendUtf16(itemAt(m_text, place), units);
            spans.emplace_back(start, units.size() - start);
        }
        std::vector<CollatedItem> items;
        for (std::size_t k = 0; k < sampled.size(); ++k)
            items.push_back(
                {QStringView(units.data() + spans[k].first, static_cast<qsizetype>(spans[k].second)),
                 sampled[k]});
        const CollatorOrder order;
        std::sort(items.begin(), items.end(),
                  [&](const CollatedItem& a, const CollatedItem& b) { return order.less(a, b); });
        for (std::size_t k = 1; k < parts; ++k) {
            const CollatedItem& at = items[k * items.size() / parts];
            m_cutUnits.emplace_back(at.units.utf16(), static_cast<std::size_t>(at.units.size()));
            m_cutPlaces.push_back(at.place);
        }
        return !m_stop.stop_requested();
    }

    // Gives every item the number of its part: the cuts at or before it.
    bool place() {
        if (m_partSizes.size() == 1) {
            m_partSizes[0] = m_count;
            return true;
        }
        m_partOf.resize(m_count);
        std::array<std::vector<std::size_t>, 2> sizes;
        std::array<bool, 2> done{};
        onTwoCores(m_twoCores, [&](int half) {
            const std::size_t first = half == 0 ? 0 : m_count / 2;
            const std::size_t end = half == 0 ? m_count / 2 : m_count;
            sizes[half].assign(m_partSizes.size(), 0);
            const CollatorOrder order;
            std::vector<CollatedItem> cuts;
            for (std::size_t k = 0; k < m_cutUnits.size(); ++k)
                cuts.push_back(
                    {QStringView(m_cutUnits[k].data(), static_cast<qsizetype>(m_cutUnits[k].size())),
                     m_cutPlaces[k]});
            StopCheck check(m_stop);
            ItemCursor cursor(m_text, half == 0 ? 0 : m_half);
            std::u16string units;
            for (std::size_t ordinal = first; ordinal < end; ++ordinal) {
                if (check.stopped())
                    return;
                const std::string_view item = cursor.next();
                units.clear();
                appendUtf16(item, units);
                const CollatedItem collated{QStringView(units.data(), static_cast<qsizetype>(units.size())),
                                            static_cast<std::uint64_t>(item.data() - m_text.data())};
                const auto after = std::upper_bound(
                    cuts.begin(), cuts.end(), collated,
                    [&](const CollatedItem& a, const CollatedItem& b) { return order.less(a, b); });
                const auto part = static_cast<std::uint8_t>(after - cuts.begin());
                m_partOf[ordinal] = part;
                ++sizes[half][part];
            }
            done[half] = true;
        });
        if (!done[0] || !done[1])
            return false;
        for (std::size_t p = 0; p < m_partSizes.size(); ++p)
            m_partSizes[p] = sizes[0][p] + sizes[1][p];
        return true;
    }

    // Collects the places of the items of parts first … end − 1, part after part, each part in the
    // record's order, and sorts each part.
    bool sortGroup(std::size_t first, std::size_t end) {
        std::vector<std::size_t> starts(end - first + 1, 0);
        for (std::size_t p = first; p < end; ++p)
            starts[p - first + 1] = starts[p - first] + m_partSizes[p];
        m_places.resize(starts.back());
        // A part's UTF-8 bytes bound its UTF-16 code units: room for them before the lanes start.
        std::vector<std::size_t> bytes(end - first, 0);
        if (m_partSizes.size() == 1) {
            ItemCursor cursor(m_text, 0);
            for (std::size_t ordinal = 0; ordinal < m_count; ++ordinal) {
                const std::string_view item = cursor.next();
                m_places[ordinal] = static_cast<Off>(item.data() - m_text.data());
                bytes[0] += item.size();
            }
        } else {
            std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
            ItemCursor cursor(m_text, 0);
            StopCheck check(m_stop);
            for (std::size_t ordinal = 0; ordinal < m_count; ++ordinal) {
                if (check.stopped())
                    return false;
                const std::string_view item = cursor.next();
                const std::size_t part = m_partOf[ordinal];
                if (part >= first && part < end) {
                    m_places[next[part - first]++] = static_cast<Off>(item.data() - m_text.data());
                    bytes[part - first] += item.size();
                }
            }
        }
        const bool twoLanes = m_twoCores && end - first > 1;
        for (std::size_t p = first; p < end; ++p)
            m_lanes[twoLanes ? (p - first) % 2 : 0].reserve(m_partSizes[p], bytes[p - first]);
        std::array<bool, 2> done{};
        const auto sortLane = [&](int lane) {
            const CollatorOrder order;
            const std::size_t step = twoLanes ? 2 : 1;
            for (std::size_t p = first + static_cast<std::size_t>(lane); p < end; p += step) {
                if (m_stop.stop_requested())
                    return;
                m_lanes[static_cast<std::size_t>(lane)].sort(
                    order, m_text, std::span<Off>(m_places).subspan(starts[p - first], m_partSizes[p]));
            }
            done[static_cast<std::size_t>(lane)] = true;
        };
        if (twoLanes) {
            onTwoCores(true, sortLane);
        } else {
            sortLane(0);
            done[1] = true;
        }
        return done[0] && done[1];
    }

    // What sorting one part needs, kept from part to part so that its memory is taken once.
    class Lane {
    public:
        // Room for a part of `items` items of `bytes` UTF-8 bytes in all.
        void reserve(std::size_t items, std::size_t bytes) {
            m_units.reserve(bytes);
            m_starts.reserve(items + 1);
            m_order.reserve(items);
            m_sorted.reserve(items);
        }
        // Sorts the places of one part's items, given in the record's order.
        void sort(const CollatorOrder& order, std::string_view text, std::span<Off> places) {
            m_units.clear();
            m_starts.clear();
            m_order.clear();
            for (std::size_t k = 0; k < places.size(); ++k) {
                m_starts.push_back(static_cast<Off>(m_units.size()));
                appendUtf16(itemAt(text, places[k]), m_units);
                m_order.push_back(static_cast<std::uint32_t>(k));
            }
            m_starts.push_back(static_cast<Off>(m_units.size()));
            // The number of an item in the part stands for its place: the part is in the record's order.
            const auto collated = [&](std::uint32_t k) {
                return CollatedItem{QStringView(m_units.data() + m_starts[k],
                                                static_cast<qsizetype>(m_starts[k + 1] - m_starts[k])),
                                    k};
            };
            std::sort(m_order.begin(), m_order.end(),
                      [&](std::uint32_t a, std::uint32_t b) { return order.less(collated(a), collated(b)); });
            m_sorted.clear();
            for (const std::uint32_t k : m_order)
                m_sorted.push_back(places[k]);
            std::copy(m_sorted.begin(), m_sorted.end(), places.begin());
        }

    private:
        std::u16string m_units;
        std::vector<Off> m_starts;  // where each item's units begin, and the end (fewer than its bytes)
        std::vector<std::uint32_t> m_order;
        std::vector<Off> m_sorted;
    };

    std::string_view m_text;
    std::size_t m_count;
    std::stop_token m_stop;
    bool m_twoCores;
    std::size_t m_half = 0;  // where the second half of the items begins
    std::vector<std::u16string> m_cutUnits;
    std::vector<std::uint64_t> m_cutPlaces;
    std::vector<std::uint8_t> m_partOf;  // an item's part, by its number in the record
    std::vector<std::size_t> m_partSizes;
    std::vector<Off> m_places;  // the items of the parts in hand
    std::array<Lane, 2> m_lanes;
};

bool sortByCollator(std::string_view text, std::size_t count, bool descending, RecordOutput& out,
                    const std::stop_token& stop) {
    if (text.size() <= std::numeric_limits<std::uint32_t>::max())
        return CollatorSort<std::uint32_t>(text, count, stop).run(descending, out);
    return CollatorSort<std::uint64_t>(text, count, stop).run(descending, out);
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
    QByteArray bytes = TextCodec::encodeUtf8(record);
    record = QString();
    RecordOutput out;
    // A record in the usual layout sorts into exactly as many bytes; room for them at once keeps the
    // growing buffer from holding up to twice that beside the record and its sort keys.
    out.reserve(static_cast<std::size_t>(bytes.size()));
    sortRecord(std::span<char>(bytes.data(), static_cast<std::size_t>(bytes.size())), key, descending, out);
    bytes = QByteArray();
    return TextCodec::decodeUtf8(out.text());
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
        done = sortByCollator(text, count, descending, out, stop);
    return done && out.ok();
}

QString sortedAscending(QString recordgroup, SortKey xsortway) {
    return sortedText(std::move(recordgroup), xsortway, false);
}

QString sortedDescending(QString recordgroup, SortKey xsortway) {
    return sortedText(std::move(recordgroup), xsortway, true);
}

}  // namespace RecordData
