// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <utility>

// A value, or the message that says why there is none: the one result shape of every reader and
// check that can fail with a message for the user.
template <typename T>
struct Checked {
    T value{};      // meaningful when ok()
    QString error;  // the message; empty when the value is usable

    bool ok() const { return error.isEmpty(); }
    static Checked failure(QString message) { return {T{}, std::move(message)}; }
};
