// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompanionCharacter.h"

#include <QGuiApplication>
#include <QScreen>

#include "CompanionWindow.h"
#include "platform/CompanionGestures.h"

// The window is made up front and stays hidden until show().
CompanionCharacter::CompanionCharacter() : m_window(std::make_unique<CompanionWindow>()) {}

CompanionCharacter::~CompanionCharacter() = default;

bool CompanionCharacter::load(const QString& name, const QString&) {
    // The file is ignored, and any name succeeds. An empty name becomes "companion", so m_name,
    // which show() and play() test, is never empty after a load.
    m_name = name.isEmpty() ? QStringLiteral("companion") : name;
    return true;
}

void CompanionCharacter::show() {
    if (m_name.isEmpty())
        return;
    // Near the lower right corner of the screen's free area, out of the way of the program's windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && !m_window->isVisible()) {
        const QRect area = screen->availableGeometry();
        m_window->move(area.right() + 1 - m_window->width() - 24,
                       area.bottom() + 1 - m_window->height() - 24);
    }
    m_window->show();
}

void CompanionCharacter::play(const QString& gesture) {
    if (m_name.isEmpty())
        return;
    if (const CompanionGestures::Script* script = CompanionGestures::find(gesture))
        m_window->act(*script);
}

void CompanionCharacter::stop() {
    m_window->rest();
}

void CompanionCharacter::unload(const QString& name) {
    // Only the loaded name unloads, compared case-insensitively; any other name is ignored.
    if (m_name.isEmpty() || name.compare(m_name, Qt::CaseInsensitive) != 0)
        return;
    m_window->rest();
    m_window->hide();
    m_name.clear();
}
