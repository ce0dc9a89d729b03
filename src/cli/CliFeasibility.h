// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GenerationRequest.h"

// `--feasibility`: prints what the request allows, one line each, without drawing. Exit 0, or 1 with
// the message when the request cannot be read.
int runFeasibility(const GenerationRequest& request);
