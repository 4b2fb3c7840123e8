#pragma once
// A fresh directory for one test, removed with everything in it at the end.

#include <filesystem>
#include <random>
#include <string>

namespace flipdom::test {

class TempDir {
  public:
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("flipdom-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Copies the named files of data/ in.
    void copyFromData(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            std::filesystem::copy_file(std::filesystem::path(FLIPDOM_DATA_DIR) / name,
                                       path_ / name);
    }

  private:
    std::filesystem::path path_;
};

} // namespace flipdom::test
