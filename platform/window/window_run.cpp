// runInWindow: the SDL2 machine for runMachine, and the window settings it starts from.

#include "platform/window/window_run.h"

#include "platform/install_paths.h"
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
    std::string records;
    try {
        SdlMachine pc(options, windowMemory());
        pc.machine().archive.setEnabled(options.record);
        pc.machine().disk.readOnlyFilesFrom(options.data, readOnlyDataFiles());
        // Closing the window ends the program at once (see runProgram).
        end = runProgram(pc.machine(), program);
        records = pc.machine().archive.exitLine();
    } catch (const NoDisplay& error) {
        reportLine(std::string("cannot open a window: ") + error.what() +
                   "; flipdom --headless --keys FILE runs without a window");
        return 1;
    }
    reportLine(end.message);
    reportLine(records);
    return end.status;
}

} // namespace platform
