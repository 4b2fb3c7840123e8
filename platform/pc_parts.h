#pragma once
// The parts of one emulated PC, put together for a backend that is their key source, time
// source and speaker: the window and the headless run build the same machine this way.

#include <filesystem>

#include "platform/machine.h"

namespace platform {

struct PcParts {
    PcParts(KeySource& keys, const TimeSource& time, BeepSink& beeps, Adapter adapter,
            const std::filesystem::path& gameDirectory)
        : video(adapter), keyboard(keys), text(video, keyboard), clock(time), speaker(beeps),
          disk(gameDirectory), archive(gameDirectory) {}

    Video video;
    Keyboard keyboard;
    Text text;
    Clock clock;
    Random random;
    Speaker speaker;
    Disk disk;
    GameArchive archive;
    ScreenInput screenInput;
    Machine machine{video, text, keyboard, clock, random, speaker, disk, archive, screenInput};
};

} // namespace platform
