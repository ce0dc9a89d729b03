// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class DialogService;
class ShellOpener;
class QWidget;

// The help file and the about box, reached from every mode window's help menu and from the tray menu.
namespace SoftInfo {
// The manual in the program's folder.
QString helpFilePath();
// The message when the manual is missing.
QString helpMissingText(const QString& path);
// The about box's lines, separated by "\r": name, version, maker, contact, rights, licence and the
// libraries in use (`qtVersion` and `sodiumVersion` as the running libraries report them).
QString aboutText(const QString& qtVersion, const QString& sodiumVersion);

// Opens the manual with the desktop's default program, or says that it is missing or cannot be opened.
void openHelp(QWidget* XHandle, DialogService& dialogs, ShellOpener& shell);
// The about box with the versions of the libraries running now.
void showAbout(QWidget* XHandle, DialogService& dialogs);
}  // namespace SoftInfo
