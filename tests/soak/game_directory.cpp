#include "game_directory.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/text.h"
#include "soak_machine.h"

namespace soak {

namespace {

// A failure of the soak's own copying, which is not the game's: what and why.
[[noreturn]] void failCopy(const std::string& what, const std::error_code& error) {
    throw std::runtime_error("cannot " + what + ": " + error.message());
}

// The entries of a directory; a listing that fails sets `error`.
std::vector<std::filesystem::directory_entry> entriesOf(const std::filesystem::path& directory,
                                                        std::error_code& error) {
    std::vector<std::filesystem::directory_entry> entries;
    for (std::filesystem::directory_iterator at(directory, error), end; !error && at != end;
         at.increment(error))
        entries.push_back(*at);
    return entries;
}

// Copies the regular files of one directory into another, which must be new.
void copyFiles(const std::filesystem::path& from, const std::filesystem::path& into) {
    std::error_code error;
    if (!std::filesystem::create_directory(into, error))
        failCopy("make " + into.string(),
                 error ? error : std::make_error_code(std::errc::file_exists));
    const std::vector<std::filesystem::directory_entry> files = entriesOf(from, error);
    if (error) failCopy("list " + from.string(), error);
    for (const std::filesystem::directory_entry& file : files) {
        if (!file.is_regular_file(error)) continue;
        const std::filesystem::path to = into / file.path().filename();
        if (!std::filesystem::copy_file(file.path(), to, error))
            failCopy("copy " + file.path().string() + " to " + to.string(), error);
    }
}

} // namespace

GameDirectory::GameDirectory(const std::filesystem::path& dataDirectory, std::filesystem::path path)
    : path_(std::move(path)) {
    copyFiles(dataDirectory, path_);
    for (const std::string& name : names()) expected_[name] = read(name);
}

// The names in the game directory; one that cannot be listed fails the soak.
std::vector<std::string> GameDirectory::names() const {
    std::error_code error;
    const std::vector<std::filesystem::directory_entry> files = entriesOf(path_, error);
    if (error) throw SoakFailure("the game directory cannot be listed: " + error.message());
    std::vector<std::string> found;
    found.reserve(files.size());
    for (const std::filesystem::directory_entry& file : files)
        found.push_back(file.path().filename().string());
    return found;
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
    for (const std::string& name : names()) {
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
    copyFiles(path_, into);
}

} // namespace soak
