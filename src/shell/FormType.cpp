// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FormType.h"

#include <QWidget>

#include "platform/gui/DialogService.h"
#include "widgets/RecordLook.h"

namespace FormType {

namespace {
// The generation and record font commands both use this. The dialog starts from the box's current
// font and its palette's Text colour.
bool fontCommand(QWidget* box, DialogService& dialogs, QWidget* parent) {
    const QPalette palette = box->palette();
    const std::optional<FontChoice> chosen =
        dialogs.fontWithColour(parent, {box->font(), palette.color(QPalette::Text)});
    // A cancelled dialog leaves the box untouched and returns false.
    if (!chosen)
        return false;
    box->setFont(chosen->font);
    // The Base (background) colour is read before the dialog opens and passed back unchanged; only
    // the text colour changes.
    RecordLook::setBoxColours(box, palette.color(QPalette::Base), chosen->colour);
    return true;
}
}  // namespace

bool chooseGenerationFont(QWidget* ObjectX, DialogService& FontSetter, QWidget* parent) {
    return fontCommand(ObjectX, FontSetter, parent);
}

bool chooseRecordFont(QWidget* ObjectX, DialogService& FontSetter, QWidget* parent) {
    return fontCommand(ObjectX, FontSetter, parent);
}

BoxLayout boxLayout(bool RandomValueShow, bool RandRecordShow, int windowHeight) {
    BoxLayout layout;
    // With windowHeight 500 and both boxes shown, the generation box moves to top 37 and keeps its
    // height, and the record box gets top 64 and height 338. With only the record box shown, it
    // gets top 37 and height 365. With neither shown, both places stay unset.
    if (RandomValueShow && RandRecordShow) {
        layout.generationBox = BoxPlace{37, std::nullopt};
        layout.recordBox = BoxPlace{64, windowHeight - 162};
    } else if (RandRecordShow) {
        layout.recordBox = BoxPlace{37, windowHeight - 135};
    } else if (RandomValueShow) {
        layout.generationBox = BoxPlace{37, windowHeight - 135};
    }
    return layout;
}

StripLayout stripLayout(int windowWidth, int windowHeight) {
    // For a 400×300 window, the tab strip is 361×211, the boxes are 343 wide, and the stop image's
    // left edge is at 344.
    return {windowWidth - 39, windowHeight - 89, windowWidth - 57, windowWidth - 56};
}

StripLayout generationFontLayout(int windowWidth, int windowHeight) {
    StripLayout layout = stripLayout(windowWidth, windowHeight);
    // Only the tab height differs from stripLayout: 231 rather than 211 for a 300-high window.
    layout.tabHeight = windowHeight - 69;
    return layout;
}

}  // namespace FormType
