// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

#include "platform/ProgramFolder.h"
#include "platform/gui/PlatformServices.h"
#include "shell/RecordWindow.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingServices.h"
#include "support/TestFiles.h"

// A record window over recording services, in an emptied program folder.
struct ShellFixture {
    PlatformServices services = recordingServices();
    std::unique_ptr<RecordWindow> window;

    static void clearProgramFolder() {
        QDir(ProgramFolder::path()).removeRecursively();
        QDir().mkpath(ProgramFolder::path());
    }
    static void writeFile(const QString& relative, const QByteArray& content) {
        writeBytes(ProgramFolder::filePath(relative), content);
    }
    static QByteArray readFile(const QString& relative) {
        return fileBytes(ProgramFolder::filePath(relative));
    }

    // A fresh window over fresh doubles; the old window goes before the services it uses.
    void reset() {
        window.reset();
        services = recordingServices();
    }

    RecordWindow& open(const QStringList& arguments = {}) {
        window = std::make_unique<RecordWindow>(services, arguments);
        window->show();
        return *window;
    }
    RecordingDialogs& dialogs() { return static_cast<RecordingDialogs&>(*services.dialogs); }
};
