// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordRewrite.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <limits>

#include "ItemHashSet.h"
#include "RecordText.h"
#include "StopCheck.h"
#include "platform/FreshMemory.h"
#include "platform/TextCodec.h"

namespace RecordRewrite {

namespace {

// Items between two looks at the stop token.
constexpr std::string_view kItemEnd = "  ";
constexpr std::string_view kLineBreak = "\r\n";

// True when the joined record holds an item: a character other than the space that is not part of a
// CR LF pair.
bool joinedHasItems(std::string_view record) {
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (c == '\r' && i + 1 < record.size() && record[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (c != ' ')
            return true;
    }
    return false;
}

std::span<char> joinedSpan(std::span<char> record) {
    return record.first(RecordText::joinInPlace(record.data(), record.size()));
}

std::string_view view(std::span<char> bytes) {
    return {bytes.data(), bytes.size()};
}

// How big an operation's output may grow against its input.
enum class Output { NoLarger, AnySize };

// Runs a byte kernel on a record text and gives the new record text. A big record is held three ways
// at once at most (its text, its bytes or the output's bytes, and the new text), so the input's bytes
// are let go before the new text is decoded.
template <typename Kernel>
std::optional<QString> onText(const QString& record, Output size, Kernel&& kernel) {
    QByteArray bytes = TextCodec::encodeUtf8(record);
    RecordOutput out;
    if (size == Output::NoLarger)
        out.reserve(static_cast<std::size_t>(bytes.size()));
    if (!kernel(std::span<char>(bytes.data(), static_cast<std::size_t>(bytes.size())), out))
        return std::nullopt;
    bytes = QByteArray();
    return TextCodec::decodeUtf8(out.text());
}

void appendHex(RecordOutput& out, const unsigned char* bytes, std::size_t count, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    char hex[32];
    for (std::size_t i = 0; i < count; ++i) {
        hex[2 * i] = digits[bytes[i] >> 4];
        hex[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    out.append(std::string_view(hex, 2 * count));
}

}  // namespace

namespace {

template <typename Char>
std::string_view bytesOf(std::basic_string_view<Char> text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(Char)};
}

// Calls keep(item) for the first occurrence of every item of a joined record (UTF-8 or UTF-16), in
// order; false when stopped.
template <typename Char, typename Keep>
bool keepFirstOccurrences(std::basic_string_view<Char> joined, Keep&& keep, std::stop_token stop) {
    std::size_t items = 0;
    RecordText::forEachItem(joined, [&](std::basic_string_view<Char>) { ++items; });
    // The table is sized for every item at once unless that would outweigh the record; then it grows.
    ItemHashSet seen(bytesOf(joined), items, joined.size() + joined.size() / 2, sizeof(Char));
    // Items go through the set in small batches whose table slots are fetched ahead: the lookups of a
    // big record miss the cache, and the batch lets those misses overlap.
    constexpr std::size_t kBatch = 16;
    std::basic_string_view<Char> batch[kBatch];
    std::uint64_t hashes[kBatch];
    std::size_t pending = 0;
    const auto flush = [&] {
        for (std::size_t i = 0; i < pending; ++i) {
            if (seen.insert(bytesOf(batch[i]), hashes[i]))
                keep(batch[i]);
        }
        pending = 0;
    };
    StopCheck check(stop);
    bool stopped = false;
    RecordText::forEachItem(joined, [&](std::basic_string_view<Char> item) {
        if (stopped || (stopped = check.stopped()))
            return;
        batch[pending] = item;
        hashes[pending] = ItemHashSet::hash(bytesOf(item));
        seen.prefetch(hashes[pending]);
        if (++pending == kBatch)
            flush();
    });
    if (!stopped)
        flush();
    return !stopped;
}

// A record with nothing to join (no CR at all) and of valid UTF-16 is de-duplicated on its own text: no
// UTF-8 copy of it and no output bytes to decode, so less than half the fresh memory of the other way
// (whose first write costs more than the work on some machines). Equal UTF-16 items are equal UTF-8
// items, so the result is the same.
std::optional<QString> withoutDuplicatesInText(QStringView record, std::stop_token stop) {
    QString result;
    FreshMemory::reserve(result, record.size());
    result.resize(record.size());
    char16_t* const begin = reinterpret_cast<char16_t*>(result.data());
    char16_t* to = begin;
    const bool done = keepFirstOccurrences(
        RecordText::units(record),
        [&to](std::u16string_view item) {
            to = std::copy(item.begin(), item.end(), to);
            *to++ = u' ';
            *to++ = u' ';
        },
        stop);
    if (!done)
        return std::nullopt;
    result.truncate(to - begin);
    return result;
}

}  // namespace

bool delRepeat(std::span<char> record, RecordOutput& out, std::stop_token stop) {
    return keepFirstOccurrences(
        view(joinedSpan(record)),
        [&out](std::string_view item) {
            out.append(item);
            out.append(kItemEnd);
        },
        stop);
}

bool addNewline(std::span<char> record, std::uint64_t perLine, RecordOutput& out, std::stop_token stop) {
    if (!joinedHasItems(view(record))) {
        out.append(view(record));
        return true;
    }
    const std::string_view joined = view(joinedSpan(record));
    StopCheck check(stop);
    bool stopped = false;
    std::uint64_t onLine = 0;
    RecordText::forEachItem(joined, [&](std::string_view item) {
        if (stopped || (stopped = check.stopped()))
            return;
        // The break after the N-th item is written before the next one, so none ends the record.
        if (perLine != 0 && onLine == perLine) {
            out.append(kLineBreak);
            onLine = 0;
        }
        out.append(item);
        out.append(kItemEnd);
        ++onLine;
    });
    return !stopped;
}

bool delNewline(std::string_view record, RecordOutput& out, std::stop_token stop) {
    StopCheck check(stop);
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < record.size(); ++i) {
        if (record[i] == '\r' && record[i + 1] == '\n') {
            if (check.stopped())
                return false;
            out.append(record.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    out.append(record.substr(start));
    return true;
}

bool convertToMd5(std::string_view record, Md5Options options, RecordOutput& out, std::stop_token stop) {
    QCryptographicHash md5(QCryptographicHash::Md5);
    StopCheck check(stop);
    bool stopped = false;
    bool lineWritten = false;
    const bool sixteen = options.digits == 16;
    RecordText::forEachLine(record, [&](std::string_view line) {
        if (stopped)
            return;
        bool lineStarted = false;
        RecordText::forEachItem(line, [&](std::string_view item) {
            if (stopped || (stopped = check.stopped()))
                return;
            if (!lineStarted) {
                // Lines without items write nothing, not even their line break.
                if (lineWritten)
                    out.append(kLineBreak);
                lineStarted = lineWritten = true;
            }
            // The item's UTF-8 bytes are hashed, so items of other scripts keep distinct digests;
            // items of ASCII alone give the digests of their ASCII bytes.
            md5.reset();
            md5.addData(QByteArrayView(item.data(), static_cast<qsizetype>(item.size())));
            const QByteArrayView digest = md5.resultView();
            const auto* bytes = reinterpret_cast<const unsigned char*>(digest.data());
            if (sixteen)
                appendHex(out, bytes + 4, 8, options.upperCase);
            else
                appendHex(out, bytes, 16, options.upperCase);
            out.append(kItemEnd);
        });
    });
    return !stopped;
}

std::optional<QString> withoutDuplicates(const QString& DeletedRecord, std::stop_token stop) {
    if (!DeletedRecord.contains(u'\r') && QStringView(DeletedRecord).isValidUtf16())
        return withoutDuplicatesInText(DeletedRecord, stop);
    return onText(DeletedRecord, Output::NoLarger,
                  [&](std::span<char> bytes, RecordOutput& out) { return delRepeat(bytes, out, stop); });
}

std::optional<QString> addNewline(const QString& record, std::uint64_t perLine, std::stop_token stop) {
    return onText(record, Output::AnySize, [&](std::span<char> bytes, RecordOutput& out) {
        return addNewline(bytes, perLine, out, stop);
    });
}

std::optional<QString> delNewline(const QString& record, std::stop_token stop) {
    return onText(record, Output::NoLarger, [&](std::span<char> bytes, RecordOutput& out) {
        return delNewline(view(bytes), out, stop);
    });
}

std::optional<QString> convertToMd5(const QString& record, Md5Options options, std::stop_token stop) {
    return onText(record, Output::AnySize, [&](std::span<char> bytes, RecordOutput& out) {
        return convertToMd5(view(bytes), options, out, stop);
    });
}

QString newLineCountAlert(QStringView field) {
    if (field.isEmpty() || field == u"0")
        return QCoreApplication::translate("RecordDispose", "隔行的随机数记录数量不能为空或为0！");
    return {};
}

std::uint64_t newLineCount(QStringView field) {
    std::uint64_t count = 0;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            break;
        const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
        if (count > (kMax - digit) / 10)
            return kMax;
        count = count * 10 + digit;
    }
    return count;
}

}  // namespace RecordRewrite
