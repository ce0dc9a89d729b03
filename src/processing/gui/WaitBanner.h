// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// A small panel laid over a busy widget: what it waits for and a "取消" button (Escape too). It keeps
// itself centred on the widget it covers; it is shown only for waits long enough to be noticed.
class WaitBanner final : public QFrame {
    Q_OBJECT
public:
    // `objectName` names the panel; its button is `objectName` + "cancel".
    WaitBanner(const QString& objectName, const QString& text, QWidget* covered);

    // Shows the panel over the covered widget and gives its button the focus.
    void popUp();

Q_SIGNALS:
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void centre();

    QLabel* m_label;
    QPushButton* m_cancel;
};
