// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "JobSignalling.h"

class QAction;
struct IHelp;

// The twenty wait-page items of the ten mode windows, in the order range, list, multi-dimension,
// password, combination, image, audio, file, arithmetic, linear equation.
struct WPMenu {
    QList<QAction*> Making;
    QList<QAction*> Dealing;
};

namespace SoftInfo {
// Flip one switch, write recordoption.ini, check all ten items of it and let the helper announce it.
// The caller keeps the returned switches. When the file cannot be written the switch stays as it was
// (items included) and `failure` gets the message naming the file.
WPage toggleGenerationWaitPage(WPage WaitPage, const WPMenu& WaitPageMenu, IHelp& HelpI,
                               QString* failure = nullptr);
WPage toggleProcessingWaitPage(WPage WaitPage, const WPMenu& WaitPageMenu, IHelp& HelpI,
                               QString* failure = nullptr);
}  // namespace SoftInfo
