// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gui/PlatformServices.h"
#include "support/RecordingHelperCharacter.h"
#include "support/RecordingServices.h"

// Every service a recording double (RecordingDialogs, RecordingHelperCharacter, ...).
PlatformServices recordingServices();
