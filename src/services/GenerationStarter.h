// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class GenerationClient;

// What a mode window asks to run its job: the generation, started under the window's mode tag.
class GenerationStarter {
public:
    virtual ~GenerationStarter() = default;
    // Makes `client`'s mode the running mode and starts a job for it; false when a job already runs.
    // `client` must outlive the job.
    virtual bool startFor(GenerationClient& client) = 0;
};
