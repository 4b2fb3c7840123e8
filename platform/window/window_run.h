#pragma once
// A run of a program in the SDL2 window, for runMachine (a WindowBackend, see
// run_program.h).

#include "platform/run_program.h"

namespace platform {

// The window's machine built from the options, with the window settings remembered from the
// last run; the program run there until it returns or the window is closed. The window is
// closed before the line of a failure is written, as a DOS program leaves graphics mode before
// it prints its error. No display is status 1, with a line that points to --headless.
int runInWindow(const Options& options, const Program& program);

} // namespace platform
