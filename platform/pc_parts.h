#pragma once
// The parts of one emulated PC, put together for a backend that is their key source, time
// source and speaker: the window and the headless run build the same machine this way. The
// backend's keys, clock and beeps reach the PC through the input journal.

#include <filesystem>

#include "platform/input_journal.h"
#include "platform/machine.h"

namespace platform {

struct PcParts {
    PcParts(KeySource& keys, const TimeSource& time, BeepSink& beeps, Adapter adapter,
            const std::filesystem::path& gameDirectory)
        : journal(keys, time, beeps), video(adapter), keyboard(journal), text(video, keyboard),
          clock(journal), speaker(journal), disk(gameDirectory), archive(gameDirectory) {}

    InputJournal journal;
    Video video;
    Keyboard keyboard;
    Text text;
    Clock clock;
    Random random;
    Speaker speaker;
    Disk disk;
    GameArchive archive;
    ScreenInput screenInput;
    Notices notices;
    Machine machine{video, text,    keyboard,    clock,   random, speaker,
                    disk,  archive, screenInput, journal, notices};
};

} // namespace platform
