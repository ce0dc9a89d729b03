// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSearch.h"

#include <QCoreApplication>

namespace RecordData {

namespace {

// The search text model over the record, character by character.
class Model {
public:
    explicit Model(QStringView record) : m_record(record) {}
    qsizetype size() const { return m_record.size() + 2; }
    char16_t at(qsizetype i) const {
        if (i < 2)
            return u' ';
        const qsizetype r = i - 2;
        const char16_t c = m_record[r].unicode();
        if (c == u'\r' && r + 1 < m_record.size() && m_record[r + 1] == u'\n')
            return u' ';
        if (c == u'\n' && r > 0 && m_record[r - 1] == u'\r')
            return u' ';
        return c;
    }

private:
    QStringView m_record;
};

char16_t fold(char16_t c, bool caseSensitive) {
    return !caseSensitive && c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

// True when the pattern "  S  " stands at model position m.
bool matchesAt(const Model& model, qsizetype m, QStringView S, bool caseSensitive) {
    if (m < 0 || m + S.size() + 4 > model.size())
        return false;
    if (model.at(m) != u' ' || model.at(m + 1) != u' ')
        return false;
    for (qsizetype k = 0; k < S.size(); ++k) {
        if (fold(model.at(m + 2 + k), caseSensitive) != fold(S[k].unicode(), caseSensitive))
            return false;
    }
    return model.at(m + 2 + S.size()) == u' ' && model.at(m + 3 + S.size()) == u' ';
}

// The first occurrence at or after `from` that ends by `limit` (model positions), or -1. Candidates are
// found by the first character of S, which is never a space, so the scan is one pass over the record.
qsizetype firstOccurrence(const Model& model, qsizetype from, qsizetype limit, QStringView S,
                          bool caseSensitive) {
    const qsizetype length = S.size() + 4;
    const char16_t first = fold(S[0].unicode(), caseSensitive);
    for (qsizetype s = std::max<qsizetype>(from + 2, 2); s + S.size() + 2 <= limit; ++s) {
        if (fold(model.at(s), caseSensitive) == first && matchesAt(model, s - 2, S, caseSensitive) &&
            s - 2 + length <= limit)
            return s - 2;
    }
    return -1;
}

}  // namespace

qsizetype find(QStringView record, qsizetype selectionStart, qsizetype selectionEnd, QStringView S,
               const SearchOptions& Options) {
    if (S.isEmpty())
        return -1;
    const Model model(record);
    const qsizetype length = S.size() + 4;
    if (Options.forward) {
        // The model part from two characters before the selection's end (model position end + 2 - 2).
        return firstOccurrence(model, std::clamp<qsizetype>(selectionEnd, 0, model.size()), model.size(), S,
                               Options.caseSensitive);
    }
    // The model up to the selection's start (model position start + 2), so that the separator just
    // after the item before the selection counts; occurrences left to right without overlap.
    const qsizetype limit = std::clamp<qsizetype>(selectionStart + 2, 0, model.size());
    qsizetype last = -1;
    for (qsizetype m = firstOccurrence(model, 0, limit, S, Options.caseSensitive); m >= 0;
         m = firstOccurrence(model, m + length, limit, S, Options.caseSensitive))
        last = m;
    return last;
}

void RememberedSearch::start(const QString& S, const SearchOptions& options, bool fromFront,
                             qsizetype caretStart) {
    m_finds = 0;
    m_text = S;
    m_options = options;
    m_fromFront = fromFront;
    if (!fromFront)
        m_startPosition = caretStart;
}

RememberedSearch::Outcome RememberedSearch::next(QStringView record, Selection current) {
    Outcome outcome;
    for (int round = 0; round < 2; ++round) {
        const qsizetype found = find(record, current.start, current.end, m_text, m_options);
        if (found >= 0) {
            ++m_finds;
            outcome.found = true;
            outcome.selection = {found, found + m_text.size()};
            return outcome;
        }
        if (m_finds == 0)
            return outcome;
        // Wrap around: back to the beginning or to the remembered start, and search once more.
        m_finds = 0;
        const qsizetype caret = m_fromFront ? 0 : m_startPosition;
        current = {caret, caret};
        outcome.caretMoved = true;
        outcome.selection = current;
    }
    return outcome;
}

QString notFoundMessage(const QString& S) {
    return QCoreApplication::translate("RecordSearch", "找不到随机数\"%1\"！").arg(S);
}

}  // namespace RecordData
