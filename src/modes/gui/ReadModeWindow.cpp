// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadModeWindow.h"

#include <QPushButton>

#include "ResultWindow.h"
#include "common/RandomSource.h"

// The window owns its result window and a random source seeded from the system; subclasses reach
// them through resultWindow() and random().
ReadModeWindow::ReadModeWindow(ModeEnvironment& environment, const ModeInfo& info,
                               std::unique_ptr<ResultWindow> result, QWidget* parent)
    : ModeWindow(environment, info, parent),
      m_result(std::move(result)),
      m_random(ChaChaRandom::fromSystem()) {
    // "开始" runs the window's own start step in place of the generate protocol.
    disconnect(randombotton(), &QPushButton::clicked, this, nullptr);
    // start() is connected only after the base class's handler for the button has been
    // disconnected, so a click runs start() alone.
    connect(randombotton(), &QPushButton::clicked, this, [this] { start(); });
    // F1 goes through the button, so it does nothing while "开始" is disabled.
    connect(m_result.get(), &ResultWindow::generateKeyPressed, this, [this] {
        if (randombotton()->isEnabled())
            randombotton()->click();
    });
    // Closing the result window is passed on as closeRequested.
    connect(m_result.get(), &ResultWindow::closed, this, [this] { Q_EMIT this->closeRequested(); });
}

ReadModeWindow::~ReadModeWindow() = default;

QWidget* ReadModeWindow::companion() const {
    return m_result.get();
}

// The result window is hidden before the subclass stops its timer or player.
void ReadModeWindow::leaving() {
    m_result->hide();
    stopWork();
}
