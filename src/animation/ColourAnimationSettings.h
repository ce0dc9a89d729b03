// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "animation/AnimateTime.h"

class IniDocument;

// One colour of a colour animation, each part 0 … 255.
struct AnimateRgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const AnimateRgb&, const AnimateRgb&) = default;
};

// A colour animation of a box's text or background (sections "RandomValueFontColor",
// "RandomValueBgColor", "RandRecordFontColor", "RandRecordBgColor" of animate.ini).
struct ColourAnimationSettings {
    enum class Target { GenerationText, GenerationBackground, RecordText, RecordBackground };

    bool Use = false;
    AnimateTime Time;
    int Form = 0;  // ColorForm: 1 in list order, 2 at random; anything else changes nothing
    QList<AnimateRgb> ColorList;

    static QString section(Target target);
    // The target of a section name; false when the name is none of the four.
    static bool targetOf(const QString& section, Target& target);
    static bool isText(Target target) {
        return target == Target::GenerationText || target == Target::RecordText;
    }

    static ColourAnimationSettings read(const IniDocument& ini, Target target);
    bool write(IniDocument& ini, Target target) const;

    // "r,g,b|r,g,b": entries that are not three whole numbers 0 … 255 are left out.
    static QList<AnimateRgb> parseList(const QString& text);
    static QString listText(const QList<AnimateRgb>& colours);
};
