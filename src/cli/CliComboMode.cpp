#include "CliModes.h"

// Placeholder until this mode is written.
CliMode comboCliMode() {
    return {};
}
