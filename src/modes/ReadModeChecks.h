#pragma once

#include <QString>

#include "FwModeChecks.h"

// The checks of the file, image and audio windows' "开始", in their order. A text that is empty or
// still shows its prompt is handed over empty.
namespace ReadModeChecks {

// The first check of all three windows.
QString listEmptyMessage();

// The file window: the list, then the count of files to open (an empty count becomes "1"), which must
// be a number from 1 to the number of rows.
FwModeCheck checkFileMode(bool listEmpty, const QString& count, int rows);
// The count a passed checkFileMode() stands for.
int fileCount(const QString& count);

// The image window: the list, then, when the picture is to change on its own, the interval: a whole
// number above 0 whose milliseconds fit a timer.
struct ImageCheck {
    QString message;
    int intervalMs = 0;  // with alternate set and the checks passed
    bool passed() const { return message.isEmpty(); }
};
ImageCheck checkImageMode(bool listEmpty, bool alternate, const QString& interval, bool seconds);

// The audio window: the list alone.
QString checkAudioMode(bool listEmpty);

}  // namespace ReadModeChecks
