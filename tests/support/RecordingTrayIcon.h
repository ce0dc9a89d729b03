// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaMethod>
#include <QString>
#include <QStringList>

#include "platform/gui/DesktopServices.h"

class RecordingTrayIcon final : public TrayIcon {
public:
    bool available = true;
    bool visible = false;
    QString hint;
    QStringList balloons;  // "title|text"
    QMenu* menu = nullptr;
    bool isAvailable() const override { return available; }
    // When unavailable, show does nothing: visible stays false and the hint keeps its previous
    // value.
    void show(const QString& text) override {
        if (!available)
            return;
        visible = true;
        hint = text;
    }
    // Hide does not check availability.
    void hide() override { visible = false; }
    void showBalloon(const QString& title, const QString& text) override {
        balloons.append(title + u'|' + text);
    }
    // Only the pointer is kept; the menu is not owned.
    void setMenu(QMenu* value) override { menu = value; }
    // Lets a test act as if the user clicked the icon.
    void click() { Q_EMIT clicked(); }
    // Whether anything listens to clicks on the icon.
    bool listened() const { return isSignalConnected(QMetaMethod::fromSignal(&TrayIcon::clicked)); }
};
