// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FormType.h"

namespace FormType {

BoxLayout SRLocation(bool RandomValueShow, bool RandRecordShow, int windowHeight) {
    BoxLayout layout;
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
    return {windowWidth - 39, windowHeight - 89, windowWidth - 57, windowWidth - 56};
}

}  // namespace FormType
