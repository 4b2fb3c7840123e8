// The left game's journal in the game directory.

#include "platform/left_game.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/files.h"

namespace platform {

namespace {

// A journal of hours of play is a few megabytes; more is not one this program wrote.
constexpr std::size_t MaxJournalBytes = std::size_t{256} << 20;

constexpr const char* SettingsFile = "fdm.par";

// A journal file of the game directory; `missing` says what none there means.
Journal readJournalFile(const std::filesystem::path& gameDirectory, const char* fileName,
                        const std::string& missing) {
    const std::string name = (gameDirectory / fileName).string();
    try {
        const FileDescriptor directory = openDirectory(gameDirectory);
        const std::vector<uint8_t> bytes =
            readRegularFile(directory.get(), fileName, MaxJournalBytes, Excess::Fails);
        return parseJournal(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure(
            "resume", name, failure.reason() == std::strerror(ENOENT) ? missing : failure.reason());
    } catch (const JournalError& error) {
        throw PlatformFailure("resume", name, error.what());
    }
}

// Writes the machine's journal under the name (or, with `keep` false, removes the file), under
// the game directory's lock, which sweeps what killed writes left. Empty, or the line.
std::string writeJournalFile(Machine& pc, const char* fileName, bool keep) {
    const std::filesystem::path& game = pc.disk.directory();
    const std::string failed = "cannot keep " + (game / fileName).string() + ": ";
    try {
        const FileDescriptor directory = openDirectory(game);
        if (!lockDirectory(directory.get(), Disk::WriteLockWaitSeconds))
            return failed + "another flipdom has been writing there for " +
                   std::to_string(Disk::WriteLockWaitSeconds) + " seconds";
        removeLeftovers(directory.get(), fileName);
        if (!keep) {
            ::unlinkat(directory.get(), fileName, 0);
            return "";
        }
        const std::string text = journalText(pc.journal.journal());
        replaceFile(directory.get(), fileName,
                    std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const PlatformFailure& failure) {
        return failed + failure.reason();
    }
    return "";
}

} // namespace

Journal readLeftGame(const std::filesystem::path& gameDirectory) {
    return readJournalFile(gameDirectory, LeftGameFile,
                           "no game was left open when the window last closed");
}

bool leftGameKept(const std::filesystem::path& gameDirectory) {
    struct stat status {};
    return ::lstat((gameDirectory / LeftGameFile).c_str(), &status) == 0;
}

Journal readQuickSave(const std::filesystem::path& gameDirectory) {
    return readJournalFile(gameDirectory, QuickSaveFile, "no quick save (F5 makes one)");
}

bool quickSaveKept(const std::filesystem::path& gameDirectory) {
    struct stat status {};
    return ::lstat((gameDirectory / QuickSaveFile).c_str(), &status) == 0;
}

std::string keepQuickSave(Machine& pc) {
    return writeJournalFile(pc, QuickSaveFile, true);
}

void startJournal(Machine& pc, const Options& options, bool record) {
    if (!options.resumed) {
        if (record)
            pc.journal.startRecording(options.adapter, pc.disk.integerFileText(SettingsFile));
        return;
    }
    // The games the replay ends were kept in games.ggf when they were played.
    const bool recordsKept = options.record;
    pc.archive.setEnabled(false);
    pc.disk.replayFile(SettingsFile, options.resumed->settings);
    pc.journal.replay(*options.resumed, [&pc, recordsKept] {
        pc.disk.endReplay();
        pc.archive.setEnabled(recordsKept);
        pc.archive.restartCount();
    });
}

std::string keepOrForgetLeftGame(Machine& pc) {
    if (!pc.journal.recording()) return "";
    if (pc.journal.leftMidGame()) return writeJournalFile(pc, LeftGameFile, true);
    // A game that began in this run, and ended by any way but the close, takes the place of
    // the one left before. A run closed before any game began (at the settings screen, in the
    // questions) leaves that one to be offered again.
    if (pc.archive.gamesEnded() > 0) return writeJournalFile(pc, LeftGameFile, false);
    return "";
}

} // namespace platform
