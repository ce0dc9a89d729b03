// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "documents/DocumentMerge.h"
#include "documents/StyleDocument.h"
#include "documents/StyleText.h"

class DialogService;
class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class InputDialog;
struct IHelp;

// The style center of one box at a time: the box's styles, the details and example of the selected
// one, edit mode (font with colour, background), adding the box's current look, apply, rename, delete,
// clear and save. It owns the in-memory style document; changes stay in memory until saved.
class StyleCenter final : public QWidget {
    Q_OBJECT
public:
    // `generationBox` and `recordBox` are the boxes whose looks are added and applied.
    StyleCenter(DialogService& dialogs, InputDialog& input, IHelp& help, QWidget* generationBox,
                QWidget* recordBox, QWidget* parent = nullptr);

    // Loads the document at `path` (see StyleFile::open). Returns the message the user must see, empty
    // when all went well.
    QString open(const QString& path);
    const StyleDocument& document() const { return m_document; }
    QString path() const { return m_path; }
    // A restored document replaces the one in memory; a showing list is filled again.
    void replaceDocument(StyleDocument document, const SafeFile::Version& version);

    StyleFrame frame() const { return m_frame; }
    // "管理样式(&M)" (add == false) and "添加当前样式(&A)" (add == true) of a box: shows the center for
    // the box; with `add` the box's current look is added once as a new style.
    void showFor(StyleFrame frame, bool add);
    // A style entry of a box's menu, or the default style at start-up: shows the center for the frame,
    // selects style n with its details and applies it (which hides the center). Nothing for a style
    // that no longer exists.
    void selectAndApply(StyleFrame frame, int n);

    // The list position of the selected style, from 1; 0 without one.
    int currentNumber() const;
    void selectStyle(int n);
    bool editing() const;
    void setEditing(bool on);

    // The center's commands.
    void applyCurrent();
    void editFont();
    void editBackground();
    void renameCurrent();
    void deleteCurrent();
    void clearAll();
    // Saves to the program's file, merging by name when another instance saved it meanwhile (as the
    // configuration center does).
    void save();

Q_SIGNALS:
    // A look was applied to `box` (the record window's layout follows the font).
    void lookApplied(QWidget* box);
    // A list's names changed (the boxes' menus follow them).
    void listChanged();

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* box(StyleFrame frame) const;
    void fillList();
    void showDetails(int n);
    void resetDetails();
    void setExample(const StyleLook& look);
    void setLabels(const QStringList& texts);
    void placeControls();
    // The height of the note and of the info group holding it at the group's width.
    int noteHeight(int infoWidth) const;
    int infoHeight(int infoWidth) const;
    // Lays the controls out again for the note's text, making the window taller when it needs room.
    void fitNote();
    // The parts of the constructor: names and looks of the controls, the list's menu, the connections.
    void setUpControls();
    void createMenu();
    void connectControls();

    DialogService& m_dialogs;
    InputDialog& m_input;
    IHelp& m_help;
    QWidget* m_generationBox;
    QWidget* m_recordBox;
    StyleDocument m_document;
    DocumentMerge::Base m_base;  // what m_document was read from or last saved as
    QString m_path;
    StyleFrame m_frame = StyleFrame::Generation;
    StyleLook m_example;
    QString m_exampleProblem;  // why the selected style cannot be applied; empty when it can

    QGroupBox* m_listGroup;
    QListWidget* m_stylelist;
    QGroupBox* m_infoGroup;
    QList<QLabel*>
        m_labels;  // fontname, fontform, fontcolor, fontsize, fontcharset, fonteffect, stylebgcolor
    QLabel* m_note;
    QGroupBox* m_exampleGroup;
    QLabel* m_styleexample;
    QPushButton* m_styleuse;
    QPushButton* m_styleclear;
    QPushButton* m_stylesave;
    QPushButton* m_editfont;
    QPushButton* m_editbgcolor;
    QMenu* m_menu;
    QAction* m_editItem;
    QList<QAction*> m_selectionItems;
};
