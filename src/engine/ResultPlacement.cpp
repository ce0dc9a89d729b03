// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultPlacement.h"
#include "engine/RandomMake.h"

namespace {

// The record text uses CR LF as its line break throughout.
constexpr QStringView kLineBreak = u"\r\n";

// A break goes before the result only when newline is asked, the record has text and it does not
// already end on a break, so no empty line appears at the top or between entries. A trailing CR LF
// is then chopped, so the record never ends on a break.
void placeInRecord(RecordBox& record, bool newline, bool newLineUse, const QString& result,
                   const StartAddNewline& startAddNewline) {
    if (newline && !record.isEmpty() && !record.endsWith(kLineBreak))
        record.append(kLineBreak.toString() + result);
    else
        record.append(result);
    record.moveCaretToEnd();
    if (record.endsWith(kLineBreak))
        record.chop(kLineBreak.size());
    // The add-newline job starts only when newLineUse is on and the callback is set; an empty
    // std::function is skipped.
    if (newLineUse && startAddNewline)
        startAddNewline();
}

}  // namespace

namespace RandomMake {

// The animated form with both boxes switched on.
void placeResult(GenerationBox& MakeObject, RecordBox& RecordObject, bool NewLineUse, bool NewlineObject,
                 const QString& RanResult, const StartAddNewline& startAddNewline) {
    placeAnimatedResult(MakeObject, RecordObject, NewlineObject, true, true, NewLineUse, RanResult,
                        startAddNewline);
}

void placeAnimatedResult(GenerationBox& MakeObject, RecordBox& RecordObject, bool NewlineObject,
                         bool UseRandomValue, bool UseRandRecord, bool NewLineUse, const QString& RanResult,
                         const StartAddNewline& startAddNewline) {
    // Each box is written only when its switch is on and it is showing.
    if (UseRandomValue && MakeObject.isShowing())
        MakeObject.setText(RanResult);
    if (UseRandRecord && RecordObject.isShowing())
        placeInRecord(RecordObject, NewlineObject, NewLineUse, RanResult, startAddNewline);
}

}  // namespace RandomMake
