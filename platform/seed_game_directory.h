#pragma once
// The player's game directory made ready: created on the first run and given the run-time
// files of the data directory that it lacks.

#include <filesystem>

namespace platform {

// Reads every run-time file of `data` first, so that a missing or unreadable one fails before
// anything is made. A game directory that does not exist yet is filled aside and appears whole
// (with the parents it needs); in one that exists only the missing files are added. Nothing
// there is ever overwritten or followed: a file, link or anything else under one of the names
// stays as it is, the settings and the book stay the player's. Each file is created new,
// exclusively, under a temporary name and renamed into place. A failure is a PlatformFailure.
void seedGameDirectory(const std::filesystem::path& data, const std::filesystem::path& game);

} // namespace platform
