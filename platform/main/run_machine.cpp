// runMachine: the `flipdom` command line, the backend it chooses, and the exit status.

#include "platform/main/run_machine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/headless/headless.h"
#include "platform/install_paths.h"
#include "platform/main/command_line.h"
#include "platform/printable.h"
#include "platform/screenshot.h"
#include "platform/seed_game_directory.h"

namespace platform {

namespace {

// The longest path a message quotes whole.
constexpr std::size_t LongestQuotedPath = 1000;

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
        throw UsageError("--keys " + printable(name) +
                         ": cannot read the key script: " + failure.reason());
    }
}

// A run without window: the key script drives the program, and the screenshot and screen
// text are written however it ends (they help to see why a script ran out).
int runHeadless(const Options& options, const Program& program) {
    std::error_code noFolder;
    const std::filesystem::path here = std::filesystem::current_path(noFolder);
    if (noFolder) {
        reportLine("the current folder is gone: " + noFolder.message());
        return 1;
    }
    KeyScript script;
    try {
        script = KeyScript(readKeyScript(options.keys), here);
    } catch (const std::runtime_error& error) {
        reportLine(error.what());
        return 2;
    }
    HeadlessMachine pc(std::move(script), options.directory, options.adapter, options.clockSeconds);
    pc.machine().archive.setEnabled(options.record);
    pc.machine().disk.readOnlyFilesFrom(options.data, readOnlyDataFiles());
    const RunEnd end = runProgram(pc.machine(), program);
    reportLine(end.message);
    reportLine(pc.machine().archive.exitLine());
    std::string error;
    if (options.screenshot) error = saveScreenshot(pc.machine().video, *options.screenshot);
    if (error.empty() && options.screenText)
        error = saveScreenText(pc.machine().text, *options.screenText);
    reportLine(error);
    return error.empty() || end.status != 0 ? end.status : 1;
}

// Why the game directory named on the command line cannot serve ("--dir NAME: no such
// directory"); empty when it opens as a directory, or none is named.
std::string directoryProblem(const std::filesystem::path& directory) {
    if (directory.empty()) return "";
    const std::string named = "--dir " + printable(directory.string(), LongestQuotedPath) + ": ";
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0 && errno == ENOENT)
        return named + "no such directory";
    try {
        openDirectory(directory);
    } catch (const PlatformFailure& failure) {
        return named + failure.reason();
    }
    return "";
}

// The game directory and the data directory of the run. Without --dir: the player's own,
// made and given what it lacks from the data directory, which the read-only files are read
// from. With --dir: that folder as it is, never the data directory, and the read-only files
// from --data when it is given, else from the folder too.
void prepareDirectories(Options& options) {
    if (!options.directory.empty()) {
        std::filesystem::path data = options.data;
        if (data.empty()) try {
                data = findDataDirectory();
            } catch (const PlatformFailure&) {
            }
        try {
            refuseDataDirectoryAsGameDirectory(data, options.directory);
        } catch (const PlatformFailure& failure) {
            throw UsageError("--dir " + printable(options.directory.string(), LongestQuotedPath) +
                             ": " + failure.reason());
        }
        return;
    }
    if (options.data.empty()) options.data = findDataDirectory();
    options.directory = playerGameDirectory();
    seedGameDirectory(options.data, options.directory);
}

} // namespace

void reportLine(const std::string& message) {
    if (!message.empty()) std::fprintf(stderr, "flipdom: %s\n", message.c_str());
}

int runMachine(int argc, char** argv, const Program& program, WindowBackend window) {
    assert(window != nullptr);
    Options options;
    try {
        options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        reportLine(error.what());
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
    // A directory that cannot serve is a bad argument, but no misuse that --help would mend.
    if (const std::string problem = directoryProblem(options.directory); !problem.empty()) {
        reportLine(problem);
        return 2;
    }
    try {
        prepareDirectories(options);
    } catch (const UsageError& error) {
        reportLine(error.what());
        return 2;
    } catch (const PlatformFailure& failure) {
        reportLine(failure.what());
        return 1;
    }
    return options.headless ? runHeadless(options, program) : window(options, program);
}

} // namespace platform
