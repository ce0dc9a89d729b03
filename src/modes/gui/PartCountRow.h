// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// The row count input of the multi-dimension and combination windows: its label, the edit (digits only,
// "2" at start, its prompt when left empty) and the small button that applies it.
struct PartCountRow {
    QLineEdit* edit = nullptr;
    QPushButton* button = nullptr;
    QHBoxLayout* layout = nullptr;
    QString prompt;

    static PartCountRow create(QWidget* parent, const QString& label, const QString& editName,
                               const QString& prompt, const QString& buttonName);
    // The edit's text, its prompt read as empty.
    QString text() const;
};
