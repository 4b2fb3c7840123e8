#pragma once
// The player's game directory made ready: created on the first run and given the player's own
// files of the data directory (fdm.par, open.pos) that it lacks. The read-only files (the
// pictures) stay in the data directory and are read from there (Disk::readOnlyFilesFrom).

#include <filesystem>

namespace platform {

// A PlatformFailure when `game` is the data directory itself, under whatever name: a game there
// would keep its settings, book and records in files that an install replaces or removes.
void refuseDataDirectoryAsGameDirectory(const std::filesystem::path& data,
                                        const std::filesystem::path& game);

// Refuses the data directory as the game directory, then reads every run-time file of `data`,
// so that a missing or unreadable one fails before anything is made. A game directory that
// does not exist yet is filled aside and appears whole (with the parents it needs), under the
// parent's lock, which also sweeps what killed first runs left; in one that exists only the
// missing files are added, and the copies of read-only files that earlier versions put there
// are removed where they are the same as the data directory's. Nothing of the player's is
// ever overwritten or followed: a file, link or anything else under one of the names stays as
// it is, the settings and the book stay the player's. Each file is created new, exclusively,
// under a temporary name and renamed into place. A failure is a PlatformFailure.
void seedGameDirectory(const std::filesystem::path& data, const std::filesystem::path& game);

} // namespace platform
