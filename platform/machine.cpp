// runMachine: the `flipdom` command line, the backend it chooses, and the exit status.

#include "platform/machine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/command_line.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/headless.h"
#include "platform/install_paths.h"
#include "platform/screenshot.h"
#include "platform/sdl_backend.h"
#include "platform/seed_game_directory.h"

namespace platform {

namespace {

// How a run ended: the exit status and the line for standard error (empty: none).
struct Outcome {
    int status = 0;
    std::string message;
};

// One line on standard error, prefixed with the program's name.
void report(const std::string& message) {
    if (!message.empty()) std::fprintf(stderr, "flipdom: %s\n", message.c_str());
}

// Runs the program and turns what escapes it into an outcome.
Outcome runProgram(Machine& machine, const std::function<void(Machine&)>& program) {
    try {
        program(machine);
        return {0, ""};
    } catch (const WindowClosed&) {
        return {0, ""};
    } catch (const ScriptExhausted& exhausted) {
        return {3, exhausted.what()};
    } catch (const PlatformFailure& failure) {
        return {1, failure.what()};
    } catch (const EscapeTrap&) {
        return {1, "the Escape trap fired outside the program's handler"};
    } catch (const std::exception& error) {
        return {1, error.what()};
    }
}

// The key script's text, from its file or from standard input ("-"). A script is the user's
// own input: a pipe or a terminal serves as well as a file, but not a directory, and no more
// is read than a script may hold.
std::string readKeyScript(const std::string& name) {
    FileDescriptor file(name == "-" ? ::dup(STDIN_FILENO)
                                    : ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    try {
        if (!file) throw PlatformFailure("read file", name, std::strerror(errno));
        struct stat info {};
        if (::fstat(file.get(), &info) == 0 && S_ISDIR(info.st_mode))
            throw PlatformFailure("read file", name, notRegularReason(info.st_mode));
        return readTextAtMost(file.get(), name, KeyScript::MaxBytes, Excess::Fails);
    } catch (const PlatformFailure& failure) {
        throw UsageError("--keys " + name + ": cannot read the key script: " + failure.reason());
    }
}

// A run without window: the key script drives the program, and the screenshot and screen
// text are written however it ends (they help to see why a script ran out).
int runHeadless(const Options& options, const std::function<void(Machine&)>& program) {
    KeyScript script;
    try {
        script = KeyScript(readKeyScript(options.keys), std::filesystem::current_path());
    } catch (const std::runtime_error& error) {
        report(error.what());
        return 2;
    }
    HeadlessMachine pc(std::move(script), options.directory, options.adapter, options.clockSeconds);
    pc.machine().archive.setEnabled(options.record);
    Outcome outcome = runProgram(pc.machine(), program);
    report(outcome.message);
    report(pc.machine().archive.exitLine());
    std::string error;
    if (options.screenshot) error = saveScreenshot(pc.machine().video, *options.screenshot);
    if (error.empty() && options.screenText)
        error = saveScreenText(pc.machine().text, *options.screenText);
    report(error);
    return error.empty() || outcome.status != 0 ? outcome.status : 1;
}

// The remembered window settings; a file that cannot be taken as such is passed over with one
// line, and the window writes it anew when it closes.
WindowMemory windowMemory() {
    WindowMemory memory;
    memory.file = windowSettingsFile();
    if (memory.file.empty()) return memory;
    WindowSettingsRead read = readWindowSettings(memory.file);
    if (!read.problem.empty())
        report(read.problem + "; the window settings there are passed over and written anew "
                              "when the window closes");
    memory.remembered = read.settings;
    return memory;
}

// The window is closed before the message of a failure is written, as a DOS program leaves
// graphics mode before it prints its error.
int runWindow(const Options& options, const std::function<void(Machine&)>& program) {
    Outcome outcome;
    std::string records;
    try {
        SdlMachine pc(options, windowMemory());
        pc.machine().archive.setEnabled(options.record);
        outcome = runProgram(pc.machine(), program);
        records = pc.machine().archive.exitLine();
    } catch (const NoDisplay& error) {
        report(std::string("cannot open a window: ") + error.what() +
               "; flipdom --headless --keys FILE runs without a window");
        return 1;
    }
    report(outcome.message);
    report(records);
    return outcome.status;
}

// The player's game directory, made and given what it lacks from the data directory.
std::filesystem::path preparePlayerDirectory(const std::filesystem::path& data) {
    const std::filesystem::path game = playerGameDirectory();
    seedGameDirectory(data.empty() ? findDataDirectory() : data, game);
    return game;
}

} // namespace

int runMachine(int argc, char** argv, const std::function<void(Machine&)>& program) {
    Options options;
    try {
        options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (!options.help && !options.version && !options.directory.empty() &&
            !std::filesystem::is_directory(options.directory))
            throw UsageError("--dir " + options.directory.string() + ": no such directory");
    } catch (const UsageError& error) {
        report(error.what());
        std::fprintf(stderr, "Try 'flipdom --help'.\n");
        return 2;
    }
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("flipdom %s\n", FLIPDOM_VERSION);
        return 0;
    }
    if (options.directory.empty()) {
        try {
            options.directory = preparePlayerDirectory(options.data);
        } catch (const PlatformFailure& failure) {
            report(failure.what());
            return 1;
        }
    }
    return options.headless ? runHeadless(options, program) : runWindow(options, program);
}

} // namespace platform
