#include "tools/picture_file.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/failure.h"
#include "platform/file_io.h"

namespace flipdom {
namespace {

constexpr uint8_t Marker = 0xFD;
constexpr int HeaderWords = 4; // width and height at the start of every image buffer

// The bytes the screen copy filled: the two words, then per row ceil(width / 8) bytes for each
// bit plane of the mode.
std::size_t imageBytes(const Picture& picture) {
    int planes = picture.mode == platform::VideoMode::Ega16Colour ? 4 : 1;
    std::size_t rowBytes = static_cast<std::size_t>((picture.image.width() + 7) / 8) * planes;
    return HeaderWords + rowBytes * picture.image.height();
}

void putWord(std::vector<uint8_t>& bytes, std::size_t word) {
    bytes.push_back(static_cast<uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<uint8_t>(word >> 8 & 0xFF));
}

} // namespace

// The segment and offset words are written as 0: the game ignores them, and fixed values keep
// the files the same from one run of the tool to the next.
void savePicture(const std::filesystem::path& path, const Picture& picture) {
    std::size_t count = imageBytes(picture);
    std::vector<uint8_t> bytes{Marker};
    putWord(bytes, 0);
    putWord(bytes, 0);
    putWord(bytes, count);
    auto image = picture.image.bytes();
    bytes.insert(bytes.end(), image.begin(), image.begin() + static_cast<std::ptrdiff_t>(count));
    try {
        platform::replaceNamedFile(path, bytes);
    } catch (const platform::PlatformFailure& failure) {
        throw std::runtime_error("cannot write " + path.string() + ": " + failure.reason());
    }
}

} // namespace flipdom
