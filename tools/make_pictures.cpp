// flipdom-pictures DIR: draws the game's pictures and writes them into DIR as "flipdom.ega",
// "flipdom.cga", "fdmlab.ega", "scrn.ega" and "chk.ega", with the settings file "fdm.par" that
// the game ships. The files in data/ are what this program writes.

#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/printable.h"
#include "settings/settings_file.h"
#include "tools/picture_drawings.h"
#include "tools/picture_file.h"
#include "tools/settings_pictures.h"

namespace {

// The first run's choices: Intermediate, a new game, the player plays Black, no thoughts.
constexpr flipdom::SettingsValues ShippedSettings{0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};

} // namespace

int main(int argc, char** argv) {
    constexpr const char* Usage =
        "Usage: flipdom-pictures DIR\n"
        "Draws the game's pictures into the folder DIR (flipdom.ega, flipdom.cga, fdmlab.ega,\n"
        "scrn.ega, chk.ega) with the settings file fdm.par that the game ships (data/ is made\n"
        "this way).\n";
    const std::string dirName = argc == 2 ? argv[1] : "";
    if (dirName == "--help" || dirName == "-h") {
        std::cout << Usage;
        return 0;
    }
    if (argc != 2 || dirName.starts_with("-")) {
        std::cerr << Usage;
        return 2;
    }
    const std::filesystem::path dir = dirName;
    try {
        platform::openDirectory(dir);
    } catch (const platform::PlatformFailure& failure) {
        std::cerr << "flipdom-pictures: " << platform::printable(dir.string(), 1000) << ": "
                  << failure.reason() << "\n";
        return 2;
    }
    try {
        platform::Video video;
        flipdom::savePicture(dir / "flipdom.ega", flipdom::drawEgaSquare(video));
        flipdom::savePicture(dir / "flipdom.cga", flipdom::drawCgaSquare(video));
        flipdom::savePicture(dir / "fdmlab.ega", flipdom::drawLabel(video));
        flipdom::savePicture(dir / "scrn.ega", flipdom::drawSettingsPicture(video));
        flipdom::savePicture(dir / "chk.ega", flipdom::drawCheckMark(video));
        flipdom::writeSettingsFile(platform::Disk(dir), ShippedSettings);
    } catch (const std::exception& e) {
        std::cerr << "flipdom-pictures: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
