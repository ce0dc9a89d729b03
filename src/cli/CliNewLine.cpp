// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliNewLine.h"

#include <cerrno>
#include <cstdio>

#include "common/MessageText.h"
#include "platform/FileErrorText.h"
#include "tools/NewLineJoin.h"

namespace {

// The three exit codes of runNewLineCommand: 0 after the whole input was joined and flushed, 1
// when stdin or stdout fails, 2 for an argument other than --double.
enum ExitCode { Done = 0, Failed = 1, Usage = 2 };

// Encodes the message as UTF-8 and writes it to stderr in one call.
void writeError(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

// An empty array counts as written without calling fwrite. Otherwise the result is true only when
// fwrite reports every byte, so a short write is treated as a failure.
bool writeAll(const QByteArray& bytes) {
    return bytes.isEmpty() || std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) ==
                                  static_cast<size_t>(bytes.size());
}

enum class Stream { Input, Output };

// What failed and why, as the other commands say it.
int failed(Stream stream) {
    // errno is read here, before writeError's own calls can change it. The message then names the
    // cause of the fread, fwrite or fflush that just failed.
    const QString reason = FileErrorText::fromErrno(errno);
    writeError(MessageText::withReason(stream == Stream::Input ? QStringLiteral("无法读取标准输入")
                                                               : QStringLiteral("无法写入标准输出"),
                                       reason) +
               u'\n');
    return Failed;
}

}  // namespace

// The block starts with "  zorvane-cli newline", so CliOptions' formsOf can find it by name and
// spacedForms can set it apart.
QString newLineUsage() {
    return QStringLiteral(
        "  zorvane-cli newline [--double] < TEXT\n"
        "      joins the lines of stdin (CR LF, LF or CR breaks) into one line: one space for each line\n"
        "      break, or two with --double and two more at the end\n");
}

// Arguments are checked before anything is read, so a bad option exits 2 with stdin untouched. A
// repeated --double is accepted and changes nothing.
int runNewLineCommand(const QStringList& arguments) {
    NewLineJoin::Blank blank = NewLineJoin::Blank::One;
    for (const QString& argument : arguments) {
        if (argument == u"--double") {
            blank = NewLineJoin::Blank::Two;
        } else {
            writeError(
                QStringLiteral("unknown option %1 for newline (see zorvane-cli --help)\n").arg(argument));
            return Usage;
        }
    }
    // Read and written in blocks: memory stays the same whatever the input's size.
    NewLineJoin::ByteJoiner joiner(blank);
    // The 65536 bytes are left uninitialized: fread fills the front of the block, and only the
    // `read` bytes it reports are handed to the joiner.
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const size_t read = std::fread(block.data(), 1, static_cast<size_t>(block.size()), stdin);
        // Each block's joined bytes are written at once; whatever the joiner still holds comes out
        // of finish() after the loop.
        if (read > 0 &&
            !writeAll(joiner.feed(QByteArrayView(block.constData(), static_cast<qsizetype>(read)))))
            return failed(Stream::Output);
        // A short read means end of file or an error, and ferror tells them apart. For 100000
        // bytes: 65536 are read and the loop goes on, then 34464 < 65536 ends it. For exactly
        // 65536 bytes, the second read returns 0, writes nothing and ends the loop.
        if (read < static_cast<size_t>(block.size())) {
            if (std::ferror(stdin))
                return failed(Stream::Input);
            break;
        }
    }
    // The flush is checked too, because a write error on buffered stdout may show only when the
    // buffer is flushed. Either failure exits 1.
    if (!writeAll(joiner.finish()) || std::fflush(stdout) != 0)
        return failed(Stream::Output);
    return Done;
}
