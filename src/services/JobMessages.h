// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The texts of job cancel, time-out and the processing wait page, by job and operation tag.
namespace JobMessages {

struct TitledText {
    QString title;
    QString text;
};

// Title and label of the processing wait page for a record or data operation tag.
TitledText dealingPage(const QString& operationTag);
// Cancel from the processing wait page ("生成取消"); an unknown tag gives an empty text.
TitledText dealingCancel(const QString& jobTag, const QString& operationTag);
// Time-out of a job; the title is empty for a tag whose time-out shows no message.
TitledText timeout(const QString& jobTag, const QString& operationTag);
TitledText makingCancel();

// The gesture the helper plays for a job signal: 0 start, 1 end, 2 success, 3 failure.
QString signalGesture(int signal);

// timepass.dat: "<milliseconds> <unit>"; 0 (no time-out) when the line is missing or malformed.
int timeoutInterval(const QString& timepassLine);

}  // namespace JobMessages
