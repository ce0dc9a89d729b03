// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QSpinBox;
class TextField;

// "导出练习卷": the worksheet's title and its number of columns, asked before the file is chosen.
class WorksheetDialog final : public QDialog {
    Q_OBJECT
public:
    // Typing into the title stops here; a title the program hands over may be longer and is kept whole.
    static constexpr int kTitleTypingLimit = 100;

    explicit WorksheetDialog(QWidget* parent = nullptr);

    // Shows the dialog with these values in its fields.
    void showDialog(const QString& title, int columns);
    void exportClick();

Q_SIGNALS:
    // The chosen title (never empty) and columns when the user presses "导出".
    void chosen(const QString& title, int columns);

private:
    TextField* m_title;
    QSpinBox* m_columns;
    QString m_defaultTitle;
};
