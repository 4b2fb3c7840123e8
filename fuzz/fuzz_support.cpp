// The scratch game directory and the property check of the fuzz targets.

#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace fuzz {
namespace {

// Removes the scratch directory when the process ends normally.
struct ScratchDirectory {
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "flipdom-fuzz-XXXXXX");
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) {
            std::perror("flipdom fuzz: cannot make a scratch directory");
            std::abort();
        }
        path = name.data();
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

} // namespace

// Made once per process, so that the targets of parallel jobs never share files.
const std::filesystem::path& scratchDirectory() {
    static const ScratchDirectory directory;
    return directory.path;
}

void writeScratchFile(std::string_view name, const uint8_t* data, std::size_t size) {
    std::ofstream out(scratchDirectory() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    require(static_cast<bool>(out), "cannot write the scratch file " + std::string(name));
}

std::string readScratchFile(std::string_view name) {
    std::ifstream in(scratchDirectory() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "flipdom fuzz: property broken: %s\n", what.c_str());
    std::abort();
}

} // namespace fuzz
