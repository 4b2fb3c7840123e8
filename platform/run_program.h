#pragma once
// A program on the emulated PC run to its end, with whatever escapes it turned into an exit
// status and a line for the user: the same for every backend (window, headless, browser).

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/machine.h"
#include "platform/options.h"

namespace platform {

// A program on the PC: the game, or the platform's demo.
using Program = std::function<void(Machine&)>;

// How a run ended: the exit status and the line for standard error (empty: none).
struct RunEnd {
    int status = 0;
    std::string message;
};

// A backend ending the program before it returns, with the exit status that end means (the
// headless runner's key script running out: 3). It is not a PlatformFailure, so the game's
// failure trap lets it through.
class ProgramStop : public std::runtime_error {
  public:
    ProgramStop(const std::string& what, int status) : std::runtime_error(what), status_(status) {}
    int status() const { return status_; }

  private:
    int status_;
};

// Runs the program and turns what escapes it into its end: status 0 when it returned or the
// machine was closed (MachineClosed), a ProgramStop's own status, 1 and the failure's line for
// a PlatformFailure or any other error.
RunEnd runProgram(Machine& machine, const Program& program);

// The backend with a window: builds its machine from the options, runs the program there
// (through runProgram) and returns the exit status, its lines written. The window lives in a
// library of its own, so that what needs no window (the tests above all) links no window
// system: the program's main() hands it to runMachine (platform/main/run_machine.h).
using WindowBackend = int (*)(const Options& options, const Program& program);

} // namespace platform
