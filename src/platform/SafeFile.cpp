// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>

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

}  // namespace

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
