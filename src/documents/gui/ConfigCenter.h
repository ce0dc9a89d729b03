// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "documents/ConfigDocument.h"
#include "documents/DocumentMerge.h"

class DialogService;
class QAction;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class InputDialog;
struct IHelp;

// The configuration center: the list of every configuration, the details of the selected one, and
// apply, rename, delete, clear and save. It owns the in-memory document; changes stay in memory until
// saved.
class ConfigCenter final : public QWidget {
    Q_OBJECT
public:
    ConfigCenter(DialogService& dialogs, InputDialog& input, IHelp& help, QWidget* parent = nullptr);

    // Loads the document at `path` (see ConfigFile::open) and fills the list. Returns the message the
    // user must see, empty when all went well.
    QString open(const QString& path);
    const ConfigDocument& document() const { return m_document; }
    QString path() const { return m_path; }
    // A restored document replaces the one in memory; the list is filled again. `version` is what the
    // program's file holds now (the restored bytes).
    void replaceDocument(ConfigDocument document, const SafeFile::Version& version);

    // "添加当前配置(&A)": appends the configuration, selects it and shows the center.
    void addCurrent(const ConfigSnapshot& snapshot);
    // Selects list row n (from 1) and writes its details.
    void selectRow(int n);
    int currentNumber() const;  // the current data row, 0 when the list is empty
    // "应用": applies the current row's configuration and hides the center.
    void applyCurrent();
    // A configuration menu's entry: selects row n and applies it; nothing for a row that no longer exists.
    void selectAndApply(int n);
    void renameCurrent();
    void deleteCurrent();
    void clearAll();
    // Saves to the program's file. When another instance saved the file since it was read, the
    // changes made here are merged into its list (ConfigFile::saveMerging) and the list shows the
    // merge; a file changed into something unreadable is replaced only when the user says so.
    void save();

Q_SIGNALS:
    // "应用": the configuration to write into its mode window (switching windows, advanced entry).
    void applyRequested(const ConfigSnapshot& snapshot);
    // The list changed (the mode windows' menus follow it).
    void listChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillGrid();
    void showDetails(int n);
    void placeControls();
    // The parts of the constructor: names and looks of the controls, the grid's menu, the connections.
    void setUpControls();
    void createMenu();
    void connectControls();

    DialogService& m_dialogs;
    InputDialog& m_input;
    IHelp& m_help;
    ConfigDocument m_document;
    DocumentMerge::Base m_base;  // what m_document was read from or last saved as
    QString m_path;

    QGroupBox* m_listGroup;
    QTableWidget* m_configitem;
    QGroupBox* m_infoGroup;
    QPlainTextEdit* m_infobrowser;
    QPushButton* m_configuse;
    QPushButton* m_configclear;
    QPushButton* m_configsave;
    QPushButton* m_configselect;
    QMenu* m_menu;
};
