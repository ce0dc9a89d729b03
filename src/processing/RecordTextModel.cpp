// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordTextModel.h"

#include <algorithm>

namespace {
bool isBreakAt(QStringView text, qsizetype i) {
    return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
}
}  // namespace

RecordTextModel::RecordTextModel(qsizetype editBudget) : m_editBudget(std::max<qsizetype>(1, editBudget)) {
    // Until the view gives its advances, every character is one unit wide and lines are not wrapped.
    m_widths.ascii.fill(1);
    m_widths.other = [](char32_t) { return 1; };
    m_indexedTo = -1;
}

void RecordTextModel::setText(QString text) {
    m_text = std::move(text);
    m_rows = {0};
    m_indexedTo = 0;
    indexMore(m_editBudget);
}

void RecordTextModel::setLayout(Widths widths, int wrapWidth) {
    m_widths = std::move(widths);
    m_otherCache.clear();
    m_wrapWidth = wrapWidth;
    m_rows = {0};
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
    const qsizetype n = m_text.size();
    const char16_t* data = reinterpret_cast<const char16_t*>(m_text.constData());
    const qint64 wrap = m_wrapWidth;
    const int spaceWidth = m_widths.ascii[' '];
    qint64 x = 0;
    qsizetype lastBreak = -1;
    qsizetype i = start;
    while (i < n) {
        const char16_t c = data[i];
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            return i + 2;
        qsizetype length = 1;
        int width;
        if (c < 128) {
            width = m_widths.ascii[c];
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(data[i + 1])) {
            width = advance(QChar::surrogateToUcs4(c, data[i + 1]));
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

bool RecordTextModel::indexMore(qsizetype budget) {
    if (m_indexedTo < 0)
        return true;
    qsizetype start = m_rows.constLast();
    const qsizetype until = start + budget;
    while (start < until) {
        const qsizetype next = nextRowStart(start);
        if (next < 0) {
            m_indexedTo = -1;
            return true;
        }
        m_rows.append(next);
        start = next;
    }
    m_indexedTo = start;
    return false;
}

void RecordTextModel::replace(qsizetype position, qsizetype removed, QStringView inserted) {
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    removed = std::clamp<qsizetype>(removed, 0, m_text.size() - position);
    if (removed == 0 && inserted.isEmpty())
        return;
    const qsizetype shift = inserted.size() - removed;
    const qsizetype changedEnd = position + inserted.size();  // in the new text
    if (removed == 0 && position == m_text.size())
        m_text.append(inserted);
    else if (removed > 0 && inserted.isEmpty() && position + removed == m_text.size())
        m_text.chop(removed);
    else
        m_text.replace(position, removed, inserted.toString());

    // A row's break is decided by the first character that no longer fits, which lies in the row after
    // it or starts the one after that: rows from two above the edit's row may change, earlier ones not.
    const qsizetype first = std::max<qsizetype>(0, rowOf(position) - 2);
    QList<qsizetype> old;
    if (m_indexedTo < 0)
        old = m_rows.mid(first + 1);
    m_rows.resize(first + 1);
    m_indexedTo = m_rows.constLast();
    if (old.isEmpty() && m_indexedTo >= 0) {
        indexMore(m_editBudget);
        return;
    }
    qsizetype start = m_rows.constLast();
    const qsizetype until = start + m_editBudget;
    while (start < until) {
        const qsizetype next = nextRowStart(start);
        if (next < 0) {
            m_indexedTo = -1;
            return;
        }
        if (next >= changedEnd) {
            // Once a new row starts where an old one started in unchanged text, the rest is the same.
            const auto match = std::lower_bound(old.cbegin(), old.cend(), next - shift);
            if (match != old.cend() && *match == next - shift) {
                m_rows.reserve(m_rows.size() + (old.cend() - match));
                for (auto it = match; it != old.cend(); ++it)
                    m_rows.append(*it + shift);
                m_indexedTo = -1;
                return;
            }
        }
        m_rows.append(next);
        start = next;
    }
    m_indexedTo = start;
}

void RecordTextModel::chop(qsizetype count) {
    count = std::clamp<qsizetype>(count, 0, m_text.size());
    replace(m_text.size() - count, count, {});
}

qsizetype RecordTextModel::rowEnd(qsizetype row) const {
    const qsizetype end = row + 1 < m_rows.size() ? m_rows[row + 1] : m_text.size();
    if (row + 1 < m_rows.size() && end - 2 >= m_rows[row] && isBreakAt(m_text, end - 2))
        return end - 2;
    return end;
}

qsizetype RecordTextModel::rowOf(qsizetype position) const {
    const auto it = std::upper_bound(m_rows.cbegin(), m_rows.cend(), position);
    return std::max<qsizetype>(0, (it - m_rows.cbegin()) - 1);
}

QStringView RecordTextModel::rowText(qsizetype row) const {
    const qsizetype start = m_rows[row];
    return QStringView(m_text).mid(start, rowEnd(row) - start);
}

qint64 RecordTextModel::xOf(qsizetype position) const {
    const qsizetype row = rowOf(position);
    const QStringView text = rowText(row);
    const qsizetype count = std::min(position - m_rows[row], text.size());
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
    qsizetype position = m_rows[row] + i;
    // The end of a wrapped row is the start of the next one: stay before its last character instead, so
    // a click right of a wrapped row lands on that row.
    if (i == text.size() && i > 0 && row + 1 < m_rows.size() && m_rows[row + 1] == position)
        position = previousBoundary(position);
    return position;
}

qsizetype RecordTextModel::boundary(qsizetype position) const {
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    if (position > 0 && position < m_text.size()) {
        const char16_t before = m_text[position - 1].unicode();
        const char16_t at = m_text[position].unicode();
        if ((before == u'\r' && at == u'\n') || (QChar::isHighSurrogate(before) && QChar::isLowSurrogate(at)))
            return position - 1;
    }
    return position;
}

qsizetype RecordTextModel::nextBoundary(qsizetype position) const {
    position = boundary(position);
    if (position >= m_text.size())
        return m_text.size();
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
        const QChar c = m_text[i];
        return c != u' ' && !isBreakAt(m_text, i) && !(c == u'\n' && i > 0 && m_text[i - 1] == u'\r');
    };
    position = boundary(position);
    qsizetype start = position;
    qsizetype end = position;
    while (start > 0 && inItem(start - 1))
        --start;
    while (end < m_text.size() && inItem(end))
        ++end;
    return {start, end};
}
