/*
 * Gives a test a private directory to fill and read back; its lifetime is that of the object, so
 * files must be used before it goes out of scope.
 */
#pragma once
// A fresh, empty directory for one test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace platform_test {

class TempDir {
  public:
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("flipdom-platform-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    // A copy would remove the same directory a second time.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, const std::string& content) const {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before anyone reads it.
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        // A missing file reads as an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }

  private:
    std::filesystem::path path_;
};

} // namespace platform_test
