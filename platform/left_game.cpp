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

} // namespace

bool leftGameKept(const std::filesystem::path& gameDirectory) {
    struct stat status {};
    return ::lstat((gameDirectory / LeftGameFile).c_str(), &status) == 0;
}

Journal readLeftGame(const std::filesystem::path& gameDirectory) {
    const std::string name = (gameDirectory / LeftGameFile).string();
    try {
        const FileDescriptor directory = openDirectory(gameDirectory);
        const std::vector<uint8_t> bytes =
            readRegularFile(directory.get(), LeftGameFile, MaxJournalBytes, Excess::Fails);
        return parseJournal(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure("resume", name,
                              failure.reason() == std::strerror(ENOENT)
                                  ? "no game was left open when the window last closed"
                                  : failure.reason());
    } catch (const JournalError& error) {
        throw PlatformFailure("resume", name, error.what());
    }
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
    });
}

std::string keepOrForgetLeftGame(Machine& pc) {
    if (!pc.journal.recording()) return "";
    const std::filesystem::path& game = pc.disk.directory();
    const std::string failed =
        std::string("cannot keep the game left open in ") + (game / LeftGameFile).string() + ": ";
    try {
        const FileDescriptor directory = openDirectory(game);
        if (!lockDirectory(directory.get(), Disk::WriteLockWaitSeconds))
            return failed + "another flipdom has been writing there for " +
                   std::to_string(Disk::WriteLockWaitSeconds) + " seconds";
        removeLeftovers(directory.get(), LeftGameFile);
        if (!pc.journal.leftMidGame()) {
            ::unlinkat(directory.get(), LeftGameFile, 0);
            return "";
        }
        const std::string text = journalText(pc.journal.journal());
        replaceFile(directory.get(), LeftGameFile,
                    std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const PlatformFailure& failure) {
        return failed + failure.reason();
    }
    return "";
}

} // namespace platform
