#pragma once
// The start of a program on the emulated PC, as its main() calls it: the `flipdom` command line
// read, the player's game directory made ready, the backend chosen (a window, or headless from
// a key script), the program run and its end turned into the exit status.

#include <functional>
#include <string>

#include "platform/machine.h"
#include "platform/options.h"
#include "platform/run_program.h"

namespace platform {

// One line on standard error after the program's name ("flipdom: ..."); none for an empty one.
void reportLine(const std::string& message);

// While set, each line reported is handed to `listener` as well (a window shows it on screen);
// an empty function ends that.
void setReportListener(std::function<void(const std::string&)> listener);

// The backend with a window: builds its machine from the options, runs the program there
// (through runProgram) and returns the exit status, its lines written. The window lives in a
// library of its own, so that what needs no window (the tests above all) links no window
// system: the program's main() hands it in.
using WindowBackend = int (*)(const Options& options, const Program& program);

// Parses the command line, builds the machine, runs `program` on it and returns the exit
// status: 0 when the program returned; 1 for a PlatformFailure that escaped it (one line on
// stderr) or no display; 2 bad usage or a bad key script; 3 (headless) the key script ran out
// while the program waited for a key. Records that games.ggf could not take add one line on
// stderr and leave the status as it is.
int runMachine(int argc, char** argv, const Program& program, WindowBackend window);

} // namespace platform
