#include <gtest/gtest.h>

#include "platform/failure.h"
#include "settings/questionnaire.h"
#include "tests/display/temp_dir.h"
#include "tests/display/test_machine.h"
#include "tools/picture_file.h"

using namespace flipdom;
using platform::VideoMode;

namespace {

constexpr int16_t EgaPath = 0;

// Saves a w x h picture of the 16-colour mode under `name`.
void savePictureOfSize(const std::filesystem::path& dir, const char* name, int w, int h) {
    platform::Video painter;
    painter.setMode(VideoMode::Ega16Colour);
    painter.box(0, 0, w - 1, h - 1, 5, true);
    Picture picture{platform::ImageBuffer(64004), VideoMode::Ega16Colour};
    painter.getImage(0, 0, w - 1, h - 1, picture.image);
    savePicture(dir / name, picture);
}

// The picture whose loading failed, with the mode the screen was in by then.
std::string failingPicture(const std::filesystem::path& dir) {
    test::TestMachine pc(dir);
    GameSettings settings;
    try {
        runQuestionnaire(pc.machine, EgaPath, settings);
    } catch (const platform::PlatformFailure& failure) {
        EXPECT_EQ(pc.video.mode(), VideoMode::Ega16Colour);
        return failure.subject();
    }
    return "";
}

} // namespace

// Until the screen's pictures exist, the EGA path fails here, which sends the game to the CGA
// path; a mark too large for its 404-byte buffer fails the same way.
TEST(SettingsScreenTest, FailsOnTheFirstPictureThatCannotBeLoaded) {
    test::TempDir none;
    EXPECT_EQ(failingPicture(none.path()), "chk.ega");

    test::TempDir markOnly;
    savePictureOfSize(markOnly.path(), "chk.ega", 10, 11);
    EXPECT_EQ(failingPicture(markOnly.path()), "scrn.ega");

    test::TempDir largeMark;
    savePictureOfSize(largeMark.path(), "chk.ega", 50, 20);
    EXPECT_EQ(failingPicture(largeMark.path()), "chk.ega");
}
