// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderRoots.h"

#include <QCoreApplication>
#include <QDir>
#include <QStorageInfo>
#include <QStringList>

namespace FolderRoots {

namespace {
// Kernel and memory file systems hold nothing a user backs up to.
bool isSystemVolume(const Volume& volume) {
    // File system types dropped before the mount point is even looked at, so a volume of one of
    // these types is dropped even under /run/media.
    static const QStringList types = {
        QStringLiteral("proc"),       QStringLiteral("sysfs"),       QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),     QStringLiteral("tmpfs"),       QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),    QStringLiteral("overlay"),     QStringLiteral("squashfs"),
        QStringLiteral("securityfs"), QStringLiteral("debugfs"),     QStringLiteral("tracefs"),
        QStringLiteral("mqueue"),     QStringLiteral("hugetlbfs"),   QStringLiteral("pstore"),
        QStringLiteral("bpf"),        QStringLiteral("autofs"),      QStringLiteral("configfs"),
        QStringLiteral("fusectl"),    QStringLiteral("binfmt_misc"), QStringLiteral("nsfs"),
    };
    if (types.contains(volume.fileSystemType))
        return true;
    // Mount points left out, matched exactly or as a parent followed by '/', so "/dev" catches
    // "/dev/shm" but not "/devices", and "/run" catches "/run/user/1000" but not "/runtime".
    static const QStringList places = {QStringLiteral("/proc"), QStringLiteral("/sys"),
                                       QStringLiteral("/dev"),  QStringLiteral("/run"),
                                       QStringLiteral("/boot"), QStringLiteral("/snap")};
    for (const QString& place : places) {
        // "/run/media/usb" matches "/run" yet is kept. "/run/media" itself does not start with
        // "/run/media/", so it is dropped.
        if (volume.rootPath == place || volume.rootPath.startsWith(place + u'/'))
            // Removable media mounted by the desktop live under /run/media.
            return !volume.rootPath.startsWith(QStringLiteral("/run/media/"));
    }
    // Any other volume, such as "/mnt/data" on ext4, counts as a user volume.
    return false;
}
}  // namespace

QList<Root> list(const QString& home, const QList<Volume>& volumes) {
    // "/" always comes first, whatever the home folder or the volumes are.
    QList<Root> roots{{QStringLiteral("/"), QCoreApplication::translate("FolderRoots", "/ 根文件夹")}};
    const QString cleanHome = QDir::cleanPath(home);
    // cleanPath turns "/home/a/" into "/home/a". An empty home, or one that is "/", adds no second
    // entry.
    if (!cleanHome.isEmpty() && cleanHome != u"/")
        roots.append({cleanHome, QCoreApplication::translate("FolderRoots", "%1 主文件夹").arg(cleanHome)});
    for (const Volume& volume : volumes) {
        const QString path = QDir::cleanPath(volume.rootPath);
        // The system check gets the cleaned path, so "/proc/" is dropped like "/proc".
        if (path.isEmpty() || isSystemVolume({path, volume.fileSystemType, volume.name}))
            continue;
        // Each path is compared with everything listed so far, "/" and home included, so the root
        // volume and a home on its own volume are not listed twice. The first entry's caption
        // wins.
        bool known = false;
        for (const Root& root : roots)
            known = known || root.path == path;
        if (!known)
            roots.append({path, volume.name.isEmpty() ? path : path + u' ' + volume.name});
    }
    return roots;
}

QList<Root> current() {
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        // Invalid and not-ready volumes are skipped. The type bytes are decoded as UTF-8.
        if (storage.isValid() && storage.isReady())
            volumes.append({storage.rootPath(), QString::fromUtf8(storage.fileSystemType()), storage.name()});
    }
    // list does all the filtering and ordering; this only gathers this machine's inputs.
    return list(QDir::homePath(), volumes);
}

}  // namespace FolderRoots
