// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's name, menu entry and picture as the desktop knows them, set once before any window exists.
namespace ProgramIdentity {
// The application name "Zorvane" (which also names the per-user program folder), the desktop file id
// org.zorvane.Zorvane and the program's picture as every window's icon. Title bars show each window's
// caption exactly: no display name is set, which Qt would append to every title ("图片模式 — Zorvane").
void apply();
}  // namespace ProgramIdentity
