// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

#include "BoundedFile.h"
#include "FileErrorText.h"
#include "TextCodec.h"

namespace SafeFile {

namespace {

// What failed, in the interface language: by the errno of the failed call when it set one, else by the
// file device's error kind. The device's own error text is the system's English and is not shown.
QString errorText(const QIODevice& device, int savedErrno) {
    if (const auto* file = qobject_cast<const QFileDevice*>(&device))
        return FileErrorText::fromDevice(file->error(), savedErrno);
    return savedErrno != 0 ? FileErrorText::fromErrno(savedErrno) : FileErrorText::writeFailed();
}

Result failure(const QIODevice& device, int savedErrno) {
    return {false, errorText(device, savedErrno)};
}

Result failure(int savedErrno) {
    return {false, savedErrno != 0 ? FileErrorText::fromErrno(savedErrno) : FileErrorText::writeFailed()};
}

std::atomic<Testing::SyncCall> syncCall{nullptr};
std::atomic<Testing::RenameCall> renameCall{nullptr};

int syncFile(int fd) {
    const Testing::SyncCall call = syncCall.load();
    return call != nullptr ? call(fd) : ::fsync(fd);
}

int renameFile(const char* from, const char* to) {
    const Testing::RenameCall call = renameCall.load();
    return call != nullptr ? call(from, to) : std::rename(from, to);
}

// When this process started (as near as the library can tell: when it was loaded). A temporary file
// changed before then belongs to a save that can no longer finish.
const timespec processStart = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

bool before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

constexpr int kRandomLength = 6;
constexpr char kSuffix[] = ".zsave";

bool isRandomPart(QByteArrayView part) {
    if (part.size() != kRandomLength)
        return false;
    for (const char c : part) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Whether `entry` is a temporary file name this writer makes for the file named `base`.
bool isOurTemporary(QByteArrayView entry, QByteArrayView base) {
    const qsizetype suffix = qsizetype(sizeof(kSuffix) - 1);
    if (entry.size() != base.size() + 1 + kRandomLength + suffix)
        return false;
    return entry.startsWith(base) && entry.at(base.size()) == '.' &&
           isRandomPart(entry.sliced(base.size() + 1, kRandomLength)) && entry.endsWith(kSuffix);
}

QByteArray randomPart() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray part(kRandomLength, Qt::Uninitialized);
    for (char& c : part)
        c = kAlphabet[QRandomGenerator::global()->bounded(int(sizeof(kAlphabet) - 1))];
    return part;
}

// The file a save of `path` replaces: a symbolic link is followed, so that the link stays.
QString finalPath(const QString& path) {
    QString target = path;
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

// Writes every byte to fd; 0 or the errno of the failure.
int writeFd(int fd, QByteArrayView data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, static_cast<size_t>(data.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // Zero bytes means the file will take no more: retrying would spin.
        if (written == 0)
            return ENOSPC;
        done += written;
    }
    return 0;
}

// The save locks this process holds: one entry per folder, with how many SaveLocks of the thread that
// holds the mutex share it. Only that thread touches the list.
struct HeldFolder {
    QByteArray folder;
    int fd = -1;
    int depth = 0;
};

std::recursive_mutex& saveMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

std::vector<HeldFolder>& heldFolders() {
    static std::vector<HeldFolder> folders;
    return folders;
}

// An exclusive lock on the folder, waiting at most kLockWaitMs; -1 when it cannot be had.
int lockFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLockWaitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::close(fd);
    return -1;
}

}  // namespace

SaveLock::SaveLock(const QString& path) {
    saveMutex().lock();
    m_folder = QFile::encodeName(QFileInfo(finalPath(path)).absolutePath());
    for (HeldFolder& held : heldFolders()) {
        if (held.folder == m_folder) {
            ++held.depth;
            m_held = held.fd >= 0;
            return;
        }
    }
    const int fd = lockFolder(m_folder);
    heldFolders().push_back({m_folder, fd, 1});
    m_held = fd >= 0;
}

SaveLock::~SaveLock() {
    std::vector<HeldFolder>& folders = heldFolders();
    for (auto it = folders.begin(); it != folders.end(); ++it) {
        if (it->folder != m_folder || --it->depth > 0)
            continue;
        if (it->fd >= 0)
            ::close(it->fd);  // closing the last descriptor releases the lock
        folders.erase(it);
        break;
    }
    saveMutex().unlock();
}

Version versionOf(QByteArrayView bytes) {
    return {true, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

std::optional<Version> currentVersion(const QString& path, qint64 limit, QString* error) {
    const QString target = finalPath(path);
    struct stat status {};
    if (::stat(QFile::encodeName(target).constData(), &status) != 0 && errno == ENOENT)
        return Version{};
    const BoundedFile::Result file = BoundedFile::read(target, limit);
    if (!file.ok) {
        if (error != nullptr)
            *error = file.error;
        return std::nullopt;
    }
    return versionOf(file.bytes);
}

Result writeAll(QIODevice& device, QByteArrayView data) {
    qint64 done = 0;
    while (done < data.size()) {
        errno = 0;
        const qint64 written = device.write(data.data() + done, data.size() - done);
        const int savedErrno = errno;
        // Zero bytes means the device will take no more: retrying would spin.
        if (written <= 0)
            return failure(device, savedErrno);
        done += written;
    }
    return {true, {}};
}

int removeLeftovers(const QString& path) {
    // Under the save lock: another instance's temporary file of a save in progress is never taken for
    // a leftover, even when that instance started before this one.
    const SaveLock lock(path);
    const QFileInfo info(finalPath(path));
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray base = QFile::encodeName(info.fileName());
    DIR* const dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!isOurTemporary(name, base))
            continue;
        struct stat status {};
        if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode) || !before(status.st_mtim, processStart))
            continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

Result write(const QString& path, QByteArrayView data) {
    // Another instance of the program that read the file and decides by what it holds must not see it
    // replaced between its check and its own rename.
    const SaveLock lock(path);
    const QString target = finalPath(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return {false, FileErrorText::isFolder()};
    removeLeftovers(target);

    // Until the old file's permissions are copied, nobody else may read the new content.
    const mode_t mode = exists ? 0600 : 0666;
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = targetName + '.' + randomPart() + kSuffix;
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return failure(errno);
    }
    if (fd < 0)
        return failure(EEXIST);
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);

    int error = writeFd(fd, data);
    // The content must be on the disk before the name points to it: else a crash soon after the
    // rename can leave an empty or partly written file under the old name.
    if (error == 0 && syncFile(fd) != 0)
        error = errno != 0 ? errno : EIO;
    if (::close(fd) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    if (error == 0 && renameFile(temporary.constData(), targetName.constData()) != 0)
        error = errno != 0 ? errno : EIO;
    if (error != 0) {
        ::unlink(temporary.constData());
        return failure(error);
    }
    // The rename itself lasts once the folder is on the disk; a folder that cannot be synced (some file
    // systems refuse) still holds the new name.
    const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {true, {}};
}

Result writeIfUnchanged(const QString& path, QByteArrayView data, const Version& expected, qint64 limit) {
    const SaveLock lock(path);
    QString error;
    const std::optional<Version> now = currentVersion(path, limit, &error);
    if (!now || *now != expected) {
        Result result;
        result.changed = true;
        result.error =
            now ? QCoreApplication::translate("SafeFile", "文件在读取之后已被其他程序修改") : error;
        return result;
    }
    return write(path, data);
}

Result writeText(const QString& path, const QString& text) {
    return write(path, TextCodec::encodeUtf8(text));
}

namespace Testing {
void setSync(SyncCall call) {
    syncCall.store(call);
}
void setRename(RenameCall call) {
    renameCall.store(call);
}
}  // namespace Testing

}  // namespace SafeFile
