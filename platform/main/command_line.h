#pragma once
// The `flipdom` command line:
//   flipdom [--dir DIR | --data DIR] [--adapter ega|cga] [--scale N] [--fullscreen | --windowed]
//           [--scaling sharp|pixel|nearest] [--mute] [--no-mouse] [--no-record]
//   flipdom --headless --keys FILE|- [--dir DIR | --data DIR] [--adapter ega|cga]
//           [--clock HH:MM:SS] [--screenshot FILE.png] [--screen-text FILE] [--no-record]
//   flipdom --help | --version

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/options.h"

namespace platform {

// A command line that cannot be followed; the message names the offending word.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

Options parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();

} // namespace platform
