// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogService.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

#include "FontColourDialog.h"

// error, warning and information all go through the virtual message() with a lone Ok button. A
// test double therefore sees them as ordinary message calls.
void DialogService::error(QWidget* parent, const QString& title, const QString& text) {
    message(parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

void DialogService::warning(QWidget* parent, const QString& title, const QString& text) {
    message(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void DialogService::information(QWidget* parent, const QString& title, const QString& text) {
    message(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

// True only when message() returns Yes. No, or any other returned button, counts as false.
bool DialogService::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    return message(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// Each character maps to exactly one character, so a lone CR becomes LF and a CRLF pair is left
// alone. For example "a\rb\r\nc" becomes "a\nb\r\nc".
QString messageDisplayText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A CR that is the last character counts as lone, because no LF follows it.
        const bool loneCr = c == u'\r' && (i + 1 >= text.size() || text.at(i + 1) != u'\n');
        shown.append(loneCr ? QChar(u'\n') : c);
    }
    return shown;
}

QMessageBox::StandardButton QtDialogService::message(QWidget* parent, QMessageBox::Icon icon,
                                                     const QString& title, const QString& text,
                                                     QMessageBox::StandardButtons buttons) {
    // The text goes through messageDisplayText first, so lone CR line breaks show as real breaks.
    QMessageBox box(icon, title, messageDisplayText(text), buttons, parent);
    const int answer = box.exec();
    // The cast relies on exec() returning the StandardButton value of the pressed button when
    // standard buttons are used.
    return static_cast<QMessageBox::StandardButton>(answer);
}

namespace {
// The dialog is created on the heap, and the caller must delete it. runFileDialog and
// openFileNames both do.
QFileDialog* makeFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent, request.title, request.start);
    dialog->setAcceptMode(mode);
    dialog->setNameFilters(request.filters);
    dialog->setDefaultSuffix(request.defaultSuffix);
    // Open mode accepts only an existing single file, while save mode accepts any name.
    // openFileNames widens this afterwards.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Overwriting is asked by the program itself, with its own question.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

QString runFileDialog(QFileDialog* dialog) {
    QString chosen;
    // An accepted dialog with an empty selection returns an empty name, the same as cancelling.
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().constFirst();
    // The dialog is deleted at once rather than left to its parent, so repeated calls don't pile
    // up dialogs under the parent.
    delete dialog;
    return chosen;
}
}  // namespace

QString QtDialogService::openFileName(QWidget* parent, const FileDialogRequest& request) {
    return runFileDialog(makeFileDialog(parent, request, QFileDialog::AcceptOpen));
}

QStringList QtDialogService::openFileNames(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog* dialog = makeFileDialog(parent, request, QFileDialog::AcceptOpen);
    // This replaces the ExistingFile mode set by makeFileDialog, so several existing files can be
    // chosen.
    dialog->setFileMode(QFileDialog::ExistingFiles);
    QStringList chosen;
    if (dialog->exec() == QDialog::Accepted)
        chosen = dialog->selectedFiles();
    delete dialog;
    return chosen;
}

QString QtDialogService::saveFileName(QWidget* parent, const FileDialogRequest& request) {
    return runFileDialog(makeFileDialog(parent, request, QFileDialog::AcceptSave));
}

QString QtDialogService::folder(QWidget* parent, const QString& title, const QString& start) {
    // Uses Qt's static directory dialog. It returns an empty string when cancelled.
    return QFileDialog::getExistingDirectory(parent, title, start);
}

std::optional<QFont> QtDialogService::font(QWidget* parent, const QFont& initial) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    // On cancel, ok stays false and the returned font is discarded.
    return ok ? std::optional<QFont>(chosen) : std::nullopt;
}

std::optional<QColor> QtDialogService::colour(QWidget* parent, const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // getColor returns an invalid colour when cancelled, which maps to nullopt.
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

std::optional<FontChoice> QtDialogService::fontWithColour(QWidget* parent, const FontChoice& initial) {
    FontColourDialog dialog(initial, parent);
    // Any result other than Accepted gives nullopt, whether Cancel, Escape or closing the window.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}
