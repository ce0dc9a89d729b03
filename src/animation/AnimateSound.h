// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class IniDocument;

// Section "Sound" of animate.ini: the sound played while an animation runs and the one played when it
// ends. In both, "<software>" stands for the program folder with its closing "/", so a setting keeps
// finding the shipped sounds when the folder moves. An empty value means no sound.
struct AnimateSound {
    QString InMaking;
    QString AfterMaking;

    static AnimateSound read(const IniDocument& ini);
    bool write(IniDocument& ini) const;

    // A chosen file as stored: a path inside `folder` starts with "<software>" in its place.
    static QString toStored(const QString& path, const QString& folder);
    // A stored value as a path: the first "<software>" becomes `folder` and "/".
    static QString toPath(const QString& stored, const QString& folder);
};
