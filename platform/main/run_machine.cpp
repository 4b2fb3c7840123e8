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
#include "platform/left_game.h"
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
        throw UsageError("--keys " + printable(name, LongestQuotedPath) +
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
    // A script that closes the window keeps the game left open, as the window does.
    bool closes = false;
    for (std::size_t i = 0; i < script.size() && !closes; ++i)
        closes = script.kind(i) == ScriptStep::Kind::Close;
    HeadlessMachine pc(std::move(script), options.directory, options.adapter, options.clockSeconds);
    pc.machine().archive.setEnabled(options.record);
    pc.machine().disk.readOnlyFilesFrom(options.data, readOnlyDataFiles());
    startJournal(pc.machine(), options, closes);
    const RunEnd end = runProgram(pc.machine(), program);
    reportLine(end.message);
    reportLine(pc.machine().archive.exitLine());
    reportLine(keepOrForgetLeftGame(pc.machine()));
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

// The game directory and the data directory of the run; true when the game directory is to be
// made ready (seedPlayerDirectory). Without --dir: the player's own, which the read-only files
// are read beside from the data directory. With --dir: that folder as it is, never the data
// directory, and every file from there.
bool chooseDirectories(Options& options) {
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
        return false;
    }
    if (options.data.empty()) options.data = findDataDirectory();
    options.directory = playerGameDirectory();
    return true;
}

// The player's game directory made and given what it lacks from the data directory. A folder
// that cannot be made or used there (a read-only home) is told with the ways round it.
void seedPlayerDirectory(const Options& options) {
    try {
        seedGameDirectory(options.data, options.directory);
    } catch (const PlatformFailure& failure) {
        if (failure.operation().starts_with("read data") ||
            failure.operation() == "use game directory")
            throw;
        throw PlatformFailure(failure.operation(), failure.subject(),
                              failure.reason() + "; --dir DIR plays in a game directory of your "
                                                 "choice, XDG_DATA_HOME moves the default one");
    }
}

// With --resume, the game left open, on the adapter it was played on; without, a line that
// says there is one to continue.
void resumeOrOffer(Options& options) {
    if (options.resume) {
        try {
            options.resumed = readLeftGame(options.directory);
        } catch (const PlatformFailure& failure) {
            throw UsageError(std::string("--resume: ") + failure.what());
        }
        options.adapter = options.resumed->adapter;
    } else if (leftGameKept(options.directory)) {
        reportLine("a game was left open when the window last closed; flipdom --resume "
                   "continues it");
    }
}

} // namespace

namespace {

std::function<void(const std::string&)>& reportListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

} // namespace

void reportLine(const std::string& message) {
    if (message.empty()) return;
    std::fprintf(stderr, "flipdom: %s\n", message.c_str());
    if (reportListener()) reportListener()(message);
}

void setReportListener(std::function<void(const std::string&)> listener) {
    reportListener() = std::move(listener);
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
    bool seed = false;
    try {
        seed = chooseDirectories(options);
        if (seed && options.headless) seedPlayerDirectory(options);
        resumeOrOffer(options);
    } catch (const UsageError& error) {
        reportLine(error.what());
        return 2;
    } catch (const PlatformFailure& failure) {
        reportLine(failure.what());
        return 1;
    }
    if (options.headless) return runHeadless(options, program);
    if (!seed) return window(options, program);
    // The window's game directory is made once the window is open: without a display nothing
    // is made. A failure then ends the run as any other (status 1, its line).
    return window(options, [&options, &program](Machine& pc) {
        seedPlayerDirectory(options);
        program(pc);
    });
}

} // namespace platform
