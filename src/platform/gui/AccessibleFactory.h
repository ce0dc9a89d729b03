// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader sees of a few controls that Qt's own accessibility describes poorly:
//  - a drop-down with an accessible name is announced by that name (its label), not by the text it
//    shows (Qt on Linux names a drop-down by its current text, which may be a prompt);
//  - a label of class LinkLabel is a link whose press action calls its activate();
//  - a plain QWidget shown as a window or dialog is a window (dialog) with its title, not a filler.
namespace AccessibleFactory {

// Registers the descriptions with Qt's accessibility, once per process and after the QApplication is
// made (Qt asks the newest factory first). The record window, made first, calls it; the windows and
// controls that rely on it call it too, so that it holds wherever they are made.
void install();

}  // namespace AccessibleFactory
