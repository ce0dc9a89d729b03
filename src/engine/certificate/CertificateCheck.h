// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stop_token>

#include "DrawCertificate.h"

// Checks a certificate: the commitment against its seed and request, and the result against a new draw
// of the request on the seed.
namespace CertificateCheck {

enum class ResultState {
    Matches,         // the new draw printed exactly the certificate's result
    Differs,         // it printed something else
    NotGenerated,    // the request gave a message instead of a result (`message`)
    RequestInvalid,  // the request cannot be read (`message`)
    Stopped          // the stop source was set before the draw ended
};

struct Outcome {
    bool commitmentMatches = false;
    ResultState result = ResultState::Stopped;
    QString message;

    bool verified() const { return commitmentMatches && result == ResultState::Matches; }
};

// Draws the request again, comparing as it goes: a draw that leaves the certificate's result ends at
// once, so a changed count cannot make the check draw or hold more than the result's size. `stop`
// ends it early from outside (a time-out).
Outcome check(const DrawCertificate& certificate, std::stop_source stop = {});

}  // namespace CertificateCheck
