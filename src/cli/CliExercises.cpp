// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliExercises.h"

#include <QRegularExpression>

#include "cli/CliJob.h"
#include "common/Tags.h"
#include "worksheet/WorksheetPdf.h"

namespace CliExercises {

QStringList valuedFlags() {
    return {QStringLiteral("--worksheet"), QStringLiteral("--columns"), QStringLiteral("--title")};
}

QStringList switchFlags() {
    return {QStringLiteral("--answers")};
}

// --answers is read whether or not a worksheet is asked for. Without --columns, worksheetColumns
// keeps whatever value `options` already held.
QString fill(const CliArguments& arguments, CliOptions& options) {
    options.answers = arguments.isOn(QStringLiteral("--answers"));
    const bool worksheet = arguments.has(QStringLiteral("--worksheet"));
    if (!worksheet &&
        (arguments.has(QStringLiteral("--columns")) || arguments.has(QStringLiteral("--title"))))
        return QStringLiteral("--columns and --title go with --worksheet");
    if (!worksheet)
        return {};
    options.worksheetFile = arguments.value(QStringLiteral("--worksheet"));
    if (options.worksheetFile.isEmpty())
        return QStringLiteral("--worksheet needs a file name");
    if (arguments.has(QStringLiteral("--columns"))) {
        // At most two digits, so toInt cannot overflow. Text that fails the pattern becomes 0 and
        // is judged by the same range check; "7" is also refused when it exceeds kMaxColumns.
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
        const QString text = arguments.value(QStringLiteral("--columns"));
        const int columns = digits.match(text).hasMatch() ? text.toInt() : 0;
        if (columns < Worksheet::kMinColumns || columns > Worksheet::kMaxColumns)
            return QStringLiteral("--columns takes a whole number from %1 to %2")
                .arg(Worksheet::kMinColumns)
                .arg(Worksheet::kMaxColumns);
        options.worksheetColumns = columns;
    }
    // Empty when --title is absent; writeWorksheet then uses the default title for the sheet's
    // kind.
    options.worksheetTitle = arguments.value(QStringLiteral("--title"));
    return {};
}

QString usage() {
    return QStringLiteral(
        "                       arithmetic and equations also take:\n"
        "                       --answers (a second line: the same exercises, every blank filled)\n"
        "                       --worksheet FILE.pdf [--columns N] [--title TEXT] (a printable\n"
        "                       worksheet with its answer key; columns 1 to 6, default 3)\n");
}

int writeWorksheet(const CliOptions& options, const ExerciseList& exercises) {
    Worksheet sheet;
    // Any mode tag other than equations gives an arithmetic sheet.
    sheet.kind = options.request.modeTag == ModeTag::equations() ? Worksheet::Kind::Equations
                                                                 : Worksheet::Kind::Arithmetic;
    sheet.title =
        options.worksheetTitle.isEmpty() ? Worksheet::defaultTitle(sheet.kind) : options.worksheetTitle;
    sheet.columns = options.worksheetColumns;
    sheet.exercises = exercises;
    // On failure, the writer's own message names the file and the reason; the exit is
    // NotGenerated.
    const SafeFile::Result written = WorksheetPdf::write(sheet, options.worksheetFile);
    if (!written.ok) {
        printMessage(WorksheetPdf::writeFailedMessage(options.worksheetFile, written.error));
        return CliExit::NotGenerated;
    }
    return CliExit::Done;
}

namespace {
// The handler that was in place when keepQtQuiet ran. When it is null, passSevereOnly drops even
// critical and fatal messages.
QtMessageHandler previousHandler = nullptr;

void passSevereOnly(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && previousHandler)
        previousHandler(type, context, message);
}
}  // namespace

void keepQtQuiet() {
    // Only messages emitted after this call are filtered.
    previousHandler = qInstallMessageHandler(&passSevereOnly);
}

}  // namespace CliExercises
