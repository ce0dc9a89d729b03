// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// Where the two boxes stand inside the tab strip, from which boxes are shown and the window's height.
namespace FormType {

struct BoxPlace {
    int top = 0;
    std::optional<int> height;  // unset: the box keeps its own height
};

struct BoxLayout {
    std::optional<BoxPlace> generationBox;  // unset: the box is not moved
    std::optional<BoxPlace> recordBox;
};

BoxLayout SRLocation(bool RandomValueShow, bool RandRecordShow, int windowHeight);

// Sizes that follow the window's size: tab strip, box widths, the stop-automatic image's left.
struct StripLayout {
    int tabWidth = 0;
    int tabHeight = 0;
    int boxWidth = 0;
    int stopLeft = 0;
};
StripLayout stripLayout(int windowWidth, int windowHeight);

}  // namespace FormType
