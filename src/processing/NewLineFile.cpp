// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewLineFile.h"

#include <QRegularExpression>

#include "RecordRewrite.h"
#include "platform/ProgramFolder.h"
#include "platform/SafeFile.h"
#include "platform/TextCodec.h"

namespace NewLineFile {

NewLineSettings parse(QStringView content) {
    static const QRegularExpression line(QStringLiteral("^([01]) ([0-9]{1,20})(\r?\n)?$"));
    const QRegularExpressionMatch match = line.match(content.toString());
    // "0" cannot be confirmed in the dialog, so it is no saved count either.
    if (!match.hasMatch() || !RecordRewrite::newLineCountAlert(match.capturedView(2)).isEmpty())
        return {};
    NewLineSettings settings;
    settings.autoNewline = match.capturedView(1) == u"1";
    const std::uint64_t count = RecordRewrite::newLineCount(match.capturedView(2));
    // The count's value; a saved "00" (never break) stays a count the dialog accepts.
    settings.count = count == 0 ? QStringLiteral("00") : QString::number(count);
    return settings;
}

QString text(bool autoNewline, const QString& count) {
    return (autoNewline ? QStringLiteral("1 ") : QStringLiteral("0 ")) + count + QStringLiteral("\r\n");
}

NewLineSettings read() {
    const QString path = ProgramFolder::filePath(kFileName);
    // Bounded: a pipe, a device or an oversized file gives the defaults.
    const TextCodec::FileText file = TextCodec::readFile(path, 1024);
    return file.ok ? parse(file.text) : NewLineSettings{};
}

QString write(bool autoNewline, const QString& count) {
    const SafeFile::Result result =
        SafeFile::writeText(ProgramFolder::filePath(kFileName), text(autoNewline, count));
    return result.ok ? QString() : result.error;
}

}  // namespace NewLineFile
