#pragma once
// The game left open when the window closed, kept for `flipdom --resume` (the port's, not the
// game's): the input journal of that run (see input_journal.h) in the game directory, as
// left-game.journal. A run that ends any other way removes it; a later run says that it is
// there, and --resume replays it.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/input_journal.h"
#include "platform/machine.h"
#include "platform/options.h"

namespace platform {

inline constexpr const char* LeftGameFile = "left-game.journal";

// Whether a left game is kept in the game directory.
bool leftGameKept(const std::filesystem::path& gameDirectory);

// The kept journal, for --resume. None kept, or one that cannot be read, is a PlatformFailure
// naming the file and the reason.
Journal readLeftGame(const std::filesystem::path& gameDirectory);

// The machine's journal started for the run: replaying the resumed game (its settings file as
// it was, no records kept twice, no beeps) or, with `record`, keeping the inputs from the start.
void startJournal(Machine& pc, const Options& options, bool record);

// At the end of a run that kept its journal: keeps it when the program was closed mid-game,
// else removes an earlier one. Empty, or the line for standard error.
std::string keepOrForgetLeftGame(Machine& pc);

} // namespace platform
