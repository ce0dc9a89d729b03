// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The one character format of a record file's text. The core knows no QColor or QFont: the GUI maps.
struct RtfColor {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const RtfColor&, const RtfColor&) = default;
};

struct RtfFont {
    QString name;
    double pointSize = 12.0;  // RTF keeps half points
    RtfColor color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const RtfFont&, const RtfFont&) = default;
};
