// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>
#include <algorithm>
#include <memory>

#include "IniDocument.h"
#include "TextCodec.h"

namespace IniValue {

std::optional<int> toInteger(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // toInt() would accept inner blanks and other forms that a profile number does not have.
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == u'-' || c == u'+')))
            return std::nullopt;
    }
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> toBool(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    // A whole number too long for int is still not 0.
    const bool digitsOnly = !trimmed.isEmpty() && std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return c.isDigit() && c.unicode() < 128;
    });
    if (const auto number = toInteger(trimmed))
        return *number != 0;
    if (digitsOnly)
        return true;
    return std::nullopt;
}

}  // namespace IniValue

namespace {

// Settings files are small; anything larger is not one of ours and is not read (a record of tab names
// or a key list of thousands of entries stays far below this).
constexpr qint64 kSettingsLimit = qint64{4} * 1024 * 1024;

// The last reading of each file, kept while the file's size and modification time stay the same:
// start-up reads thousands of keys from one file, and reading the file afresh for each made that
// quadratic.
// What tells one state of a file from the next: atomic saves replace the file (a new inode), and
// writes in place change the size or the nanosecond modification time.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// What one stat() of the path says: nothing there, a regular file with its stamp, or something else
// (a folder, a pipe, a device), which the file reader refuses with its reason.
struct PathState {
    bool exists = false;
    std::optional<FileStamp> stamp;  // only for a regular file
};

PathState stateOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    if (!S_ISREG(status.st_mode))
        return {true, std::nullopt};
    return {true, FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                            status.st_mtim.tv_nsec}};
}

struct CachedDocument {
    FileStamp stamp;
    std::shared_ptr<const IniDocument> document;
};

QMutex& cacheLock() {
    static QMutex lock;
    return lock;
}

QHash<QString, CachedDocument>& cache() {
    static QHash<QString, CachedDocument> documents;
    return documents;
}

// A file that exists but cannot be read must not be rewritten from nothing: nullptr then.
std::shared_ptr<const IniDocument> load(const QString& path, QString* error) {
    // One stat() per read: start-up reads thousands of keys.
    const PathState state = stateOf(path);
    if (!state.exists)
        return std::make_shared<const IniDocument>();
    const std::optional<FileStamp>& stamp = state.stamp;
    if (stamp) {
        const QMutexLocker locker(&cacheLock());
        const auto found = cache().constFind(path);
        if (found != cache().constEnd() && found->stamp == *stamp)
            return found->document;
    }
    const TextCodec::FileText file = TextCodec::readFile(path, kSettingsLimit);
    if (!file.ok) {
        if (error)
            *error = file.error;
        return nullptr;
    }
    auto document = std::make_shared<const IniDocument>(IniDocument::parse(file.text));
    if (stamp) {
        const QMutexLocker locker(&cacheLock());
        cache().insert(path, {*stamp, document});
    }
    return document;
}

}  // namespace

QString IniFile::readProblem() const {
    QString error;
    if (load(path_, &error))
        return {};
    return error;
}

QString IniFile::readString(QStringView section, QStringView key, const QString& defaultValue) const {
    const auto document = load(path_, nullptr);
    if (!document)
        return defaultValue;
    return document->value(section, key).value_or(defaultValue);
}

int IniFile::readInteger(QStringView section, QStringView key, int defaultValue) const {
    const auto document = load(path_, nullptr);
    const auto text = document ? document->value(section, key) : std::nullopt;
    if (!text)
        return defaultValue;
    return IniValue::toInteger(*text).value_or(defaultValue);
}

bool IniFile::readBool(QStringView section, QStringView key, bool defaultValue) const {
    const auto document = load(path_, nullptr);
    const auto text = document ? document->value(section, key) : std::nullopt;
    if (!text)
        return defaultValue;
    return IniValue::toBool(*text).value_or(defaultValue);
}

SafeFile::Result IniFile::writeString(QStringView section, QStringView key, const QString& value) const {
    // Read, change one key and write under the folder's save lock: another instance writing another
    // key of the same file meanwhile would otherwise have its key dropped by this write.
    const SafeFile::SaveLock lock(path_);
    QString error;
    const auto loaded = load(path_, &error);
    if (!loaded)
        return {false, error};
    IniDocument document = *loaded;
    if (!document.setValue(section, key, value))
        return {false,
                QCoreApplication::translate("IniFile", "INI 文件的节名、键名或值中含有不能保存的字符")};
    return SafeFile::writeText(path_, document.toText());
}

SafeFile::Result IniFile::writeInteger(QStringView section, QStringView key, int value) const {
    return writeString(section, key, QString::number(value));
}

SafeFile::Result IniFile::writeBool(QStringView section, QStringView key, bool value) const {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
