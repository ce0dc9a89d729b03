// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;

// "生成过程动画": the window the results of the generation-process animation pass through before the
// last one is placed. With a fixed number of generations it has no close button.
class ProcessAnimationWindow final : public QWidget {
    Q_OBJECT
public:
    explicit ProcessAnimationWindow(QWidget* parent = nullptr);

    QPlainTextEdit* showcontent() const { return m_showcontent; }
    QString content() const;
    void setContent(const QString& text);
    // The memo's font and colours (those of the box the result goes to).
    void setLook(const QFont& font, const QColor& text, const QColor& background);
    QColor memoBackground() const;
    // The memo's area on the screen.
    QRect memoArea() const;

    // Shows the window centred on the screen, with or without its close button.
    void showCentred(bool closable);

Q_SIGNALS:
    // The user closed the window by its close button.
    void closedByUser();
    // The window moved or changed size: what lies over the memo follows.
    void memoMoved();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* m_showcontent;
    bool m_closable = true;
};
