// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// What a file dialog is asked for: title, start folder or file, the type filters and default suffix.
struct FileDialogRequest {
    QString title;
    QString start;
    QStringList filters;  // "label (*.ext)" entries, in the order shown
    QString defaultSuffix;
};

// A font with the colour of its text, as the font commands of the boxes and the style center choose it.
struct FontChoice {
    QFont font;
    QColor colour;
};

// Every message box, question and common dialog of the program goes through this one service, so that
// tests can answer them in advance and assert what was asked.
class DialogService {
public:
    virtual ~DialogService() = default;

    // Shows a message box and returns the button pressed (the default button when closed otherwise).
    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons) = 0;
    // An empty name when the user cancelled.
    virtual QString openFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    // A multi-select open dialog: the chosen files in the dialog's order; none when cancelled.
    virtual QStringList openFileNames(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QString saveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QString folder(QWidget* parent, const QString& title, const QString& start) = 0;
    virtual std::optional<QFont> font(QWidget* parent, const QFont& initial) = 0;
    virtual std::optional<QColor> colour(QWidget* parent, const QColor& initial) = 0;
    // The font dialog that also chooses the text colour (with the strike-out and underline effects).
    virtual std::optional<FontChoice> fontWithColour(QWidget* parent, const FontChoice& initial) = 0;

    // Conveniences over message().
    void error(QWidget* parent, const QString& title, const QString& text);
    void warning(QWidget* parent, const QString& title, const QString& text);
    void information(QWidget* parent, const QString& title, const QString& text);
    bool askYesNo(QWidget* parent, const QString& title, const QString& text);
};

// Message texts mark line breaks with a lone CR; the screen wants LF.
QString messageDisplayText(const QString& text);

// The real dialogs.
class QtDialogService final : public DialogService {
public:
    QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) override;
    QString openFileName(QWidget* parent, const FileDialogRequest& request) override;
    QStringList openFileNames(QWidget* parent, const FileDialogRequest& request) override;
    QString saveFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString folder(QWidget* parent, const QString& title, const QString& start) override;
    std::optional<QFont> font(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> colour(QWidget* parent, const QColor& initial) override;
    std::optional<FontChoice> fontWithColour(QWidget* parent, const FontChoice& initial) override;
};
