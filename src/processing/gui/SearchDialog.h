// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The search dialog "查找随机数": the searched text, case, direction and start. It only collects the
// choices; RecordSearchCommands searches.
class SearchDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SearchDialog(QWidget* parent = nullptr);

    static QString prompt();  // "在这里输入要查找的随机数"

    QLineEdit* searchinginfo() const { return m_searchinginfo; }
    QCheckBox* xupperlower() const { return m_xupperlower; }
    QRadioButton* searchingdown() const { return m_searchingdown; }
    QRadioButton* searchingup() const { return m_searchingup; }
    QRadioButton* fromfront() const { return m_fromfront; }
    QRadioButton* fromcursor() const { return m_fromcursor; }
    QPushButton* findButton() const { return m_find; }

    // Shows the dialog with the focus on "区分大小写".
    void showForSearch();

Q_SIGNALS:
    void findRequested();

private:
    QLineEdit* m_searchinginfo;
    QCheckBox* m_xupperlower;
    QRadioButton* m_searchingdown;
    QRadioButton* m_searchingup;
    QRadioButton* m_fromfront;
    QRadioButton* m_fromcursor;
    QPushButton* m_find;
};
