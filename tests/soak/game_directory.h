#pragma once
// The game directory of a soak: the shipped data files, and the check that a game leaves them
// intact: the book and the pictures as shipped, the settings file in the written form of the
// choices made, and no other file.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "settings/settings_file.h"

namespace soak {

class GameDirectory {
  public:
    // Copies the files of `dataDirectory` into `path`, which must not exist yet; a copy that
    // fails is a std::runtime_error naming the file and the reason.
    GameDirectory(const std::filesystem::path& dataDirectory, std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    std::string read(const std::string& name) const;

    // The settings file from now on holds the values, in the written form.
    void expectSettings(const flipdom::SettingsValues& values);

    // A SoakFailure names the first file that differs from what it should hold.
    void check() const;

    // Copies the files as they are now into `into` (a new folder), for the replay of a failed
    // session; std::runtime_error as above.
    void copyTo(const std::filesystem::path& into) const;

  private:
    std::vector<std::string> names() const;

    std::filesystem::path path_;
    std::map<std::string, std::string> expected_;
};

} // namespace soak
