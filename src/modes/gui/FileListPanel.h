// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

#include "platform/gui/DialogService.h"

class QLabel;
class QPushButton;
class QTableWidget;

// The list of files of the file, image and audio windows: its label, the numbered grid (number,
// "文件名", "文件地址") and the buttons "添加", "删除" and "清除". "添加" asks the dialog service for
// several files at once; the same file may be added more than once.
class FileListPanel final : public QWidget {
    Q_OBJECT
public:
    // The objectNames and images of the three buttons and the widths of the first two columns.
    struct Look {
        QString add = QStringLiteral("addfile");
        QString addImage = QStringLiteral("add.bmp");
        QString remove = QStringLiteral("delfile");
        QString clear = QStringLiteral("clearfile");
        int numberWidth = 36;
        int nameWidth = 130;
    };

    // `gridName`: the grid's objectName ("fileitem"); `label`: its caption ("文件列表："); `dialog`: the
    // open dialog's title, filters and default suffix.
    FileListPanel(const QString& gridName, const QString& label, FileDialogRequest dialog,
                  DialogService& dialogs, QWidget* parent = nullptr);
    FileListPanel(const QString& gridName, const QString& label, FileDialogRequest dialog,
                  DialogService& dialogs, const Look& look, QWidget* parent = nullptr);

    QTableWidget* grid() const { return m_grid; }
    // True while the list holds only its blank row.
    bool isEmpty() const;
    int rowCount() const;
    // Column 1 and column 2 of data row `row` (0-based).
    QString name(int row) const;
    QString path(int row) const;
    QStringList paths() const;

    void addFiles();
    void deleteCurrent();
    void clear();

private:
    DialogService& m_dialogs;
    FileDialogRequest m_dialog;
    QTableWidget* m_grid = nullptr;
};
