#include "game_directory.h"

#include <fstream>
#include <iterator>

#include "platform/text.h"
#include "soak_machine.h"

namespace soak {

GameDirectory::GameDirectory(const std::filesystem::path& dataDirectory, std::filesystem::path path)
    : path_(std::move(path)) {
    std::filesystem::create_directories(path_);
    for (const auto& file : std::filesystem::directory_iterator(dataDirectory)) {
        if (!file.is_regular_file()) continue;
        std::filesystem::copy_file(file.path(), path_ / file.path().filename());
        const std::string name = file.path().filename().string();
        expected_[name] = read(name);
    }
}

std::string GameDirectory::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void GameDirectory::expectSettings(const flipdom::SettingsValues& values) {
    std::string line;
    for (int16_t value : values) line += platform::numberText(value);
    expected_["fdm.par"] = line + "\r\n";
}

// Each file against what it should hold, and no file more or less.
void GameDirectory::check() const {
    std::size_t files = 0;
    for (const auto& file : std::filesystem::directory_iterator(path_)) {
        const std::string name = file.path().filename().string();
        const auto expected = expected_.find(name);
        if (expected == expected_.end())
            throw SoakFailure("the game directory holds a new file " + name);
        if (read(name) != expected->second)
            throw SoakFailure("the file " + name + " does not hold what it should");
        ++files;
    }
    if (files != expected_.size()) throw SoakFailure("a file of the game directory is gone");
}

void GameDirectory::copyTo(const std::filesystem::path& into) const {
    std::filesystem::create_directories(into);
    for (const auto& file : std::filesystem::directory_iterator(path_))
        std::filesystem::copy_file(file.path(), into / file.path().filename());
}

} // namespace soak
