// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileConvertTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>

#include "OldConfigConverter.h"
#include "OldRandConverter.h"
#include "UpgradeProgress.h"
#include "common/MessageText.h"
#include "platform/BoundedFile.h"
#include "platform/FileErrorText.h"
#include "platform/SafeFile.h"

namespace FileConvertTask {

namespace {

using Status = Outcome::Status;

Outcome failure(QString message) {
    Outcome outcome;
    outcome.status = Status::Failure;
    outcome.message = std::move(message);
    return outcome;
}

QString cannotRead(const QString& path, const QString& error) {
    return QCoreApplication::translate("FileConvertTask", "无法读取“%1”：%2！")
        .arg(QDir::toNativeSeparators(path), MessageText::withoutEndMark(error));
}

QString cannotWrite(const QString& path, const QString& error) {
    return QCoreApplication::translate("FileConvertTask", "无法写入“%1”：%2！")
        .arg(QDir::toNativeSeparators(path), MessageText::withoutEndMark(error));
}

bool sameFile(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

QString outputPath(const RandRequest& request, const RandFile& file) {
    return QDir(request.outputFolder).filePath(file.name);
}

}  // namespace

Outcome upgradeConfig(const ConfigRequest& request, std::stop_token stop, const Progress& progress) {
    if (request.version != u"V1.5")
        return {};
    const BoundedFile::Result old = BoundedFile::read(request.oldPath);
    if (!old.ok)
        return failure(cannotRead(request.oldPath, old.error));
    const OldConfigConverter::Outcome converted =
        OldConfigConverter::convert(old.bytes, stop, [&progress](const QString& text) {
            if (progress)
                progress(text, -1);
        });
    if (converted.status == OldConfigConverter::Outcome::Status::Stopped)
        return {Status::Stopped, {}, {}, {}, false, {}};
    if (converted.status == OldConfigConverter::Outcome::Status::Empty)
        return failure(QCoreApplication::translate("FileConvertTask", "配置文件内没有任何内容，升级失败！"));
    // The last point at which a stop is honoured: from here on files are replaced.
    if (stop.stop_requested())
        return {Status::Stopped, {}, {}, {}, false, {}};

    // The previous document is copied aside and config.xml replaced in one atomic step, so that it is
    // never missing; a kept copy from an earlier upgrade is replaced by the newer one. The folder's save
    // lock keeps another instance from saving config.xml between the copy and the replacement, which
    // would lose its configurations from both.
    const SafeFile::SaveLock lock(request.configPath);
    QString keptAs;
    if (!request.deleteCurrent && QFileInfo::exists(request.configPath)) {
        const BoundedFile::Result current = BoundedFile::read(request.configPath);
        if (!current.ok)
            return failure(cannotRead(request.configPath, current.error));
        const SafeFile::Result kept = SafeFile::write(request.keptPath, current.bytes);
        if (!kept.ok)
            return failure(cannotWrite(request.keptPath, kept.error));
        keptAs = request.keptPath;
    }
    const SafeFile::Result written = SafeFile::write(request.configPath, converted.document);
    if (!written.ok)
        return failure(cannotWrite(request.configPath, written.error));
    Outcome outcome;
    outcome.keptAs = keptAs;
    outcome.status = Status::Success;
    outcome.written = true;
    // The old file goes only once the new document is safely written.
    if (request.deleteOld && !sameFile(request.oldPath, request.configPath)) {
        QFile oldFile(request.oldPath);
        errno = 0;
        if (!oldFile.remove()) {
            const int savedErrno = errno;
            outcome.notes.append(
                QCoreApplication::translate("FileConvertTask", "未能删除旧版本配置文件“%1”：%2！")
                    .arg(QDir::toNativeSeparators(request.oldPath),
                         FileErrorText::fromDevice(oldFile.error(), savedErrno)));
        }
    }
    return outcome;
}

QStringList existingOutputs(const RandRequest& request) {
    QStringList existing;
    QHash<QString, QString> writtenFrom;  // output path → the input an earlier row converts into it
    for (const RandFile& file : request.files) {
        const QString path = outputPath(request, file);
        // Two different inputs of the same name would write one output: the second replaces the first.
        const auto earlier = writtenFrom.constFind(path);
        const bool replacedInRun = earlier != writtenFrom.cend() && !sameFile(*earlier, file.path);
        if ((QFileInfo::exists(path) || replacedInRun) && !existing.contains(path))
            existing.append(path);
        writtenFrom.insert(path, file.path);
    }
    return existing;
}

Outcome upgradeRand(const RandRequest& request, std::stop_token stop, const Progress& progress) {
    const std::optional<OldRandConverter::Version> version = OldRandConverter::versionOf(request.version);
    if (!version)
        return {};
    Outcome outcome;
    const qsizetype total = request.files.size();
    for (qsizetype row = 0; row < total; ++row) {
        if (stop.stop_requested()) {
            outcome.status = Status::Stopped;
            return outcome;
        }
        const RandFile& file = request.files.at(row);
        // Only what is not there is missing; a device, pipe or folder is refused by the read below,
        // saying what it is.
        if (!QFileInfo::exists(file.path)) {
            outcome.missing.append(file.path);
            continue;
        }
        const BoundedFile::Result old = BoundedFile::read(file.path);
        if (!old.ok) {
            outcome.status = Status::Failure;
            outcome.message = cannotRead(file.path, old.error);
            return outcome;
        }
        const QString target = outputPath(request, file);
        const SafeFile::Result written =
            SafeFile::write(target, OldRandConverter::convert(old.bytes, *version));
        if (!written.ok) {
            outcome.status = Status::Failure;
            outcome.message = cannotWrite(target, written.error);
            return outcome;
        }
        outcome.written = true;
        if (progress)
            progress(UpgradeProgress::randText(UpgradeProgress::figure(row + 1, total)),
                     static_cast<int>(row));
    }
    outcome.status = Status::Success;
    return outcome;
}

QString configUpgradedText(const ConfigRequest& request, const Outcome& outcome, bool listed) {
    if (!listed)
        return QCoreApplication::translate("FileConvertTask", "配置文件升级成功，升级后的配置已写入“%1”！")
            .arg(QDir::toNativeSeparators(request.configPath));
    if (outcome.keptAs.isEmpty())
        return QCoreApplication::translate("FileConvertTask",
                                           "配置文件升级成功，升级后的配置已在配置列表中！");
    return QCoreApplication::translate("FileConvertTask",
                                       "配置文件升级成功，升级后的配置已在配置列表中；原来的配置保留在“%1”！")
        .arg(QDir::toNativeSeparators(outcome.keptAs));
}

QString missingText(const QStringList& missing) {
    QStringList lines;
    for (const QString& path : missing)
        lines.append(QDir::toNativeSeparators(path));
    return QCoreApplication::translate("FileConvertTask", "以下文件不存在，未能升级：\r%1")
        .arg(lines.join(u'\r'));
}

}  // namespace FileConvertTask
