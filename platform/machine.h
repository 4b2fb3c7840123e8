#pragma once
// The emulated PC handed to the game, and the `flipdom` command line that builds it on a
// backend (an SDL2 window, or headless from a key script).

#include <functional>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/game_archive.h"
#include "platform/keyboard.h"
#include "platform/screen_input.h"
#include "platform/text.h"
#include "platform/video.h"

namespace platform {

struct Machine {
    Video& video;
    Text& text;
    Keyboard& keyboard;
    Clock& clock;
    Random& random;
    Speaker& speaker;
    Disk& disk;
    GameArchive& archive; // games.ggf
    // What the screen accepts at the moment, for a backend that turns clicks into keys.
    ScreenInput& screenInput;
};

// Parses the command line, builds the machine, runs `program` on it and returns the exit
// status: 0 when the program returned; 1 for a PlatformFailure that escaped it (one line on
// stderr) or no display; 2 bad usage or a bad key script; 3 (headless) the key script ran out
// while the program waited for a key. Records that games.ggf could not take add one line on
// stderr and leave the status as it is.
int runMachine(int argc, char** argv, const std::function<void(Machine&)>& program);

} // namespace platform
