// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QHBoxLayout;
class QPushButton;

// The OK and Cancel buttons of the settings dialogs: named "ok" and "cancel", showing their shipped
// images when present, their captions as accessible names, OK the default button; laid out at the
// right of the returned row.
QHBoxLayout* okCancelRow(QPushButton* ok, QPushButton* cancel);
