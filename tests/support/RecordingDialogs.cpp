// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingDialogs.h"

// Records the message first, then answers. A scripted button is dequeued if any is queued.
// Otherwise the first of Ok, Yes, No that `buttons` offers is returned: for Yes|No that is Yes. If
// none of the three is offered, the answer is NoButton.
QMessageBox::StandardButton RecordingDialogs::message(QWidget*, QMessageBox::Icon icon, const QString& title,
                                                      const QString& text,
                                                      QMessageBox::StandardButtons buttons) {
    shown.append({QStringLiteral("message"), icon, title, text, buttons, {}});
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.dequeue();
    for (const QMessageBox::StandardButton button : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No}) {
        if (buttons.testFlag(button))
            return button;
    }
    return QMessageBox::NoButton;
}

// An empty name is returned when fileAnswers is empty, which stands for a cancelled dialog.
QString RecordingDialogs::openFileName(QWidget*, const FileDialogRequest& request) {
    shown.append({QStringLiteral("open"), QMessageBox::NoIcon, request.title, {}, {}, request});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

// Uses its own queue, so list answers never consume the single-name answers.
QStringList RecordingDialogs::openFileNames(QWidget*, const FileDialogRequest& request) {
    shown.append({QStringLiteral("openmany"), QMessageBox::NoIcon, request.title, {}, {}, request});
    return fileListAnswers.isEmpty() ? QStringList() : fileListAnswers.dequeue();
}

// Shares fileAnswers with openFileName and folder, so queued names are handed out in the order
// those dialogs are called.
QString RecordingDialogs::saveFileName(QWidget*, const FileDialogRequest& request) {
    shown.append({QStringLiteral("save"), QMessageBox::NoIcon, request.title, {}, {}, request});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

// The start folder is recorded in the text field.
QString RecordingDialogs::folder(QWidget*, const QString& title, const QString& start) {
    shown.append({QStringLiteral("folder"), QMessageBox::NoIcon, title, start, {}, {}});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

// The initial font is recorded as its toString() text.
std::optional<QFont> RecordingDialogs::font(QWidget*, const QFont& initial) {
    shown.append({QStringLiteral("font"), QMessageBox::NoIcon, {}, initial.toString(), {}, {}});
    return fontAnswers.isEmpty() ? std::nullopt : std::optional<QFont>(fontAnswers.dequeue());
}

// The initial colour is recorded as its name() text.
std::optional<QColor> RecordingDialogs::colour(QWidget*, const QColor& initial) {
    shown.append({QStringLiteral("colour"), QMessageBox::NoIcon, {}, initial.name(), {}, {}});
    return colourAnswers.isEmpty() ? std::nullopt : std::optional<QColor>(colourAnswers.dequeue());
}

// The text field records the initial font and colour as "font|colour". A queued FontChoice answers
// first. Otherwise a queued font is paired with the initial colour. With both queues empty, the
// dialog counts as cancelled.
std::optional<FontChoice> RecordingDialogs::fontWithColour(QWidget*, const FontChoice& initial) {
    shown.append({QStringLiteral("fontcolour"),
                  QMessageBox::NoIcon,
                  {},
                  initial.font.toString() + u'|' + initial.colour.name(),
                  {},
                  {}});
    if (!fontChoiceAnswers.isEmpty())
        return fontChoiceAnswers.dequeue();
    if (!fontAnswers.isEmpty())
        return FontChoice{fontAnswers.dequeue(), initial.colour};
    return std::nullopt;
}

// Keeps only "message" entries, in the order they were shown.
QStringList RecordingDialogs::messages() const {
    QStringList lines;
    for (const Shown& entry : shown) {
        if (entry.kind == u"message")
            lines.append(entry.title + u'|' + entry.text);
    }
    return lines;
}
