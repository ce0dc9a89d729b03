// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "DialogService.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFontComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;

// The font dialog of the boxes and the style center: family, form (regular, italic, bold, bold
// italic), size, the strike-out and underline effects and the text colour, with a sample.
class FontColourDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FontColourDialog(const FontChoice& initial, QWidget* parent = nullptr);

    FontChoice choice() const;
    void setColour(const QColor& colour);

private:
    // The parts of the constructor.
    void setUpFields();
    QFormLayout* fieldRows();
    QGroupBox* effectsGroup();
    QDialogButtonBox* okCancelButtons();
    void showInitial(const FontChoice& initial);
    void chooseColour();
    void updateSample();

    QFontComboBox* m_family;
    QComboBox* m_form;
    QComboBox* m_size;
    QCheckBox* m_strikeOut;
    QCheckBox* m_underline;
    QPushButton* m_colourButton;
    QLabel* m_sample;
    QColor m_colour;
};
