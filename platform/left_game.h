#pragma once
// Games kept by the port, not by the game: the input journal of a run (see input_journal.h) in
// the game directory. left-game.journal is the game left open when the window closed, for
// `flipdom --resume`: every later start says that it is there, and --resume replays it, until a
// run plays a game of its own (to its end, or left by Escape), which removes it, or is closed
// in a game of its own, which keeps that one instead. quick-save.journal is the window's quick save
// (F5), which F9 restores.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/input_journal.h"
#include "platform/machine.h"
#include "platform/options.h"

namespace platform {

inline constexpr const char* LeftGameFile = "left-game.journal";
inline constexpr const char* QuickSaveFile = "quick-save.journal";

// Thrown from the window's F9 when a quick save is kept: the run starts again from it.
struct RestoreQuickSave {};

// Whether a left game is kept in the game directory.
bool leftGameKept(const std::filesystem::path& gameDirectory);

// The kept journal, for --resume. None kept, or one that cannot be read, is a PlatformFailure
// naming the file and the reason.
Journal readLeftGame(const std::filesystem::path& gameDirectory);

// The quick save: whether one is kept, the journal so far kept as it (empty, or the line for
// standard error), and the kept one read back (a PlatformFailure when there is none).
bool quickSaveKept(const std::filesystem::path& gameDirectory);
std::string keepQuickSave(Machine& pc);
Journal readQuickSave(const std::filesystem::path& gameDirectory);

// The machine's journal started for the run: replaying the resumed game (its settings file as
// it was, no records kept twice, no beeps) or, with `record`, keeping the inputs from the start.
void startJournal(Machine& pc, const Options& options, bool record);

// At the end of a run that kept its journal: keeps it when the program was closed mid-game,
// else removes an earlier one when a game of this run ended; a run in which no game began
// leaves the earlier one. Empty, or the line for standard error.
std::string keepOrForgetLeftGame(Machine& pc);

} // namespace platform
