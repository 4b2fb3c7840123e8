#pragma once
// The emulated PC handed to the game: its parts, whichever backend (see pc_parts.h) they were
// put together for.

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/game_archive.h"
#include "platform/input_journal.h"
#include "platform/keyboard.h"
#include "platform/notices.h"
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
    // The inputs the program read since its start, kept for a later run to replay.
    InputJournal& journal;
    // The port's own lines to the player, beside the game.
    const Notices& notices;
};

} // namespace platform
