// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "platform/gui/HelperCharacter.h"

// Records every call as a line ("load:Peedy", "show", "play:Wave", "stop", "unload:Peedy").
class RecordingHelperCharacter final : public HelperCharacter {
public:
    // One line per call, in call order.
    QStringList calls;
    // Always reports itself available, so callers never skip the character.
    bool isAvailable() const override { return true; }
    // The second argument is ignored, and loading always succeeds.
    bool load(const QString& name, const QString&) override {
        calls.append(QStringLiteral("load:") + name);
        return true;
    }
    void show() override { calls.append(QStringLiteral("show")); }
    void play(const QString& gesture) override { calls.append(QStringLiteral("play:") + gesture); }
    void stop() override { calls.append(QStringLiteral("stop")); }
    // Unload records the name; no check is made that it was loaded.
    void unload(const QString& name) override { calls.append(QStringLiteral("unload:") + name); }
};
