// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/AnimateFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/ProgramFolder.h"
#include "platform/SafeFile.h"
#include "platform/TextCodec.h"

namespace AnimateFile {

namespace {
// A settings file of a few keys; anything bigger is no animate.ini of ours.
constexpr qint64 kSizeLimit = 4 * 1024 * 1024;
}  // namespace

QString path() {
    return ProgramFolder::filePath(u"animate.ini");
}

IniDocument read() {
    const TextCodec::FileText file = TextCodec::readFile(path(), kSizeLimit);
    return file.ok ? IniDocument::parse(file.text) : IniDocument();
}

QString update(const std::function<bool(IniDocument&)>& change) {
    // Another instance changing other keys of the file meanwhile keeps them: the read, the change and
    // the write hold the folder's save lock.
    const SafeFile::SaveLock lock(path());
    IniDocument document;
    // A file that exists but cannot be read is not rewritten from nothing.
    if (QFileInfo::exists(path())) {
        const TextCodec::FileText file = TextCodec::readFile(path(), kSizeLimit);
        if (!file.ok)
            return file.error;
        document = IniDocument::parse(file.text);
    }
    if (!change(document))
        return QCoreApplication::translate("AnimateFile", "设置中含有不能保存到 INI 文件的字符");
    const SafeFile::Result written = SafeFile::writeText(path(), document.toText());
    return written.ok ? QString() : written.error;
}

}  // namespace AnimateFile
