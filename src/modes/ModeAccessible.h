// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader sees of a few controls that Qt's own accessibility describes poorly:
//  - a drop-down with an accessible name is announced by that name (its label), not by the text it
//    shows (Qt on Linux names a drop-down by its current text, which may be a prompt);
//  - a LinkLabel is a link with a press action;
//  - a plain QWidget shown as a window or dialog is a window (dialog) with its title, not a filler.
namespace ModeAccessible {

// Registers the descriptions with Qt's accessibility; once per process, before the first control is
// asked for (the windows and controls that need them call it when they are made).
void install();

}  // namespace ModeAccessible
