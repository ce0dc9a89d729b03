// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "common/Checked.h"

// The count of a request: a whole number from 1 to kMaxCount. The windows, the job and zorvane-cli
// all read it here, with the messages of InputMessages.
inline constexpr std::uint64_t kMaxCount = 2147483647ULL;
Checked<std::uint64_t> readCount(const QString& text);
