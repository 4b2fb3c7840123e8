#pragma once
// The `flipdom` command line:
//   flipdom [--dir DIR | --data DIR] [--adapter ega|cga] [--scale N] [--fullscreen | --windowed]
//           [--scaling sharp|pixel|nearest] [--mute] [--no-mouse] [--no-record]
//   flipdom --headless --keys FILE|- [--dir DIR | --data DIR] [--adapter ega|cga]
//           [--clock HH:MM:SS] [--screenshot FILE.png] [--screen-text FILE] [--no-record]
//   flipdom --help | --version

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/letterbox.h"
#include "platform/video.h"

namespace platform {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string keys; // a file, or "-" for standard input
    // The game directory; empty: the player's own, made and seeded from `data`.
    std::filesystem::path directory;
    // Where the player's game directory is seeded from; empty: found beside the program.
    std::filesystem::path data;
    Adapter adapter = Adapter::Ega;
    // The window's options; those the window remembers (see window_settings.h) override what it
    // remembered for this run only.
    int scale = 0; // 0: the remembered size, else as large as fits the desktop
    bool fullscreen = false;
    bool record = true; // keep every game in games.ggf
    bool windowed = false;
    std::optional<Scaling> scaling;
    bool mute = false;
    bool mouse = true;
    double clockSeconds = 12 * 3600.0;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> screenText;
};

// A command line that cannot be followed; the message names the offending word.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

Options parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();

} // namespace platform
