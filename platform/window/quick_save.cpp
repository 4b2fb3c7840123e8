// The window's quick save and restore (the port's, not the game's): F5 keeps the input journal
// of the run so far in the game directory, F9 replays it from the program's start to the same
// state (see input_journal.h and left_game.h).

#include <SDL.h>

#include "platform/left_game.h"
#include "platform/main/run_machine.h"
#include "platform/window/sdl_backend.h"

namespace platform {

void SdlMachine::quickSaveOrRestore(bool save) {
    const std::filesystem::path& game = pc_.disk.directory();
    if (!save && quickSaveKept(game)) throw RestoreQuickSave{};
    std::string error;
    if (save) error = keepQuickSave(pc_.machine);
    reportLine(error);
    titleNotice_ = !save           ? "No quick save (F5 makes one)"
                   : error.empty() ? "Quick save kept (F9 restores it)"
                                   : "Quick save failed";
    titleNoticeEnds_ = SDL_GetTicks64() + 2000;
    updateTitle();
}

} // namespace platform
