// flipdom-pictures DIR: draws the game's pictures and writes them into DIR as "flipdom.ega",
// "flipdom.cga" and "fdmlab.ega". The files in data/ are what this program writes.

#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/picture_drawings.h"
#include "tools/picture_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: flipdom-pictures DIR\n";
        return 2;
    }
    try {
        std::filesystem::path dir = argv[1];
        platform::Video video;
        flipdom::savePicture(dir / "flipdom.ega", flipdom::drawEgaSquare(video));
        flipdom::savePicture(dir / "flipdom.cga", flipdom::drawCgaSquare(video));
        flipdom::savePicture(dir / "fdmlab.ega", flipdom::drawLabel(video));
    } catch (const std::exception& e) {
        std::cerr << "flipdom-pictures: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
