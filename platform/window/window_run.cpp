// runInWindow: the SDL2 machine for runMachine, and the window settings it starts from.

#include "platform/window/window_run.h"

#include "platform/failure.h"
#include "platform/install_paths.h"
#include "platform/left_game.h"
#include "platform/window/sdl_backend.h"

namespace platform {

namespace {

// The remembered window settings; a file that cannot be taken as such is passed over with one
// line, and the window writes it anew when it closes.
WindowMemory windowMemory() {
    WindowMemory memory;
    memory.file = windowSettingsFile();
    if (memory.file.empty()) return memory;
    WindowSettingsRead read = readWindowSettings(memory.file);
    if (!read.problem.empty())
        reportLine(read.problem + "; the window settings there are passed over and written anew "
                                  "when the window closes");
    memory.remembered = read.settings;
    return memory;
}

} // namespace

int runInWindow(const Options& options, const Program& program) {
    RunEnd end;
    std::string records, leftGame;
    Options run = options;
    try {
        // F9 ends the run for a new one from the quick save, in a window opened anew.
        for (bool restore = true; restore;) {
            restore = false;
            SdlMachine pc(run, windowMemory());
            pc.machine().archive.setEnabled(run.record);
            pc.machine().disk.readOnlyFilesFrom(run.data, readOnlyDataFiles());
            startJournal(pc.machine(), run, true);
            try {
                // Closing the window ends the program at once (see runProgram).
                end = runProgram(pc.machine(), program);
            } catch (const RestoreQuickSave&) {
                reportLine(pc.machine().archive.exitLine());
                run.resumed = readQuickSave(pc.machine().disk.directory());
                run.adapter = run.resumed->adapter;
                restore = true;
                continue;
            }
            records = pc.machine().archive.exitLine();
            leftGame = keepOrForgetLeftGame(pc.machine());
        }
    } catch (const NoDisplay& error) {
        reportLine(std::string("cannot open a window: ") + error.what() +
                   "; flipdom --headless --keys FILE runs without a window");
        return 1;
    } catch (const PlatformFailure& failure) {
        reportLine(failure.what()); // the quick save could not be read
        return 1;
    }
    reportLine(end.message);
    reportLine(records);
    reportLine(leftGame);
    return end.status;
}

} // namespace platform
