// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "animation/AnimateTime.h"

class IniDocument;

// One of the two generation animations of animate.ini: the generation-process animation (section
// "InMakingAnimate") or automatic generation ("AutoRandAnimate").
struct MakingAnimation {
    enum class Kind { InMaking, AutoRand };

    bool Use = false;
    AnimateTime Time;
    bool toRandomValue = false;  // UseTo, first part "RandomValue"
    bool toRandRecord = false;   // UseTo, second part "RandRecord"
    int StartEndForm = 1;        // 1: until stopped; 2: ConTime generations
    QString ConTime;

    static QString section(Kind kind);
    static Kind other(Kind kind) { return kind == Kind::InMaking ? Kind::AutoRand : Kind::InMaking; }

    // Missing or malformed values give the defaults.
    static MakingAnimation read(const IniDocument& ini, Kind kind);
    // Writes every key of the section; a section saved with Use on switches the other one's Use off.
    bool write(IniDocument& ini, Kind kind) const;

    QString useToText() const;
    static void parseUseTo(const QString& text, bool& toRandomValue, bool& toRandRecord);

    // The animation plays: on, with an interval other than 0.
    bool plays() const { return Use && !Time.isZero(); }
    // Generations of form 2: ConTime when it is a whole number of at least 1, else 1 (a count of 0
    // would never end a series that has no stop button).
    int limit() const;
};
