// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordTextModel.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/FreshMemory.h"

RecordTextModel::RecordTextModel(qsizetype editBudget) : m_editBudget(std::max<qsizetype>(1, editBudget)) {
    // Until the view gives its advances, every character is one unit wide and lines are not wrapped.
    m_widths.ascii.fill(1);
    m_widths.other = [](char32_t) { return 1; };
    m_indexedTo = -1;
}

namespace {
// From this many rows on, the index grows into memory advised for huge pages.
constexpr qsizetype kBigIndexRows = qsizetype(1) << 20;
}  // namespace

// ---- Text ---------------------------------------------------------------------------------------------

const QString& RecordTextModel::text() const {
    if (m_gapLength > 0) {
        const qsizetype n = size();
        moveGap(n);
        // Keeps the allocation: the next edit finds its room again without copying.
        m_buffer.truncate(n);
        m_gapLength = 0;
    }
    return m_buffer;
}

void RecordTextModel::setText(QString text) {
    m_buffer = std::move(text);
    m_gapStart = m_buffer.size();
    m_gapLength = 0;
    m_rows = {0};
    m_shift = 0;
    m_shiftFrom = 1;
    m_indexedTo = 0;
    indexMore(m_editBudget);
}

void RecordTextModel::copyOut(qsizetype position, qsizetype count, char16_t* to) const {
    const char16_t* data = reinterpret_cast<const char16_t*>(m_buffer.constData());
    if (count <= 0)
        return;
    const qsizetype before = std::clamp<qsizetype>(m_gapStart - position, 0, count);
    std::memcpy(to, data + position, size_t(before) * sizeof(char16_t));
    std::memcpy(to + before, data + position + before + m_gapLength,
                size_t(count - before) * sizeof(char16_t));
}

QString RecordTextModel::mid(qsizetype position, qsizetype length) const {
    position = std::clamp<qsizetype>(position, 0, size());
    length = std::clamp<qsizetype>(length, 0, size() - position);
    QString result(length, Qt::Uninitialized);
    copyOut(position, length, reinterpret_cast<char16_t*>(result.data()));
    return result;
}

bool RecordTextModel::endsWith(QStringView tail) const {
    const qsizetype start = size() - tail.size();
    if (start < 0)
        return false;
    for (qsizetype i = 0; i < tail.size(); ++i) {
        if (at(start + i) != tail[i])
            return false;
    }
    return true;
}

qsizetype RecordTextModel::nextLineBreak(qsizetype position) const {
    for (qsizetype i = std::max<qsizetype>(0, position); i + 1 < size(); ++i) {
        if (isBreakAt(i))
            return i;
    }
    return -1;
}

void RecordTextModel::moveGap(qsizetype position) const {
    if (m_gapLength > 0 && position != m_gapStart) {
        // A gap exists only in a buffer of our own (text() closes it before the text is shared).
        char16_t* data = reinterpret_cast<char16_t*>(m_buffer.data());
        if (position < m_gapStart)
            std::memmove(data + position + m_gapLength, data + position,
                         size_t(m_gapStart - position) * sizeof(char16_t));
        else
            std::memmove(data + m_gapStart, data + m_gapStart + m_gapLength,
                         size_t(position - m_gapStart) * sizeof(char16_t));
    }
    m_gapStart = position;
}

void RecordTextModel::makeRoom(qsizetype position, qsizetype length) {
    if (m_gapLength >= length && m_gapLength > 0) {
        moveGap(position);
        return;
    }
    // Room for a run of typing. Small: opening the gap in the middle moves the text after it into the
    // new room, and every fresh page costs a fault. Appends at the end move nothing.
    const qsizetype n = size();
    const qsizetype gap = length + std::clamp<qsizetype>(n / 8, 1024, 65536);
    if (m_buffer.isDetached() && m_buffer.capacity() >= n + gap) {
        moveGap(n);
        m_buffer.resize(n + gap);
        m_gapStart = n;
        m_gapLength = gap;
        moveGap(position);
        return;
    }
    // A new buffer, when the text is shared (with a job, or with the result it came from) or has
    // outgrown its room: the text is copied once, straight into place around the new gap, into memory
    // advised for huge pages (growing in place would copy it into fresh memory no advice reaches). The
    // room grows by half the text, so a series of appends copies rarely.
    QString own;
    FreshMemory::reserve(own, n + gap + (m_buffer.isDetached() ? n / 2 : 0));
    own.resize(n + gap);
    char16_t* to = reinterpret_cast<char16_t*>(own.data());
    copyOut(0, position, to);
    copyOut(position, n - position, to + position + gap);
    m_buffer = std::move(own);
    m_gapStart = position;
    m_gapLength = gap;
}

void RecordTextModel::replace(qsizetype position, qsizetype removed, QStringView inserted) {
    position = std::clamp<qsizetype>(position, 0, size());
    removed = std::clamp<qsizetype>(removed, 0, size() - position);
    if (removed == 0 && inserted.isEmpty())
        return;
    const qsizetype shift = inserted.size() - removed;
    const qsizetype changedEnd = position + inserted.size();  // in the new text
    // A row's break is decided by the first character that no longer fits, which lies in the row after
    // it or starts the one after that: rows from two above the edit's row may change, earlier ones not.
    // Found before the text changes, on the old rows.
    const qsizetype first = std::max<qsizetype>(0, rowOf(position) - 2);

    makeRoom(position, std::max<qsizetype>(1, shift));
    m_gapLength += removed;
    if (!inserted.isEmpty())
        std::memcpy(reinterpret_cast<char16_t*>(m_buffer.data()) + m_gapStart, inserted.utf16(),
                    size_t(inserted.size()) * sizeof(char16_t));
    m_gapStart += inserted.size();
    m_gapLength -= inserted.size();

    // The rows up to `first` keep their starts: none of them carries the pending shift.
    if (m_shiftFrom <= first)
        moveShiftStart(first + 1);
    if (!indexComplete()) {
        m_rows.resize(first + 1);
        m_shift = 0;
        m_shiftFrom = m_rows.size();
        m_indexedTo = m_rows.constLast();
        indexMore(m_editBudget);
        return;
    }

    // New rows from `first` on, until one starts where an old one started in unchanged text: from there
    // on the rows are the old ones, moved by the edit.
    QList<qsizetype> fresh;
    qsizetype start = rowStart(first);
    const qsizetype until = start + m_editBudget;
    qsizetype meet = -1;
    bool ended = false;
    while (start < until) {
        const qsizetype next = nextRowStart(start);
        if (next < 0) {
            ended = true;
            break;
        }
        if (next >= changedEnd) {
            meet = findRow(next - shift, first + 1);
            if (meet >= 0)
                break;
        }
        fresh.append(next);
        start = next;
    }
    if (meet < 0) {
        // The rows after the edit are all new (or left to indexMore when the budget ran out).
        m_rows.resize(first + 1);
        m_rows.append(fresh);
        m_shift = 0;
        m_shiftFrom = m_rows.size();
        m_indexedTo = ended ? -1 : start;
        return;
    }
    // The old rows from `meet` on take the edit's shift on top of the pending one; the rows between
    // `first` and `meet` are replaced by the new ones.
    moveShiftStart(meet);
    m_shift += shift;
    const qsizetype replaced = meet - (first + 1);
    if (fresh.size() > replaced)
        m_rows.insert(meet, fresh.size() - replaced, 0);
    else if (fresh.size() < replaced)
        m_rows.remove(first + 1 + fresh.size(), replaced - fresh.size());
    std::copy(fresh.cbegin(), fresh.cend(), m_rows.begin() + first + 1);
    m_shiftFrom = first + 1 + fresh.size();
}

void RecordTextModel::moveShiftStart(qsizetype row) {
    row = std::min(row, m_rows.size());
    if (m_shift != 0) {
        if (row < m_shiftFrom) {
            for (qsizetype r = row; r < m_shiftFrom; ++r)
                m_rows[r] -= m_shift;
        } else {
            for (qsizetype r = m_shiftFrom; r < row; ++r)
                m_rows[r] += m_shift;
        }
    }
    m_shiftFrom = row;
}

qsizetype RecordTextModel::findRow(qsizetype position, qsizetype from) const {
    qsizetype low = from;
    qsizetype high = m_rows.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (rowStart(middle) < position)
            low = middle + 1;
        else
            high = middle;
    }
    return low < m_rows.size() && rowStart(low) == position ? low : -1;
}

void RecordTextModel::chop(qsizetype count) {
    count = std::clamp<qsizetype>(count, 0, size());
    replace(size() - count, count, {});
}

// ---- Rows ---------------------------------------------------------------------------------------------

void RecordTextModel::setLayout(Widths widths, int wrapWidth) {
    m_widths = std::move(widths);
    m_widestAscii = std::max(0, *std::max_element(m_widths.ascii.cbegin(), m_widths.ascii.cend()));
    m_otherCache.clear();
    m_wrapWidth = wrapWidth;
    m_rows = {0};
    m_shift = 0;
    m_shiftFrom = 1;
    m_indexedTo = 0;
    indexMore(m_editBudget);
}

int RecordTextModel::advance(char32_t c) const {
    if (c < 128)
        return m_widths.ascii[c];
    const auto found = m_otherCache.constFind(c);
    if (found != m_otherCache.cend())
        return *found;
    const int width = m_widths.other ? m_widths.other(c) : 1;
    m_otherCache.insert(c, width);
    return width;
}

qsizetype RecordTextModel::nextRowStart(qsizetype start) const {
    const qsizetype n = size();
    const char16_t* data = reinterpret_cast<const char16_t*>(m_buffer.constData());
    // The scan reads straight from memory when the gap is not in its way.
    if (m_gapLength == 0 || m_gapStart >= n)
        return scanRow(start, n, [data](qsizetype i) { return data[i]; });
    if (m_gapStart <= start) {
        const char16_t* after = data + m_gapLength;
        return scanRow(start, n, [after](qsizetype i) { return after[i]; });
    }
    const qsizetype gapStart = m_gapStart;
    const qsizetype gapLength = m_gapLength;
    return scanRow(start, n, [data, gapStart, gapLength](qsizetype i) {
        return data[i < gapStart ? i : i + gapLength];
    });
}

template <typename CharAt>
qsizetype RecordTextModel::scanRow(qsizetype start, qsizetype n, CharAt charAt) const {
    const qint64 wrap = m_wrapWidth;
    const int spaceWidth = m_widths.ascii[' '];
    qint64 x = 0;
    qsizetype lastBreak = -1;
    qsizetype i = start;
    // Below `fits` a character's width cannot reach past the row's edge (no wrap check needed).
    const qint64 fits = wrap > 0 ? wrap - m_widestAscii : std::numeric_limits<qint64>::max();
    const int* const ascii = m_widths.ascii.data();
    while (i < n) {
        // The common run first: ASCII other than CR, well inside the row. It is most of a big record, and
        // a loop without the rarer cases' branches indexes it about twice as fast.
        if (x < fits) {
            const char16_t first = charAt(i);
            if (first < 128 && first != u'\r') {
                x += ascii[first];
                ++i;
                if (first == u' ')
                    lastBreak = i;
                continue;
            }
        }
        const char16_t c = charAt(i);
        if (c == u'\r' && i + 1 < n && charAt(i + 1) == u'\n')
            return i + 2;
        qsizetype length = 1;
        int width;
        if (c < 128) {
            width = m_widths.ascii[c];
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(charAt(i + 1))) {
            width = advance(QChar::surrogateToUcs4(c, charAt(i + 1)));
            length = 2;
        } else {
            width = advance(c);
        }
        if (wrap > 0 && i > start && x + width > wrap) {
            // Up to two spaces may stand past the edge, so an item's two separating spaces stay with it.
            const bool hangingSpace = c == u' ' && x + width <= wrap + 2 * qint64(spaceWidth);
            if (!hangingSpace)
                return lastBreak > start ? lastBreak : i;
        }
        x += width;
        i += length;
        if (c == u' ')
            lastBreak = i;
    }
    return -1;
}

void RecordTextModel::appendRow(qsizetype start) {
    if (m_rows.size() == m_rows.capacity() && m_rows.size() >= kBigIndexRows)
        FreshMemory::regrow(m_rows, 2 * m_rows.size());
    m_rows.append(start);
}

bool RecordTextModel::indexMore(qsizetype budget) {
    if (m_indexedTo < 0)
        return true;
    // While the index is unfinished no row carries a pending shift.
    qsizetype start = m_rows.constLast();
    const qsizetype until = start + budget;
    while (start < until) {
        const qsizetype next = nextRowStart(start);
        if (next < 0) {
            m_indexedTo = -1;
            m_shiftFrom = m_rows.size();
            return true;
        }
        appendRow(next);
        start = next;
    }
    m_indexedTo = start;
    m_shiftFrom = m_rows.size();
    return false;
}

qsizetype RecordTextModel::rowEnd(qsizetype row) const {
    const qsizetype end = row + 1 < m_rows.size() ? rowStart(row + 1) : size();
    if (row + 1 < m_rows.size() && end - 2 >= rowStart(row) && isBreakAt(end - 2))
        return end - 2;
    return end;
}

qsizetype RecordTextModel::rowOf(qsizetype position) const {
    // The first row that starts after `position`, less one.
    qsizetype low = 0;
    qsizetype high = m_rows.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (rowStart(middle) <= position)
            low = middle + 1;
        else
            high = middle;
    }
    return std::max<qsizetype>(0, low - 1);
}

QStringView RecordTextModel::rowText(qsizetype row) const {
    const qsizetype start = rowStart(row);
    const qsizetype end = rowEnd(row);
    // Out of the row to its nearer end; typing moves it back as far.
    if (m_gapLength > 0 && start < m_gapStart && m_gapStart < end)
        moveGap(m_gapStart - start < end - m_gapStart ? start : end);
    const qsizetype offset = start < m_gapStart ? start : start + m_gapLength;
    return QStringView(m_buffer).mid(offset, end - start);
}

qint64 RecordTextModel::xOf(qsizetype position) const {
    const qsizetype row = rowOf(position);
    const QStringView text = rowText(row);
    const qsizetype count = std::min(position - rowStart(row), text.size());
    qint64 x = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < count && QChar::isLowSurrogate(text[i + 1].unicode())) {
            x += advance(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else {
            x += advance(c);
        }
    }
    return x;
}

qsizetype RecordTextModel::positionAt(qsizetype row, qint64 x) const {
    row = std::clamp<qsizetype>(row, 0, m_rows.size() - 1);
    const QStringView text = rowText(row);
    qint64 left = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        qsizetype length = 1;
        int width;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            width = advance(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            length = 2;
        } else {
            width = advance(c);
        }
        if (x < left + width / 2 + (width % 2))
            break;
        left += width;
        i += length;
    }
    qsizetype position = rowStart(row) + i;
    // The end of a wrapped row is the start of the next one: stay before its last character instead, so
    // a click right of a wrapped row lands on that row.
    if (i == text.size() && i > 0 && row + 1 < m_rows.size() && rowStart(row + 1) == position)
        position = previousBoundary(position);
    return position;
}

qsizetype RecordTextModel::boundary(qsizetype position) const {
    position = std::clamp<qsizetype>(position, 0, size());
    if (position > 0 && position < size()) {
        const char16_t before = at(position - 1).unicode();
        const char16_t after = at(position).unicode();
        if ((before == u'\r' && after == u'\n') ||
            (QChar::isHighSurrogate(before) && QChar::isLowSurrogate(after)))
            return position - 1;
    }
    return position;
}

qsizetype RecordTextModel::nextBoundary(qsizetype position) const {
    position = boundary(position);
    if (position >= size())
        return size();
    return boundary(position + 1) == position ? position + 2 : position + 1;
}

qsizetype RecordTextModel::previousBoundary(qsizetype position) const {
    position = boundary(position);
    if (position <= 0)
        return 0;
    return boundary(position - 1);
}

std::pair<qsizetype, qsizetype> RecordTextModel::itemAt(qsizetype position) const {
    const auto inItem = [this](qsizetype i) {
        const QChar c = at(i);
        return c != u' ' && !isBreakAt(i) && !(c == u'\n' && i > 0 && at(i - 1) == u'\r');
    };
    position = boundary(position);
    qsizetype start = position;
    qsizetype end = position;
    while (start > 0 && inItem(start - 1))
        --start;
    while (end < size() && inItem(end))
        ++end;
    return {start, end};
}
