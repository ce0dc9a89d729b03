// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The animated helper character: a desktop companion that acts out named gestures.
class HelperCharacter {
public:
    virtual ~HelperCharacter() = default;

    // False where the desktop offers no companion; every other call then does nothing.
    virtual bool isAvailable() const = 0;
    virtual bool load(const QString& name, const QString& file) = 0;
    virtual void show() = 0;
    virtual void play(const QString& gesture) = 0;
    virtual void stop() = 0;
    virtual void unload(const QString& name) = 0;
};

// No companion: where the program runs without a desktop to show one on.
class NoHelperCharacter final : public HelperCharacter {
public:
    bool isAvailable() const override { return false; }
    bool load(const QString&, const QString&) override { return false; }
    void show() override {}
    void play(const QString&) override {}
    void stop() override {}
    void unload(const QString&) override {}
};
