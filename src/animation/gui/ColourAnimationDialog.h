// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>

#include "animation/ColourAnimationSettings.h"

class DialogService;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
struct IHelp;

// The settings of one colour animation of the boxes: interval, way and the list of colours, with a
// preview of the selected colour.
class ColourAnimationDialog final : public QDialog {
    Q_OBJECT
public:
    ColourAnimationDialog(DialogService& dialogs, IHelp& help, QWidget* parent = nullptr);

    // Loads the section's settings and shows the window.
    void showFor(ColourAnimationSettings::Target target);
    ColourAnimationSettings::Target target() const { return m_target; }
    static QString titleFor(ColourAnimationSettings::Target target);

    // The grid's commands ("更改颜色(&E)" also runs on a click of the preview).
    void changeColour();
    void addColour();
    void deleteColour();
    void clearColours();
    // "确定": writes the section, hides the window and tells that a restart applies it.
    void okClick();

    // The colours of the rows that have one, in grid order.
    QList<AnimateRgb> colours() const;

private:
    void load(const ColourAnimationSettings& settings);
    void updateEnabled();
    // Shows the selected row's colour in the preview.
    void rowSelected();
    void showPreview(const QColor& colour);
    int selectedRow() const;  // table row, -1 when none
    bool rowColour(int row, QColor& colour) const;
    // The parts of the constructor.
    void setUpColourList();
    void createMenu();
    void layOutControls();
    void connectControls();

    DialogService& m_dialogs;
    IHelp& m_help;
    ColourAnimationSettings::Target m_target = ColourAnimationSettings::Target::GenerationText;
    bool m_milliseconds = false;
    QColor m_preview;
    QCheckBox* m_usecolor;
    QLineEdit* m_xtime;
    QComboBox* m_xunits;
    QRadioButton* m_colorform1;
    QRadioButton* m_colorform2;
    QTableWidget* m_colorlist;
    QPushButton* m_showcolor;
    QMenu* m_menu;
    QAction* m_change;
    QAction* m_add;
    QAction* m_delete;
    QAction* m_clear;
};
