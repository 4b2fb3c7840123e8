#pragma once
// What a run of `flipdom` is asked for, as its command line gives it (see main/command_line.h):
// read by the start of the program and by the backend it chooses.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/input_journal.h"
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
    // The window's options; those the window remembers (see window/window_settings.h) override
    // what it remembered for this run only.
    int scale = 0; // 0: the remembered size, else as large as fits the desktop
    bool fullscreen = false;
    bool record = true; // keep every game in games.ggf
    bool resume = false;
    // With --resume: the game left open, replayed before the backend takes over.
    std::optional<Journal> resumed;
    bool windowed = false;
    std::optional<Scaling> scaling;
    bool mute = false;
    bool mouse = true;
    double clockSeconds = 12 * 3600.0;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> screenText;
};

} // namespace platform
