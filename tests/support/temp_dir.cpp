#include "tests/support/temp_dir.h"

#include <fstream>
#include <random>

#include "tests/support/files.h"

namespace flipdom::test {

TempDir::TempDir() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("flipdom-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string TempDir::read(const std::string& name) const {
    return fileText(path_ / name);
}

void TempDir::copyShippedData(std::initializer_list<const char*> names) const {
    if (names.size() == 0) {
        for (const auto& file : std::filesystem::directory_iterator(shippedDataDir()))
            std::filesystem::copy_file(file.path(), path_ / file.path().filename());
    }
    for (const char* name : names)
        std::filesystem::copy_file(shippedDataDir() / name, path_ / name);
}

} // namespace flipdom::test
