#pragma once
// The start of a program on the emulated PC, as its main() calls it: the `flipdom` command line
// read, the player's game directory made ready, the backend chosen (a window, or headless from
// a key script), the program run and its end turned into the exit status.

#include "platform/report_line.h"
#include "platform/run_program.h"

namespace platform {

// Parses the command line, builds the machine, runs `program` on it and returns the exit
// status: 0 when the program returned; 1 for a PlatformFailure that escaped it (one line on
// stderr) or no display; 2 bad usage or a bad key script; 3 (headless) the key script ran out
// while the program waited for a key. Records that games.ggf could not take add one line on
// stderr and leave the status as it is.
int runMachine(int argc, char** argv, const Program& program, WindowBackend window);

} // namespace platform
