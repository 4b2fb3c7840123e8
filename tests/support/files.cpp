#include "tests/support/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace flipdom::test {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> namesIn(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::filesystem::path shippedDataDir() {
    return DATA_DIR;
}

std::string shippedFile(const std::string& name) {
    return fileText(shippedDataDir() / name);
}

std::string e2eFile(const std::string& name) {
    return fileText(std::filesystem::path(E2E_DIR) / name);
}

} // namespace flipdom::test
