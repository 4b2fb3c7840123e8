#pragma once
// A fresh, empty directory for one test, removed with everything in it at the end.

#include <filesystem>
#include <initializer_list>
#include <string>

namespace flipdom::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // A file of the directory (the name may lead into a folder of it), written or read whole;
    // read gives nothing for a missing file.
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

    // Copies the named files of data/ in; with no names, every file there.
    void copyShippedData(std::initializer_list<const char*> names = {}) const;

  private:
    std::filesystem::path path_;
};

} // namespace flipdom::test
