// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "platform/gui/DesktopServices.h"

// Records every target, including ones it reports as failed.
class RecordingShellOpener final : public ShellOpener {
public:
    QList<QUrl> opened;
    // A test sets this to false to make every open fail.
    bool answer = true;
    bool open(const QUrl& target) override {
        opened.append(target);
        return answer;
    }
};
