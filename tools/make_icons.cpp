// flipdom-icons DIR: paints the game's icon into DIR as flipdom-N.png for every installed size
// and writes flipdom.svg. dist/icons/ is remade with
//   build/flipdom-icons dist/icons

#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/icon.h"
#include "platform/printable.h"

namespace {

// Writes one size as an 8-bit RGBA PNG; false (with a line on stderr) when it cannot.
bool writePng(const std::string& file, int size) {
    const std::vector<uint8_t> pixels = platform::paintIcon(size);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size;
    image.height = size;
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) return true;
    std::fprintf(stderr, "flipdom-icons: write %s: %s\n", file.c_str(), image.message);
    return false;
}

bool writeSvg(const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    out << platform::iconSvg();
    if (out.flush()) return true;
    std::fprintf(stderr, "flipdom-icons: write %s: cannot write the file\n", file.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    constexpr const char* Usage =
        "Usage: flipdom-icons DIR\n"
        "Paints the game's icon into the folder DIR: flipdom-N.png for every installed size\n"
        "and flipdom.svg (dist/icons/ is made this way).\n";
    const std::string dir = argc == 2 ? argv[1] : "";
    if (dir == "--help" || dir == "-h") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc != 2 || dir.starts_with("-")) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        platform::openDirectory(dir);
    } catch (const platform::PlatformFailure& failure) {
        std::fprintf(stderr, "flipdom-icons: %s: %s\n", platform::printable(dir, 1000).c_str(),
                     failure.reason().c_str());
        return 2;
    }
    for (int size : platform::IconSizes)
        if (!writePng(dir + "/flipdom-" + std::to_string(size) + ".png", size)) return 1;
    return writeSvg(dir + "/flipdom.svg") ? 0 : 1;
}
