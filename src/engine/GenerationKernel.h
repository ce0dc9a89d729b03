// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stop_token>

class GenerationSteps;
class RandomSource;

// One generation job from start to end: start steps, the branch of the request's mode, placement,
// add-after update, end steps. Free of Qt threading; `steps` carries every hand-over to the windows.
// When the stop token is set the job ends at its next check point without a further hand-over.
void runGenerationJob(GenerationSteps& steps, RandomSource& rng, std::stop_token stop);
