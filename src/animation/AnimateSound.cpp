// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/AnimateSound.h"

#include "platform/IniDocument.h"

namespace {
const QString kPlaceholder = QStringLiteral("<software>");
const QString kSection = QStringLiteral("Sound");

QString withSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}
}  // namespace

AnimateSound AnimateSound::read(const IniDocument& ini) {
    return {ini.value(kSection, u"InMaking").value_or(QString()),
            ini.value(kSection, u"AfterMaking").value_or(QString())};
}

bool AnimateSound::write(IniDocument& ini) const {
    const bool inMaking = ini.setValue(kSection, u"InMaking", InMaking);
    return ini.setValue(kSection, u"AfterMaking", AfterMaking) && inMaking;
}

QString AnimateSound::toStored(const QString& path, const QString& folder) {
    // Only a path that lies in the folder: a path elsewhere that merely contains the folder's text would
    // point somewhere else once the folder moves.
    const QString prefix = withSeparator(folder);
    if (folder.isEmpty() || !path.startsWith(prefix))
        return path;
    return kPlaceholder + path.mid(prefix.size());
}

QString AnimateSound::toPath(const QString& stored, const QString& folder) {
    QString path = stored;
    const qsizetype at = path.indexOf(kPlaceholder);
    if (at >= 0)
        path.replace(at, kPlaceholder.size(), withSeparator(folder));
    return path;
}
