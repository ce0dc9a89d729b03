// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QQueue>

#include "platform/gui/DialogService.h"

// A dialog service for tests: records everything asked and answers from queues filled in advance.
// An unscripted message gets its first offered button of Ok/Yes/No order; an unscripted file, folder,
// font or colour dialog counts as cancelled.
class RecordingDialogs final : public DialogService {
public:
    struct Shown {
        QString kind;  // "message", "open", "openmany", "save", "folder", "font", "colour", "fontcolour"
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        FileDialogRequest file;
    };

    QList<Shown> shown;
    QQueue<QMessageBox::StandardButton> buttonAnswers;
    QQueue<QString> fileAnswers;          // open, save and folder dialogs
    QQueue<QStringList> fileListAnswers;  // multi-select open dialogs ("openmany")
    QQueue<QFont> fontAnswers;
    QQueue<QColor> colourAnswers;
    // Font-with-colour dialogs take these first; else a font of fontAnswers with the initial colour.
    QQueue<FontChoice> fontChoiceAnswers;

    QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) override;
    QString openFileName(QWidget* parent, const FileDialogRequest& request) override;
    QStringList openFileNames(QWidget* parent, const FileDialogRequest& request) override;
    QString saveFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString folder(QWidget* parent, const QString& title, const QString& start) override;
    std::optional<QFont> font(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> colour(QWidget* parent, const QColor& initial) override;
    std::optional<FontChoice> fontWithColour(QWidget* parent, const FontChoice& initial) override;

    // The messages shown so far, as "title|text".
    QStringList messages() const;
};
