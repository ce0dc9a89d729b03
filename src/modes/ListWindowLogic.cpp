// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListWindowLogic.h"

#include <QCoreApplication>

namespace ListWindowLogic {

QString multiRowMark() {
    return QCoreApplication::translate("ListWindowLogic", "多行");
}

QString toCrLf(const QString& text) {
    QString unified = text;
    // Breaks are unified to LF first so that CR LF pairs are not doubled: "a\r\nb\rc" becomes
    // "a\nb\nc", then "a\r\nb\r\nc".
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    unified.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return unified;
}

QString toMemoText(const QString& text) {
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    return unified;
}

ImportOutcome importText(bool useRows, const QString& fileText) {
    ImportOutcome outcome;
    // An empty file has no line to take: the set stays as it was.
    if (fileText.isEmpty())
        return outcome;
    outcome.changes = true;
    if (useRows) {
        outcome.rowsItem = toCrLf(fileText);
    } else {
        const QString unified = toMemoText(fileText);
        // With no break, indexOf gives -1 and left(-1) keeps the whole text, so a one-line file is
        // taken entirely.
        const QString line = unified.left(unified.indexOf(u'\n'));
        if (line.size() > kLongestImportedLine) {
            // Resetting `changes` makes the caller keep the current set, and lineTooLong carries
            // the length for its message.
            outcome.changes = false;
            outcome.lineTooLong = line.size();
            return outcome;
        }
        outcome.randomItem = line;
    }
    return outcome;
}

ClickOutcome click(bool odd, bool useRows) {
    // Each click flips the parity. A click in the even state shows the popup only in multi-row
    // form, and a click in the odd state always hides it.
    if (!odd)
        return {true, useRows ? PopupStep::Show : PopupStep::None};
    return {false, PopupStep::Hide};
}

QRect popupGeometry(const QRect& inputOnScreen, int popupHeight) {
    // bottom() is the input's last pixel row, so adding 1 puts the popup directly below the input
    // without overlapping it.
    return {inputOnScreen.left(), inputOnScreen.bottom() + 1, inputOnScreen.width(), popupHeight};
}

}  // namespace ListWindowLogic
