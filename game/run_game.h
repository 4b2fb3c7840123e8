#pragma once

#include "platform/machine.h"

namespace flipdom {

// The whole program on the emulated PC: the display probe, the failure trap, games from the
// restart point until the player leaves, and the exit pages.
void runGame(platform::Machine& pc);

} // namespace flipdom
