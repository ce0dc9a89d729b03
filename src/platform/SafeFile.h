// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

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
    // writeIfUnchanged: the file no longer holds what was read; nothing was written.
    bool changed = false;
};

// What a file held when a program read it: whether it existed and a hash of its bytes. Compared with
// the file right before a save, it tells whether another program saved the file meanwhile.
struct Version {
    bool exists = false;
    QByteArray hash;  // SHA-256 of the bytes; empty when the file did not exist

    friend bool operator==(const Version&, const Version&) = default;
};

// The version of a file that held `bytes`.
Version versionOf(QByteArrayView bytes);

// The version of the file at `path` as it is now (a missing file gives a Version that does not exist);
// nullopt, with the reason in `error`, when it exists but cannot be read within `limit` bytes.
std::optional<Version> currentVersion(const QString& path, qint64 limit, QString* error = nullptr);

// Holds the save lock of the folder a file is in while it lives. Every save of this writer takes it
// (nested locks of one thread are free), so a program that holds it can read a file, decide and
// replace it without another instance of the program saving into the folder in between. The lock is
// the system's advisory lock on the folder itself (no lock file is left behind); it goes when the
// process ends, however it ends. A folder that cannot be locked (no read permission, a file system
// without locks) is written unlocked; a lock held longer than kLockWaitMs is given up on in the same way,
// so that a stopped process cannot stop every save.
class SaveLock {
public:
    explicit SaveLock(const QString& path);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool held() const { return m_held; }

private:
    QByteArray m_folder;
    bool m_held = false;
};
inline constexpr int kLockWaitMs = 10000;

// Writes all of data to an open device; a short or failed write is a failure.
Result writeAll(QIODevice& device, QByteArrayView data);

// Replaces the file at path with data, or leaves it as it was. A symbolic link is kept: the file it
// points to is replaced. An existing file's permission bits carry over.
Result write(const QString& path, QByteArrayView data);

// Replaces the file with data only when it still holds the version `expected`: otherwise nothing is
// written and the result says `changed`. The check and the replacement hold the folder's save lock.
Result writeIfUnchanged(const QString& path, QByteArrayView data, const Version& expected, qint64 limit);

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
