// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

#include "HelperCharacter.h"

class CompanionWindow;

// The helper character of this desktop: our own companion, drawn in a small window of its own. Any
// character name loads (no character file is read: the companion is drawn here); gestures it does not
// know are ignored.
class CompanionCharacter final : public HelperCharacter {
public:
    CompanionCharacter();
    ~CompanionCharacter() override;

    bool isAvailable() const override { return true; }
    bool load(const QString& name, const QString& file) override;
    void show() override;
    void play(const QString& gesture) override;
    void stop() override;
    void unload(const QString& name) override;

    CompanionWindow& window() const { return *m_window; }

private:
    std::unique_ptr<CompanionWindow> m_window;
    QString m_name;  // the loaded character's name; empty when none is loaded
};
