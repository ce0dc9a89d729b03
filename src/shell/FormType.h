// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class DialogService;
class QWidget;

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

BoxLayout boxLayout(bool RandomValueShow, bool RandRecordShow, int windowHeight);

// Sizes that follow the window's size: tab strip, box widths, the stop-automatic image's left.
struct StripLayout {
    int tabWidth = 0;
    int tabHeight = 0;
    int boxWidth = 0;
    int stopLeft = 0;
};
StripLayout stripLayout(int windowWidth, int windowHeight);
// The same after the generation box's font command while only the generation box is shown: the tab strip
// keeps 20 pixels more of the window's height.
StripLayout generationFontLayout(int windowWidth, int windowHeight);

// The font commands of the generation box (chooseGenerationFont) and the record box (chooseRecordFont): the
// font dialog starts from the box's font and text colour; only when the user confirms are the family, size,
// style flags and colour copied back to the box. True when the box changed.
bool chooseGenerationFont(QWidget* ObjectX, DialogService& FontSetter, QWidget* parent);
bool chooseRecordFont(QWidget* ObjectX, DialogService& FontSetter, QWidget* parent);

}  // namespace FormType
