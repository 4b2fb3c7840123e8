#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "platform/failure.h"
#include "platform/picture.h"
#include "settings/questionnaire.h"
#include "settings/settings_items.h"
#include "tests/settings/print_settings.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"
#include "tools/picture_file.h"

using namespace flipdom;
using platform::Key;
using platform::VideoMode;

namespace {

constexpr DisplayPath EgaPath = DisplayPath::Ega;

using platform::ScanCode;

constexpr Key Up = Key::ofScan(ScanCode::Up);
constexpr Key Down = Key::ofScan(ScanCode::Down);
constexpr Key Left = Key::ofScan(ScanCode::Left);
constexpr Key Right = Key::ofScan(ScanCode::Right);
constexpr Key Enter = Key::ofCharacter('\r');
constexpr Key KeypadEnter = Key::ofScan(ScanCode::Enter);
constexpr Key Escape{platform::KeyCode::ofCharacter('\x1b'), true};
constexpr Key LetterX = Key::ofCharacter('x');
constexpr Key F1 = Key::ofScan(ScanCode::F1);

// The grey box the picture is drawn into.
constexpr ItemRect Box{92, 28, 531, 307};
constexpr int TextRowHeight = 14;
constexpr int MarkWidth = 10, MarkHeight = 11;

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

bool inside(const ItemRect& r, int x, int y) {
    return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

ItemRect markRect(const SettingsItem& item) {
    return {item.mark.x, item.mark.y, item.mark.x + MarkWidth - 1, item.mark.y + MarkHeight - 1};
}

// Where the screen may differ from its picture: the highlight rectangles and mark positions.
bool mayChange(int x, int y) {
    for (const SettingsItem& item : SettingsItems)
        if (inside(item.highlight, x, y) || (item.hasMark && inside(markRect(item), x, y)))
            return true;
    return false;
}

// The screen as its files say it must look, built up from the rules of the picture alone: the
// grey box with the picture over it by exclusive-or, at each mark position the mark or the
// patch at (191,84), and the bar's rectangle in complementary colours.
class ExpectedScreen {
  public:
    explicit ExpectedScreen(const std::filesystem::path& dir) : disk_(dir) {
        picture_.setMode(VideoMode::Ega16Colour);
        picture_.box(Box.x1, Box.y1, Box.x2, Box.y2, 5, true);
        platform::ImageBuffer menu(64004);
        platform::loadPicture(disk_, "scrn.ega", menu);
        picture_.putImage(Box.x1, Box.y1, menu, platform::RasterOp::Xor);
        platform::loadPicture(disk_, "chk.ega", mark_);
    }

    int picture(int x, int y) const { return picture_.pixel(x, y); }

    // The attribute of (x, y) with these marks and the bar on `bar`.
    int pixel(int x, int y, const SettingsValues& values, int bar) const {
        int shown = picture(x, y);
        for (int item = 1; item <= 15; ++item) {
            const SettingsItem& entry = settingsItem(item);
            if (!entry.hasMark || !inside(markRect(entry), x, y)) continue;
            int dx = x - entry.mark.x, dy = y - entry.mark.y;
            shown = isMarked(values, item) ? markPixel(dx, dy) : picture(191 + dx, 84 + dy);
        }
        return inside(settingsItem(bar).highlight, x, y) ? 15 - shown : shown;
    }

  private:
    int markPixel(int dx, int dy) const {
        int planeBytes = (mark_.width() + 7) / 8;
        int value = 0;
        for (int plane = 0; plane < 4; ++plane) {
            uint8_t byte = mark_.bytes()[4 + (dy * 4 + plane) * planeBytes + dx / 8];
            value |= (byte >> (7 - dx % 8) & 1) << plane;
        }
        return value;
    }

    platform::Disk disk_;
    platform::Video picture_;
    platform::ImageBuffer mark_{404};
};

// A game directory with the shipped pictures and settings file, and the screen run in it.
class SettingsScreenTest : public testing::Test {
  protected:
    void SetUp() override { dir.copyShippedData({"scrn.ega", "chk.ega", "fdm.par"}); }

    void writeSettings(const std::string& text) const { dir.write("fdm.par", text); }
    std::string settingsText() const { return dir.read("fdm.par"); }

    // Presses the keys one by one; before each, `check` sees the screen with the number of
    // keys pressed so far.
    GameSettings run(const std::vector<Key>& keys, std::function<void(int)> check = {}) {
        int pressed = 0;
        pc.keys.press(keys);
        pc.keys.onLine = [&] {
            if (check) check(pressed);
            ++pressed;
        };
        GameSettings settings;
        runQuestionnaire(pc.machine, EgaPath, settings);
        EXPECT_EQ(pc.keys.linesLeft(), 0u) << "the screen closed before the last key";
        return settings;
    }

    // The screen differs from its picture only in the highlight rectangles and the mark
    // positions; outside the box, below the welcome line, it is attribute 0.
    void expectPictureKept(int pressed) const {
        int wrong = 0;
        for (int y = TextRowHeight; y < 350; ++y)
            for (int x = 0; x < 640; ++x) {
                bool inBox = inside(Box, x, y);
                if (inBox && mayChange(x, y)) continue;
                int expected = inBox ? look.picture(x, y) : 0;
                if (pc.video.pixel(x, y) != expected && wrong++ == 0)
                    ADD_FAILURE() << "after " << pressed << " keys, (" << x << "," << y << ") is "
                                  << pc.video.pixel(x, y) << ", not " << expected;
            }
    }

    void expectScreen(const SettingsValues& values, int bar, const char* when) const {
        int wrong = 0;
        for (int y = Box.y1; y <= Box.y2; ++y)
            for (int x = Box.x1; x <= Box.x2; ++x) {
                int expected = look.pixel(x, y, values, bar);
                if (pc.video.pixel(x, y) != expected && wrong++ == 0)
                    ADD_FAILURE() << when << ": (" << x << "," << y << ") is "
                                  << pc.video.pixel(x, y) << ", not " << expected;
            }
    }

    test::TempDir dir;
    test::TestMachine pc{dir.path()};
    ExpectedScreen look{FLIPDOM_DATA_DIR};
};

// The shipped choices: Intermediate, a new game, Black, thoughts off.
constexpr SettingsValues Shipped{0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};

} // namespace

// A picture that cannot be loaded (missing, or a mark too large for its 404-byte buffer) fails
// the screen, which sends the game to the CGA path.
TEST(SettingsScreenFailureTest, FailsOnTheFirstPictureThatCannotBeLoaded) {
    test::TempDir none;
    EXPECT_EQ(failingPicture(none.path()), "chk.ega");

    test::TempDir markOnly;
    savePictureOfSize(markOnly.path(), "chk.ega", 10, 11);
    EXPECT_EQ(failingPicture(markOnly.path()), "scrn.ega");

    test::TempDir largeMark;
    savePictureOfSize(largeMark.path(), "chk.ega", 50, 20);
    EXPECT_EQ(failingPicture(largeMark.path()), "chk.ega");
}

// Opened on the shipped file: the 640x350 mode on page 0, the screen's palette, the welcome
// line, the marks of the file and the bar on the start item.
TEST_F(SettingsScreenTest, OpensWithTheFilesMarksAndTheBarOnStart) {
    bool seen = false;
    run({Enter}, [&](int) {
        seen = true;
        EXPECT_EQ(pc.video.mode(), VideoMode::Ega16Colour);
        EXPECT_EQ(pc.video.drawPage(), 0);
        EXPECT_EQ(pc.video.shownPage(), 0);
        const std::map<int, int> palette{{0, 1},  {1, 56},  {2, 63},  {4, 27},  {5, 7},  {8, 53},
                                         {9, 36}, {10, 47}, {13, 47}, {14, 36}, {15, 39}};
        for (auto [attribute, colour] : palette)
            EXPECT_EQ(pc.video.rgb(attribute), platform::egaColourRgb(colour)) << attribute;
        std::string welcome =
            "        W E L C O M E   T O   T H E   W O R L D   O F   O T H E L L O !";
        EXPECT_EQ(pc.text.gridRow(1), welcome + std::string(80 - welcome.size(), ' '));
        expectScreen(Shipped, StartItem, "at the opening");
    });
    EXPECT_TRUE(seen);
}

// A walk over the whole screen: the Master-only items stay shut until Master is chosen, then
// depth, thoughts, colour and set-up are chosen, with keys the screen ignores in between. The
// picture stays as it is outside the bar's rectangles and the marks at every step.
TEST_F(SettingsScreenTest, ChoicesThroughTheKeysKeepThePictureAndReachTheFile) {
    const std::vector<Key> keys{
        Down,    Left, Down,   Left,  Down, Down, Enter, // Master-only stays shut, then Master
        Down,    Down, Down,   Enter,                    // depth 4
        Right,   Up,   Enter,                            // thoughts shown
        Up,      Up,   Enter,                            // White
        LetterX, F1,   Escape,                           // ignored (the Escape trap is off)
        Left,    Up,   Enter,                            // set up a position
        Right,   Down, Down,   Enter,                    // start
    };
    const SettingsValues chosen{0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0};
    GameSettings settings = run(keys, [&](int pressed) {
        expectPictureKept(pressed);
        if (pressed == static_cast<int>(keys.size()) - 1)
            expectScreen(chosen, StartItem, "before the last Enter");
        if (pressed == 7)
            expectScreen({0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1}, 3, "after choosing Master");
    });
    EXPECT_EQ(settings, (GameSettings{true, Side::White, Level::Master, 4, 10, true}));
    EXPECT_EQ(settingsText(), " 0  0  1  1  0  0  1  0  0  0  1  0  0  1  0 \r\n");
}

// Enter on the start item at once keeps last time's choices and writes them back in the
// written form, whatever form they were read in; the start item's value is carried through.
// Either Enter key closes the screen, which is left cleared.
TEST_F(SettingsScreenTest, EnterOnStartAtOnceRewritesTheFileInTheWrittenForm) {
    const std::vector<std::string> forms{
        " 0  0  1  0  1  0  1 -3  0  0  0  1  0  1  0 \r\n",
        "0,0,1,0,1,0,1,-3,0,0,0,1,0,1,0",
        "0\n0\n1\n0\n1\n0\n1\n-3\n0\n0\n0\n1\n0\n1\n0\n",
    };
    for (const Key& enter : {Enter, KeypadEnter})
        for (const std::string& form : forms) {
            writeSettings(form);
            test::TestMachine machine(dir.path());
            machine.keys.press({enter});
            GameSettings settings;
            runQuestionnaire(machine.machine, EgaPath, settings);
            EXPECT_EQ(settings, (GameSettings{false, Side::White, Level::Master, 5, 11, true}))
                << form;
            EXPECT_EQ(settingsText(), forms[0]) << form;
            int lit = 0;
            for (int y = 0; y < 350; ++y)
                for (int x = 0; x < 640; ++x) lit += machine.video.pixel(x, y) != 0;
            EXPECT_EQ(lit, 0) << "the screen is cleared on closing";
        }
}

// Escape fires the trap while the screen waits, on the way to the exit pages; the file stays.
TEST_F(SettingsScreenTest, EscapeLeavesThroughTheTrap) {
    pc.keyboard.setEscapeTrapEnabled(true);
    pc.keys.press({Left, Escape, Enter});
    GameSettings settings;
    EXPECT_THROW(runQuestionnaire(pc.machine, EgaPath, settings), platform::EscapeTrap);
    EXPECT_EQ(settingsText(), " 0  1  0  0  1  1  0  0  0  0  0  0  0  0  1 \r\n");
}

// A settings file that is missing or unreadable fails the screen after its picture is shown.
TEST_F(SettingsScreenTest, FailsOnAMissingOrShortSettingsFile) {
    for (const char* text : {"", "1 0 0 1 0 1 0 1 0 0 0 0 0 0", "1 0 0 1 0 1 0 1 0 0 0 0 0 0 no"}) {
        writeSettings(text);
        test::TestMachine machine(dir.path());
        GameSettings settings;
        EXPECT_THROW(runQuestionnaire(machine.machine, EgaPath, settings),
                     platform::PlatformFailure)
            << text;
    }
    std::filesystem::remove(dir.path() / "fdm.par");
    GameSettings settings;
    EXPECT_THROW(runQuestionnaire(pc.machine, EgaPath, settings), platform::PlatformFailure);
}
