// Fuzzes the picture loader on the five picture files, each loaded into a buffer of the
// capacity the game gives it and drawn where the game draws it, in the mode it is used in. Any
// bytes either load or fail with the platform's failure; a loaded picture holds the announced
// bytes, and drawing it either works or fails the same way.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/video.h"

namespace {

using platform::RasterOp;
using platform::VideoMode;

// One picture as the game uses it: its buffer, its mode, and the farthest corner it is drawn at.
struct PictureUse {
    const char* name;
    std::size_t capacity;
    VideoMode mode;
    int x, y;
    RasterOp op;
};

constexpr std::array<PictureUse, 5> Uses{{
    {"flipdom.ega", 1200, VideoMode::Ega16Colour, 448, 265, RasterOp::Replace},
    {"flipdom.cga", 1200, VideoMode::Cga2Colour, 448, 145, RasterOp::Replace},
    {"fdmlab.ega", 8004, VideoMode::Ega16Colour, 8, 21, RasterOp::Replace},
    {"scrn.ega", 64004, VideoMode::Ega16Colour, 92, 28, RasterOp::Xor},
    {"chk.ega", 404, VideoMode::Ega16Colour, 510, 252, RasterOp::Replace},
}};

// One adapter for all inputs: making its pages anew each time would only cost time.
platform::Video& video() {
    static platform::Video adapter(platform::Adapter::Ega);
    return adapter;
}

// Loads the input as one picture, checks what was loaded, and draws it where the game would.
void loadAndDraw(const PictureUse& use, const uint8_t* data, std::size_t size) {
    const platform::Disk disk(fuzz::scratchDirectory());
    platform::ImageBuffer buffer(use.capacity);
    try {
        platform::loadPicture(disk, use.name, buffer);
    } catch (const platform::PlatformFailure& failure) {
        fuzz::require(failure.subject() == use.name, "a failure that does not name the file");
        return;
    }
    const std::size_t announced = size >= 7 ? (data[5] | data[6] << 8) : 0;
    fuzz::require(size >= 7 && data[0] == 0xFD && announced <= size - 7 &&
                      announced <= use.capacity,
                  std::string("a bad picture loaded as ") + use.name);
    fuzz::require(std::equal(data + 7, data + 7 + announced, buffer.bytes().begin()),
                  "the data bytes are not copied unchanged");
    video().setMode(use.mode);
    try {
        video().putImage(use.x, use.y, buffer, use.op);
    } catch (const platform::PlatformFailure&) {
    }
}

} // namespace

// The input is the picture file, tried under each of the five names.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const PictureUse& use : Uses) {
        fuzz::writeScratchFile(use.name, data, size);
        loadAndDraw(use, data, size);
    }
    return 0;
}
