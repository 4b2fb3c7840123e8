// The screens as the player sees them, pixel for pixel: each run's key script takes screenshots
// of the emulated screen (<shot:STATE.png>), and a hash of each picture is compared with
// tests/e2e/NAME.pixels. A picture that differs is kept in pixel_mismatches/ of the build's test
// folder for a reviewer to look at. With FLIPDOM_UPDATE_SCREENS=1 the hashes are written
// instead, as for the text goldens.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <regex>
#include <sstream>

#include "tests/support/files.h"
#include "tests/support/game_run.h"
#include "tests/support/png_reader.h"

namespace {

using flipdom::test::Picture;

// FNV-1a over the size and every pixel's red, green and blue: two pictures that differ in one
// pixel get different hashes.
uint64_t pictureHash(const Picture& picture) {
    uint64_t hash = 0xcbf29ce484222325;
    auto add = [&hash](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            hash ^= (value >> (8 * i)) & 0xFF;
            hash *= 0x100000001b3;
        }
    };
    add(static_cast<uint32_t>(picture.width), 4);
    add(static_cast<uint32_t>(picture.height), 4);
    for (const uint32_t pixel : picture.pixels) add(pixel, 3);
    return hash;
}

// One line of a .pixels file: the state, the picture's size and its hash.
std::string goldenLine(const std::string& state, const Picture& picture) {
    std::ostringstream line;
    line << state << ' ' << picture.width << 'x' << picture.height << ' ' << std::hex
         << std::setw(16) << std::setfill('0') << pictureHash(picture);
    return line.str();
}

// The states a script shoots, in its order: the names of its <shot:NAME.png>.
std::vector<std::string> shotStates(const std::string& keys) {
    std::vector<std::string> states;
    const std::regex shot("<shot:([a-z0-9_]+)\\.png>");
    for (auto it = std::sregex_iterator(keys.begin(), keys.end(), shot);
         it != std::sregex_iterator(); ++it)
        states.push_back((*it)[1]);
    return states;
}

struct PixelRun {
    const char* name;    // tests/e2e/pixels_NAME.keys and pixels_NAME.pixels
    const char* options; // for flipdom
    int status;          // how the run ends
};

void PrintTo(const PixelRun& run, std::ostream* out) {
    *out << run.name;
}

class PixelGoldens : public testing::TestWithParam<PixelRun> {};

// Every state of the run, and the screen it ends with ("end"), against the recorded hashes.
TEST_P(PixelGoldens, ShowTheRecordedScreens) {
    const PixelRun& param = GetParam();
    const std::string name = std::string("pixels_") + param.name;
    flipdom::test::GameRun run;
    const std::string keys = flipdom::test::e2eFile(name + ".keys");
    const flipdom::test::GameRunResult r = run.run(keys, param.options);
    ASSERT_EQ(r.status, param.status) << r.errors;

    std::vector<std::string> states = shotStates(keys);
    states.push_back("end");
    std::string actual;
    std::vector<std::filesystem::path> pictures;
    for (const std::string& state : states) {
        const std::filesystem::path file =
            state == "end" ? r.screenshot : run.workDir() / (state + ".png");
        actual += goldenLine(state, flipdom::test::readPng(file)) + "\n";
        pictures.push_back(file);
    }
    const std::filesystem::path golden = std::filesystem::path(E2E_DIR) / (name + ".pixels");
    if (const char* update = std::getenv("FLIPDOM_UPDATE_SCREENS");
        update && std::string(update) == "1") {
        std::ofstream(golden, std::ios::binary) << actual;
        return;
    }

    const std::vector<std::string> expected =
        flipdom::test::textLines(flipdom::test::fileText(golden));
    const std::vector<std::string> got = flipdom::test::textLines(actual);
    ASSERT_EQ(got.size(), expected.size()) << "states of " << golden << "\n" << actual;
    const std::filesystem::path kept = std::filesystem::path(MISMATCH_DIR) / name;
    std::filesystem::remove_all(kept); // the pictures of an earlier run
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i] == expected[i]) continue;
        std::filesystem::create_directories(kept);
        const std::filesystem::path copy = kept / (states[i] + ".png");
        std::error_code missing; // a shot never taken leaves nothing to keep
        std::filesystem::copy_file(pictures[i], copy,
                                   std::filesystem::copy_options::overwrite_existing, missing);
        ADD_FAILURE() << name << ": the screen " << states[i] << " differs: " << got[i]
                      << ", recorded " << expected[i] << "; the picture is " << copy;
    }
}

// The settings screen in its every state; a Master game with its side panel, clocks and
// thoughts box, and the two closing pages; a set-up that ends the game at once. The CGA path
// asks its questions instead of the settings screen.
INSTANTIATE_TEST_SUITE_P(Runs, PixelGoldens,
                         testing::Values(PixelRun{"ega_settings", "", 3},
                                         PixelRun{"ega_game", "", 0}, PixelRun{"ega_set_up", "", 3},
                                         PixelRun{"cga_game", "--adapter cga", 0},
                                         PixelRun{"cga_set_up", "--adapter cga", 3}),
                         [](const testing::TestParamInfo<PixelRun>& shown) {
                             return std::string(shown.param.name);
                         });

} // namespace
