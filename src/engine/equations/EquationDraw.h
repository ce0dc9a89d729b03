// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DrawingLoop.h"
#include "engine/equations/EquationSetup.h"
#include "engine/equations/EquationSystem.h"

// Draws one system: every unknown's value and every coefficient non-zero, the coefficients redrawn
// until the system has exactly one solution, then the text written. Runs until it succeeds or the
// stop token is set (a range with no non-zero candidate never succeeds); false when stopped.
bool drawSystem(const EquationSetup& setup, const DrawContext& context, EquationInfo& info);
