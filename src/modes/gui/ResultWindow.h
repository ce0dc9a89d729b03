// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// What the result windows of the file, image and audio modes share: their colour, F1 pressing the
// mode window's "开始" from whichever control has the focus, and closing ending the program.
class ResultWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultWindow(const QString& caption, QWidget* parent = nullptr);

Q_SIGNALS:
    // F1 while this window is active.
    void generateKeyPressed();
    // The close box or the system menu's close.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
