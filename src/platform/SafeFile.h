// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

// Atomic, checked writes of user data. The new content goes to a temporary file beside the target
// ("NAME.XXXXXX.zsave"), is flushed to the disk (fsync) and then renamed over the target; the old file
// is replaced only when every byte was written, flushed and renamed. On any failure the temporary file
// is removed, the old file stays whole and what failed is reported in the interface language.
//
// A program killed between writing and renaming leaves its temporary file behind. The next save of the
// same file removes such leftovers: only names this writer makes, and only files last changed before
// the running process started (another process may be saving the same file right now).
namespace SafeFile {

struct Result {
    bool ok = false;
    QString error;  // what failed (FileErrorText), without an end mark, when ok is false
};

// Writes all of data to an open device; a short or failed write is a failure.
Result writeAll(QIODevice& device, QByteArrayView data);

// Replaces the file at path with data, or leaves it as it was. A symbolic link is kept: the file it
// points to is replaced. An existing file's permission bits carry over.
Result write(const QString& path, QByteArrayView data);

// The same with text as UTF-8 without BOM.
Result writeText(const QString& path, const QString& text);

// Removes the temporary files a killed save of `path` left behind (see above); returns how many.
int removeLeftovers(const QString& path);

// Test seam: the system calls that make a save durable and final, replaceable to inject their
// failure. Each returns 0 or -1 with errno set, as the system call does; nullptr restores it.
namespace Testing {
using SyncCall = int (*)(int fd);
using RenameCall = int (*)(const char* from, const char* to);
void setSync(SyncCall call);
void setRename(RenameCall call);
}  // namespace Testing

}  // namespace SafeFile
