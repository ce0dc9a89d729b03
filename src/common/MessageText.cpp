// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageText.h"

#include <QCoreApplication>

namespace MessageText {

namespace {
// Only these six characters count as end marks; any other character, such as a colon or a letter,
// stops the stripping in withoutEndMark.
bool isEndMark(QChar c) {
    switch (c.unicode()) {
        case u'。':
        case u'！':
        case u'？':
        case u'.':
        case u'!':
        case u'?':
            return true;
        default:
            return false;
    }
}
}  // namespace

QString mark(Mark which) {
    return which == Mark::FullStop ? QCoreApplication::translate("MessageText", "。")
                                   : QCoreApplication::translate("MessageText", "！");
}

QString withoutEndMark(QStringView text) {
    qsizetype end = text.size();
    // Marks and spaces are stripped together in any mix, so "无法读取！ 。" loses the full stop, the
    // space and the exclamation mark and becomes "无法读取".
    while (end > 0 && (isEndMark(text[end - 1]) || text[end - 1].isSpace()))
        --end;
    return text.first(end).toString();
}

QString sentence(QStringView text, Mark which) {
    const QString body = withoutEndMark(text);
    // An empty body gets no mark, so a text made only of marks and spaces becomes an empty string,
    // never a lone mark.
    return body.isEmpty() ? body : body + mark(which);
}

QString withReason(QStringView lead, QStringView reason, Mark which) {
    const QString body = withoutEndMark(reason);
    // With nothing left of the reason the colon is left out as well, and only the lead is shown as
    // a sentence.
    if (body.isEmpty())
        return sentence(lead, which);
    return withoutEndMark(lead) + QCoreApplication::translate("MessageText", "：") + body + mark(which);
}

}  // namespace MessageText
