// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultWindow.h"

class QLineEdit;
class QListWidget;

// The file mode's result window: whether files were opened and the list of those opened.
class FileResultWindow final : public ResultWindow {
    Q_OBJECT
public:
    explicit FileResultWindow(QWidget* parent = nullptr);

    // Replaces the list with `lines`; `openstate` follows ("已打开文件" when there are any).
    void showOpened(const QStringList& lines);
    QStringList lines() const;

private:
    QLineEdit* m_openstate = nullptr;
    QListWidget* m_filelist = nullptr;
};
