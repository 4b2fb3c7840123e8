// The window's logic without a window: clicks turned into keys, the window's place and size,
// the scaling boxes and the sharp scaler, the remembered settings and their file, the
// screenshot key's files, and the key script's tokens for clicks and the screenshot key.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "platform/headless/key_script.h"
#include "platform/letterbox.h"
#include "platform/main/command_line.h"
#include "platform/screen_input.h"
#include "platform/screenshot_key.h"
#include "platform/sharp_scale.h"
#include "platform/video.h"
#include "platform/window/window_keeper.h"
#include "platform/window/window_overlay.h"
#include "platform/window/window_placement.h"
#include "platform/window/window_settings.h"
#include "tests/support/png_reader.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_keys.h"

namespace {

using namespace platform;
using flipdom::test::TempDir;

const std::string Up{'\0', 72}, Down{'\0', 80}, Left{'\0', 75}, Right{'\0', 77}, Enter = "\r";

std::string joined(const std::vector<Key>& keys) {
    std::string out;
    for (const Key& key : keys) out += key.code.bytes();
    return out;
}

std::string times(int n, const std::string& key) {
    std::string out;
    for (int i = 0; i < n; ++i) out += key;
    return out;
}

// The EGA board: square (row, col) at (80 + 46 col, -15 + 35 row), 46x35.
BoardCursor egaBoard(int row, int col, BoardCursor::Use use = BoardCursor::Use::ChooseSquare) {
    return {80, 46, -15, 35, row, col, use};
}

// The middle of square (row, col) on the EGA board.
int middleX(int col) {
    return 80 + 46 * col + 23;
}
int middleY(int row) {
    return -15 + 35 * row + 17;
}

TEST(ClickKeys, OnTheBoardTheArrowsTakeTheShortestWayRoundThenEnterChooses) {
    struct Case {
        BoardCursor board;
        int x, y;
        std::string keys;
    };
    const Case cases[] = {
        {egaBoard(4, 4), middleX(4), middleY(3), Up + Enter},
        {egaBoard(4, 4), middleX(4), middleY(4), Enter},
        {egaBoard(4, 4), middleX(8), middleY(4), times(4, Right) + Enter},
        {egaBoard(4, 4), middleX(1), middleY(4), times(3, Left) + Enter},
        {egaBoard(8, 8), middleX(1), middleY(1), Down + Right + Enter}, // round the edges
        {egaBoard(1, 2), middleX(8), middleY(7), Up + Up + Left + Left + Enter},
        {egaBoard(4, 4, BoardCursor::Use::MoveOnly), middleX(6), middleY(6),
         Down + Down + Right + Right},
        {egaBoard(4, 4), 126, 20, times(3, Up) + times(3, Left) + Enter}, // a square's corner
        {egaBoard(4, 4), 125, 100, ""},                                   // left of the board
        {egaBoard(4, 4), 300, 19, ""},                                    // above it
        {egaBoard(4, 4), 494, 100, ""},                                   // right of it
        {egaBoard(4, 4), 300, 300, ""},                                   // below it
        {{80, 46, -15, 20, 4, 4, BoardCursor::Use::ChooseSquare}, 300, 164, times(4, Down) + Enter},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(clickKeys(c.board, c.x, c.y)), c.keys) << c.x << "," << c.y;
}

TEST(ClickKeys, OnAMenuTheBarFollowsItsOwnMovesThenEnterChooses) {
    // Items 1 2 3 side by side, the bar moving right only from 1 to 2 and both ways between 2
    // and 3; item 4 below 3, which no arrow reaches.
    MenuBar menu;
    menu.items = {{0, 0, 9, 9, {0, 0, 0, 2}},
                  {10, 0, 19, 9, {0, 0, 0, 3}},
                  {20, 0, 29, 9, {0, 0, 2, 0}},
                  {20, 10, 29, 19, {3, 0, 0, 0}}};
    struct Case {
        int current, x, y;
        std::string keys;
    };
    const Case cases[] = {
        {1, 25, 5, Right + Right + Enter}, {1, 5, 5, Enter}, {1, 25, 15, ""},  {1, 5, 15, ""},
        {3, 15, 5, Left + Enter},          {3, 5, 5, ""},    {3, 29, 9, Enter}};
    for (const Case& c : cases) {
        menu.current = c.current;
        EXPECT_EQ(joined(clickKeys(menu, c.x, c.y)), c.keys)
            << c.current << ": " << c.x << "," << c.y;
    }
}

TEST(ClickKeys, APromptTakesEnterAndElsewhereAClickIsNothing) {
    EXPECT_EQ(joined(clickKeys(KeyWait::Enter, 1, 1)), Enter);
    EXPECT_EQ(joined(clickKeys(KeyWait::AnyKey, 600, 300)), Enter);
    EXPECT_EQ(joined(clickKeys(std::monostate{}, 300, 100)), "");
    ScreenInput input;
    {
        Accepting accepting(input, KeyWait::Enter);
        EXPECT_TRUE(std::holds_alternative<KeyWait>(input.accepts().shape));
    }
    EXPECT_TRUE(input.accepts().acceptsNothing());
}

TEST(ClickKeys, AnswersWithAPlaceComeBeforeTheShapeAndSetUpCyclesASquare) {
    const Key Yes = Key::ofCharacter('y'), No = Key::ofCharacter('n');
    const KeyChoice yes{"Y", {Yes}, KeyChoice::Role::Yes, textCells(24, 13, 14, 14), true};
    const KeyChoice no{"N", {No}, KeyChoice::Role::No, textCells(24, 16, 17, 14), true};
    const KeyChoice leave{
        "Esc", {flipdom::test::keyOf("\x1b", true)}, KeyChoice::Role::Leave, {}, false};
    BoardCursor setUp = egaBoard(4, 4, BoardCursor::Use::SetUp);
    setUp.nextContent[(3 - 1) * 8 + 4 - 1] = 'W';
    struct Case {
        ScreenAccepts accepts;
        int x, y;
        std::string keys;
    };
    const Case cases[] = {
        {{std::monostate{}, {yes, no}}, 96, 322, "y"}, // the corners of "(Y"
        {{std::monostate{}, {yes, no}}, 111, 335, "y"},
        {{std::monostate{}, {yes, no}}, 128, 330, "n"},
        {{std::monostate{}, {yes, no}}, 115, 330, ""}, // the slash between them
        {{std::monostate{}, {yes, no}}, 96, 321, ""},  // the row above
        {{std::monostate{}, {yes, leave}}, 5, 5, ""},  // a choice without a place is not clicked
        {{KeyWait::Enter, {yes}}, 100, 330, "y"},
        {{KeyWait::Enter, {yes}}, 300, 100, Enter},
        {{egaBoard(4, 4), {leave}}, middleX(4), middleY(3), Up + Enter},
        {setUp, middleX(4), middleY(3), Up + "W"},
        {setUp, middleX(5), middleY(4), Right}, // no content key for the square: it only moves
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(clickKeys(c.accepts, c.x, c.y)), c.keys) << c.x << "," << c.y;
}

TEST(ClickKeys, ATypedAnswerClearsTheLineFirstAndFitsTheKeyBuffer) {
    const KeyChoice answer = typedChoice("7", "7", KeyChoice::Role::Other, std::nullopt);
    EXPECT_EQ(joined(answer.keys), times(ClearedCharacters, "\b") + "7" + Enter);
    EXPECT_LE(answer.keys.size(), 15u);
    EXPECT_EQ(answer.label, "7");
}

std::string labels(const std::vector<KeyChoice>& keys) {
    std::string out;
    for (const KeyChoice& key : keys) out += key.label + " ";
    return out;
}

TEST(AcceptedKeys, TheShapesKeysThenTheAnswersWithTheGamepadOnTheSameRoles) {
    const KeyChoice yes = typedChoice("Y", "Y", KeyChoice::Role::Yes, std::nullopt);
    const KeyChoice no = typedChoice("N", "N", KeyChoice::Role::No, std::nullopt);
    const KeyChoice leave{
        "Esc", {flipdom::test::keyOf("\x1b", true)}, KeyChoice::Role::Leave, {}, false};
    BoardCursor setUp = egaBoard(4, 4, BoardCursor::Use::SetUp);
    setUp.nextContent[(4 - 1) * 8 + 4 - 1] = ' ';
    EXPECT_EQ(labels(acceptedKeys({egaBoard(4, 4), {leave}})), "Up Down Left Right Enter Esc ");
    EXPECT_EQ(labels(acceptedKeys(MenuBar{})), "Up Down Left Right Enter ");
    EXPECT_EQ(labels(acceptedKeys(KeyWait::AnyKey)), "Any key ");
    EXPECT_EQ(labels(acceptedKeys({std::monostate{}, {yes, no}})), "Y N ");
    EXPECT_EQ(labels(acceptedKeys({})), "");

    struct Case {
        ScreenAccepts accepts;
        PadButton button;
        std::string keys;
    };
    const Case cases[] = {
        {{}, PadButton::Up, Up},
        {{}, PadButton::Down, Down},
        {{}, PadButton::Left, Left},
        {{}, PadButton::Right, Right},
        {{}, PadButton::A, Enter},
        {{}, PadButton::B, "\x1b"},
        {{std::monostate{}, {no, yes}}, PadButton::X, joined(yes.keys)},
        {{std::monostate{}, {no, yes}}, PadButton::Y, joined(no.keys)},
        {{egaBoard(4, 4), {leave}}, PadButton::X, ""}, // no question: X and Y do nothing
        {{}, PadButton::Y, ""},
        {setUp, PadButton::X, " "}, // set-up: X cycles the square under the cursor
        {setUp, PadButton::Y, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(padKeys(c.accepts, c.button)), c.keys) << static_cast<int>(c.button);
    EXPECT_TRUE(padKeys({}, PadButton::B).front().escape);
}

TEST(WindowPlacement, LargestSharpSizeCentredInTheUsableArea) {
    struct Case {
        ScreenRect usable;
        WindowFrame frame;
        int scale;
        std::optional<ScreenRect> remembered;
        ScreenRect expected;
        PictureSize minimum;
        bool notice;
    };
    const WindowFrame none{}, openbox{1, 20, 1, 5};
    const Case cases[] = {
        // Multiples of 320x240 from 640x480 up.
        {{0, 0, 1024, 768}, none, 0, {}, {32, 24, 960, 720}, {640, 480}, false},
        {{0, 0, 1024, 768}, openbox, 0, {}, {32, 31, 960, 720}, {640, 480}, false},
        {{0, 0, 800, 600}, none, 0, {}, {80, 60, 640, 480}, {640, 480}, false},
        {{0, 0, 1920, 1080}, none, 0, {}, {320, 60, 1280, 960}, {640, 480}, false},
        {{0, 0, 1920, 1080}, openbox, 0, {}, {320, 67, 1280, 960}, {640, 480}, false},
        {{0, 0, 1600, 1200}, none, 0, {}, {0, 0, 1600, 1200}, {640, 480}, false},
        {{0, 0, 3840, 2160}, none, 0, {}, {480, 0, 2880, 2160}, {640, 480}, false},
        // The frame does not fit around 1280 on a 1280 wide display.
        {{0, 0, 1280, 1024}, openbox, 0, {}, {160, 159, 960, 720}, {640, 480}, false},
        // A panel at the top.
        {{0, 30, 1920, 1050}, none, 0, {}, {320, 75, 1280, 960}, {640, 480}, false},
        // A scale asked for is a whole multiple of 640x480; too large, the default.
        {{0, 0, 1024, 768}, none, 3, {}, {32, 24, 960, 720}, {640, 480}, true},
        {{0, 0, 1024, 768}, none, 1, {}, {192, 144, 640, 480}, {640, 480}, false},
        {{0, 0, 1920, 1080}, none, 2, {}, {320, 60, 1280, 960}, {640, 480}, false},
        {{0, 0, 1920, 1080}, none, 1, {{5, 5, 900, 700}}, {640, 300, 640, 480}, {640, 480}, false},
        // A display too small for 640x480: the largest 4:3 size that fits.
        {{0, 0, 600, 400}, none, 0, {}, {33, 0, 533, 399}, {320, 240}, false},
        {{0, 0, 600, 400}, none, 1, {}, {33, 0, 533, 399}, {320, 240}, true},
        // Remembered: kept where it fits, centred when its place is off the display, the
        // default when its size does not fit.
        {{0, 0, 1024, 768},
         openbox,
         0,
         {{51, 60, 800, 600}},
         {51, 60, 800, 600},
         {640, 480},
         false},
        {{0, 0, 1024, 768},
         none,
         0,
         {{3000, 90, 800, 600}},
         {112, 84, 800, 600},
         {640, 480},
         false},
        {{0, 0, 1024, 768}, none, 0, {{0, 0, 2000, 1500}}, {32, 24, 960, 720}, {640, 480}, false},
        {{0, 0, 1024, 768}, none, 0, {{0, 0, 300, 200}}, {32, 24, 960, 720}, {640, 480}, false},
    };
    for (const Case& c : cases) {
        const Placement p = placeWindow(c.usable, c.frame, c.scale, c.remembered);
        const std::string what = std::to_string(c.usable.width) + "x" +
                                 std::to_string(c.usable.height) + " scale " +
                                 std::to_string(c.scale);
        EXPECT_EQ(p.geometry, c.expected) << what << ": " << p.geometry.x << "," << p.geometry.y
                                          << " " << p.geometry.width << "x" << p.geometry.height;
        EXPECT_EQ(p.minimum, c.minimum) << what;
        EXPECT_EQ(!p.notice.empty(), c.notice) << what << ": " << p.notice;
    }
    EXPECT_EQ(placeWindow({0, 0, 1024, 768}, none, 3, {}).notice,
              "--scale 3 (1920x1440) does not fit on the screen (1024x768 free): the window "
              "opens at 960x720");
}

// One run of the window as a desktop with a window manager's frame treats it: until the
// window has been framed out of full screen, a request to place its inside places the frame
// there instead (the inside lands the frame's left and top lower right); after that, the
// window system knows the frame and the inside goes where it is asked. The run starts with the
// remembered settings, switches full screen once when `toggle`, and returns what is written
// at its close and where its inside was seen out of full screen.
struct WindowRun {
    WindowSettings written;
    std::vector<ScreenRect> seen;
};

WindowRun windowRun(const WindowSettings& remembered, bool toggle) {
    const ScreenRect usable{0, 0, 1920, 1080};
    const WindowFrame frame{1, 20, 1, 5};
    const WindowSettings start = startingSettings(remembered, Options{});
    WindowKeeper keeper(usable, 0, start.geometry);
    WindowSettings atStart = start;
    atStart.geometry = keeper.first().geometry;
    ScreenRect windowed = *atStart.geometry;
    bool framed = false, full = start.fullscreen;
    uint64_t now = 0;
    WindowRun run;
    auto showWindowed = [&] {
        ScreenRect inside = windowed;
        if (!framed) inside.x += frame.left, inside.y += frame.top;
        framed = true;
        keeper.shownWindowed(now);
        keeper.moved(inside); // the window manager's move, during the check
        if (const std::optional<Placement> p = keeper.check(frame, inside, now += 50)) {
            inside = p->geometry;
            atStart.geometry = inside;
        }
        windowed = inside;
        run.seen.push_back(inside);
    };
    if (!full) showWindowed();
    if (toggle) {
        full = !full;
        if (full)
            keeper.wentFullscreen();
        else
            showWindowed();
    }
    WindowSettings atClose = atStart;
    atClose.fullscreen = full;
    atClose.geometry = windowed;
    run.written = settingsToRemember(remembered, atStart, atClose);
    return run;
}

TEST(WindowKeeper, FiveRunsInAndOutOfFullScreenNeitherCreepNorShift) {
    const ScreenRect centred{320, 67, 1280, 960}, moved{151, 60, 1280, 960};
    for (const std::optional<ScreenRect>& place : {std::optional<ScreenRect>{}, {moved}}) {
        WindowSettings settings;
        settings.geometry = place;
        for (int run = 1; run <= 5; ++run) {
            const WindowRun r = windowRun(settings, true);
            for (const ScreenRect& seen : r.seen)
                EXPECT_EQ(seen, place.value_or(centred))
                    << "run " << run << ": " << seen.x << "," << seen.y;
            EXPECT_EQ(r.written.geometry, place) << "run " << run;
            EXPECT_EQ(r.written.fullscreen, run % 2 == 1) << "run " << run;
            settings = r.written;
        }
    }
    // A player's move out of full screen is kept; the moves of the window manager while the
    // place is checked are not.
    WindowKeeper keeper({0, 0, 1920, 1080}, 0, std::nullopt);
    keeper.moved(moved);
    keeper.shownWindowed(0);
    keeper.moved({0, 0, 1280, 960});
    const std::optional<Placement> back = keeper.check({1, 20, 1, 5}, {152, 80, 1280, 960}, 10);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->geometry, moved);
    // Without a frame within the wait (no window manager), nothing is moved.
    keeper.shownWindowed(100);
    EXPECT_EQ(keeper.check({}, {5, 5, 1280, 960}, 500), std::nullopt);
    EXPECT_EQ(keeper.check({1, 20, 1, 5}, {5, 5, 1280, 960}, 100 + WindowKeeper::FrameWaitMs + 1),
              std::nullopt);
    EXPECT_FALSE(keeper.checking());
}

TEST(WindowOverlay, MessagesLastTwoSecondsAndWrapAtBlanks) {
    HostMessages messages;
    EXPECT_EQ(messages.current(0), std::nullopt);
    messages.show("Screenshot saved", 1000);
    EXPECT_EQ(messages.current(1000), "Screenshot saved");
    EXPECT_EQ(messages.current(2999), "Screenshot saved");
    EXPECT_EQ(messages.current(3000), std::nullopt);
    messages.show("Sound muted", 3500);
    EXPECT_EQ(messages.current(4000), "Sound muted");

    struct Case {
        std::string text;
        int columns;
        PictureSize size; // 8x14 characters and a margin of 4 around
    };
    const Case cases[] = {
        {"Sound on", 80, {8 * 8 + 8, 14 + 8}},
        {"fdm.par: cannot save: No space left on device", 24, {24 * 8 + 8, 2 * 14 + 8}},
        {"fdm.par: cannot save: No space left on device", 20, {19 * 8 + 8, 3 * 14 + 8}},
        {"/home/\xc3\xa9t\xc3\xa9/flipdom", 80, {17 * 8 + 8, 14 + 8}}, // UTF-8 taken
        {std::string(30, 'x'), 10, {10 * 8 + 8, 3 * 14 + 8}},          // no blank: cut
        {"\xff bad", 80, {5 * 8 + 8, 14 + 8}},                         // not UTF-8
    };
    for (const Case& c : cases) {
        const OverlayImage image = messageImage(c.text, c.columns);
        EXPECT_EQ((PictureSize{image.width, image.height}), c.size) << c.text;
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width * image.height));
    }
    EXPECT_EQ(overlayScale({640, 480}), 1);
    EXPECT_EQ(overlayScale({1920, 1080}), 2);
    EXPECT_EQ(overlayScale({3840, 2160}), 4);
    // "Screenshot saved" (136x22): in the border at the largest scale that fits there, else
    // over the picture's bottom right corner.
    struct Place {
        PictureSize output;
        ScreenRect picture;
        ScreenRect place;
    };
    const Place places[] = {
        {{1920, 1080}, {240, 0, 1440, 1080}, {4, 1054, 136, 22}},  // left border, 1x
        {{2560, 1080}, {560, 0, 1440, 1080}, {8, 1028, 272, 44}},  // left border, 2x
        {{1280, 960}, {173, 130, 933, 700}, {8, 908, 272, 44}},    // below, 2x
        {{1024, 768}, {45, 34, 933, 700}, {4, 742, 136, 22}},      // below, 1x
        {{960, 720}, {0, 0, 960, 720}, {820, 694, 136, 22}},       // no border: the corner
        {{3840, 2160}, {0, 0, 3840, 2160}, {3280, 2056, 544, 88}}, // the corner, 4x
    };
    for (const Place& p : places)
        EXPECT_EQ(messagePlace(p.output, p.picture, {136, 22}), p.place)
            << p.output.width << "x" << p.output.height;
}

TEST(WindowOverlay, ButtonsForTheAnswersTheScreenDoesNotShow) {
    const KeyChoice shown{
        "Y", {flipdom::test::keyOf("y")}, KeyChoice::Role::Yes, textCells(24, 13, 14, 14), true};
    const KeyChoice typed = typedChoice("N", "N", KeyChoice::Role::No, textCells(10, 62, 64, 8));
    const KeyChoice placeless{
        "Esc", {flipdom::test::keyOf("\x1b", true)}, KeyChoice::Role::Leave, {}, false};
    const std::vector<KeyChoice> buttons =
        drawnButtons({std::monostate{}, {shown, typed, placeless}});
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].label, "N");
    // Row 10, columns 62-64 of the 640x200 screen in a 1280x960 box at (0, 0), and in a box
    // with borders.
    EXPECT_EQ(outputRect(*typed.area, {640, 200}, {0, 0, 1280, 960}),
              (ScreenRect{976, 345, 48, 39}));
    EXPECT_EQ(outputRect(*typed.area, {640, 200}, {106, 80, 1067, 800}),
              (ScreenRect{919, 368, 40, 32}));
    const OverlayImage button = buttonImage("N", 48, 48);
    EXPECT_EQ(button.pixels.front(), 0xFFAAAAAAu) << "the edge";
    EXPECT_EQ(std::count(button.pixels.begin(), button.pixels.end(), 0xFFFFFFFFu) > 0, true)
        << "the label";
}

// The CGA depth question by gamepad: the d-pad walks the digits' buttons, A types the one
// highlighted; a new question starts again from none; where a cursor or yes and no are there,
// the buttons are padKeys'.
TEST(WindowOverlay, TheGamepadWalksTheButtonsOfAQuestion) {
    std::vector<KeyChoice> digits;
    for (int d = 2; d <= 4; ++d)
        digits.push_back(typedChoice(std::to_string(d), std::to_string(d), KeyChoice::Role::Other,
                                     textCells(17, 4 * d, 4 * d + 2, 8)));
    const ScreenAccepts depth{std::monostate{}, digits};
    PadFocus focus;
    EXPECT_EQ(focus.highlighted(depth), std::nullopt);
    EXPECT_EQ(joined(focus.press(depth, PadButton::A)), Enter) << "nothing highlighted yet";
    EXPECT_EQ(joined(focus.press(depth, PadButton::Right)), "");
    EXPECT_EQ(focus.highlighted(depth), 0u);
    focus.press(depth, PadButton::Right);
    focus.press(depth, PadButton::Down);
    focus.press(depth, PadButton::Right); // round to the first
    focus.press(depth, PadButton::Left);  // and back to the last
    EXPECT_EQ(focus.highlighted(depth), 2u);
    EXPECT_EQ(joined(focus.press(depth, PadButton::A)), joined(digits[2].keys));
    EXPECT_EQ(joined(focus.press(depth, PadButton::B)), "\x1b");

    const ScreenAccepts next{std::monostate{}, {digits[0]}};
    EXPECT_EQ(focus.highlighted(next), std::nullopt);
    focus.press(next, PadButton::Up);
    EXPECT_EQ(focus.highlighted(next), 0u);
    EXPECT_EQ(focus.highlighted(depth), std::nullopt);
    EXPECT_EQ(joined(focus.press(egaBoard(4, 4), PadButton::Up)), Up);
    EXPECT_EQ(focus.highlighted(egaBoard(4, 4)), std::nullopt);
}

TEST(Scaling, BoxesOfTheThreeModes) {
    struct Case {
        Scaling scaling;
        PictureSize output, picture;
        ScreenRect box;
    };
    const Case cases[] = {
        {Scaling::Sharp, {1280, 960}, {640, 350}, {0, 0, 1280, 960}},
        {Scaling::Nearest, {1920, 1080}, {640, 350}, {240, 0, 1440, 1080}},
        // Pixel: the rows a whole multiple, 4:3 kept.
        {Scaling::Pixel, {1280, 960}, {640, 350}, {173, 130, 933, 700}},
        {Scaling::Pixel, {1920, 1080}, {640, 350}, {260, 15, 1400, 1050}},
        {Scaling::Pixel, {1920, 1440}, {640, 350}, {26, 20, 1867, 1400}},
        {Scaling::Pixel, {3840, 2160}, {640, 350}, {520, 30, 2800, 2100}},
        {Scaling::Pixel, {1280, 960}, {640, 200}, {106, 80, 1067, 800}},
        {Scaling::Pixel, {1280, 700}, {640, 350}, {173, 0, 933, 700}}, // exactly two rows
        {Scaling::Pixel, {1280, 699}, {640, 350}, {174, 0, 932, 699}}, // less: the letterbox
        // One row each would make the picture narrower than its 640 columns.
        {Scaling::Pixel, {640, 480}, {640, 350}, {0, 0, 640, 480}},
        {Scaling::Pixel, {500, 400}, {640, 350}, {0, 12, 500, 375}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureBox(c.scaling, c.output, c.picture), c.box)
            << c.output.width << "x" << c.output.height;
    EXPECT_EQ(sharpPrescale({640, 350}, {1280, 960}), (PictureSize{1280, 700}));
    EXPECT_EQ(sharpPrescale({640, 350}, {1440, 1080}), (PictureSize{1280, 1050}));
    EXPECT_EQ(sharpPrescale({640, 200}, {400, 300}), (PictureSize{640, 200}));
}

// One white row on black, scaled: every row comes out the same height (its brightness summed
// down a column) to within a sixth of a pixel, where nearest-neighbour would make rows whole
// pixels high and so a quarter of a pixel or more off; and it stays sharp, with a pixel of
// full brightness in it.
TEST(Scaling, SharpScalingGivesEveryRowTheSameHeight) {
    for (const auto& [from, to] : {std::pair<int, int>{350, 960}, {200, 960}, {350, 1080}}) {
        const double height = 255.0 * to / from;
        for (int row = 1; row + 1 < from; ++row) {
            std::vector<uint32_t> picture(2 * static_cast<std::size_t>(from), 0);
            const auto left = 2 * static_cast<std::size_t>(row);
            picture[left] = picture[left + 1] = 0xFFFFFF;
            const std::vector<uint32_t> out = sharpScaled(picture, {2, from}, {4, to});
            int sum = 0, full = 0;
            for (int y = 0; y < to; ++y) {
                const int level = static_cast<int>(out[4 * static_cast<std::size_t>(y)] & 0xFF);
                sum += level;
                full += level == 255;
            }
            constexpr int Tolerance = 255 / 6; // a sixth of one row's light, in whole levels
            ASSERT_NEAR(sum, height, Tolerance) << from << " to " << to << ", row " << row;
            ASSERT_GE(full, 1) << from << " to " << to << ", row " << row;
        }
    }
    const std::vector<uint32_t> same{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(sharpScaled(same, {3, 2}, {3, 2}), same);
    EXPECT_EQ(sharpScaled(same, {3, 2}, {6, 4})[2], 2u) << "whole multiples only repeat";
}

TEST(WindowSettings, TextRoundTripAndWhatIsPassedOver) {
    WindowSettings settings;
    settings.geometry = ScreenRect{-20, 60, 1000, 750};
    settings.fullscreen = true;
    settings.scaling = Scaling::Nearest;
    settings.mute = true;
    EXPECT_EQ(parseWindowSettings(windowSettingsText(settings)).settings, settings);
    EXPECT_EQ(parseWindowSettings(windowSettingsText(WindowSettings{})).settings, WindowSettings{});
    const WindowSettingsRead read =
        parseWindowSettings("# mine\r\n\n  scaling = pixel \r\n\tmute=yes\n");
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.settings.scaling, Scaling::Pixel);
    EXPECT_TRUE(read.settings.mute);

    const std::pair<const char*, const char*> bad[] = {
        {"mute = no\ncolour = red\n", "line 2: unknown setting \"colour\""},
        {"fullscreen = maybe", "line 1: fullscreen is yes or no, not \"maybe\""},
        {"scaling = smooth", "line 1: scaling is sharp, pixel or nearest, not \"smooth\""},
        {"width = 0", "line 1: \"0\" is not a window size"},
        {"x = 12a", "line 1: \"12a\" is not a place on the desktop"},
        {"x = 10\ny = 10\n", "the place and size need all of x, y, width and height"},
        {"mute = yes\nmute = no", "line 2: \"mute\" is given twice"},
        {"[window]\nmute = no", "line 1: not a line \"key = value\""},
        {"\x89PNG\r\n\x1a\n", "line 1: not a line \"key = value\""},
        {"scaling = \x1b[31mred", "line 1: scaling is sharp, pixel or nearest, not \"?[31mred\""},
    };
    for (const auto& [text, problem] : bad) {
        const WindowSettingsRead r = parseWindowSettings(text);
        EXPECT_EQ(r.problem, problem) << text;
        EXPECT_EQ(r.settings, WindowSettings{}) << text;
    }
}

TEST(WindowSettings, FileIsWrittenWholeAndReadWithoutTrust) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "config" / "flipdom" / "flipdom.conf";
    EXPECT_EQ(readWindowSettings(file).problem, "") << "no file yet: the defaults, silently";
    WindowSettings settings;
    settings.geometry = ScreenRect{51, 60, 800, 600};
    settings.mute = true;
    ASSERT_EQ(writeWindowSettings(file, settings), "");
    // What a save killed before its rename leaves is swept by the next; another file stays.
    dir.write("config/flipdom/.flipdom.conf.0123abcd.tmp", "geometry 1 2");
    dir.write("config/flipdom/.flipdom.conf.notmine.tmp", "kept");
    ASSERT_EQ(writeWindowSettings(file, settings), "");
    EXPECT_EQ(dir.read("config/flipdom/.flipdom.conf.0123abcd.tmp"), "");
    EXPECT_EQ(dir.read("config/flipdom/.flipdom.conf.notmine.tmp"), "kept");
    std::filesystem::remove(file.parent_path() / ".flipdom.conf.notmine.tmp");
    EXPECT_EQ(readWindowSettings(file).settings, settings);
    for (const std::filesystem::path& made : {file.parent_path(), file.parent_path().parent_path()})
        EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all)
            << "the folders made are the user's own: " << made;
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(file.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left";

    // A link at the file's name is neither read nor written through: it is replaced.
    dir.write("elsewhere", "keep me");
    std::filesystem::remove(file);
    std::filesystem::create_symlink(dir.path() / "elsewhere", file);
    EXPECT_NE(readWindowSettings(file).problem.find("a symbolic link"), std::string::npos);
    ASSERT_EQ(writeWindowSettings(file, settings), "");
    EXPECT_EQ(dir.read("elsewhere"), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(file));

    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_NE(readWindowSettings(file).problem.find("not a regular file"), std::string::npos);
    std::filesystem::remove(file);
    std::ofstream(file) << "# " << std::string(100000, 'x') << "\n";
    EXPECT_NE(readWindowSettings(file).problem.find("too long"), std::string::npos);
    EXPECT_EQ(readWindowSettings(file).problem.rfind(file.string() + ": ", 0), 0u);
}

TEST(WindowSettings, FileLivesUnderXdgConfigHomeElseHomeConfig) {
    const char* savedHome = std::getenv("HOME");
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string home = savedHome ? savedHome : "", config = savedConfig ? savedConfig : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/tmp/conf", 1);
    EXPECT_EQ(windowSettingsFile(), "/tmp/conf/flipdom/flipdom.conf");
    setenv("XDG_CONFIG_HOME", "relative/conf", 1);
    EXPECT_EQ(windowSettingsFile(), "/home/player/.config/flipdom/flipdom.conf");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(windowSettingsFile(), "/home/player/.config/flipdom/flipdom.conf");
    setenv("HOME", "player", 1);
    EXPECT_EQ(windowSettingsFile(), "") << "a relative HOME names no folder of the player's";
    unsetenv("HOME");
    EXPECT_EQ(windowSettingsFile(), "");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
    savedConfig ? setenv("XDG_CONFIG_HOME", config.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

// Options override the remembered settings for their own run; what changed in the window
// during the run is remembered, what an option set is not.
TEST(WindowSettings, OptionsOverrideForTheirRunOnly) {
    WindowSettings remembered;
    remembered.geometry = ScreenRect{10, 20, 800, 600};
    remembered.fullscreen = true;
    remembered.scaling = Scaling::Pixel;

    Options options =
        parseCommandLine({"--scale", "1", "--windowed", "--scaling", "nearest", "--mute"});
    const WindowSettings start = startingSettings(remembered, options);
    EXPECT_EQ(start.geometry, std::nullopt);
    EXPECT_FALSE(start.fullscreen);
    EXPECT_EQ(start.scaling, Scaling::Nearest);
    EXPECT_TRUE(start.mute);
    EXPECT_EQ(startingSettings(remembered, parseCommandLine({})), remembered);

    WindowSettings placed = start;
    placed.geometry = ScreenRect{192, 144, 640, 480};
    EXPECT_EQ(settingsToRemember(remembered, placed, placed), remembered)
        << "nothing done in the window: the file keeps what it had";
    WindowSettings closed = placed;
    closed.geometry = ScreenRect{0, 0, 700, 525};
    closed.fullscreen = true;
    closed.mute = false;
    WindowSettings expected = remembered;
    expected.geometry = closed.geometry;
    EXPECT_EQ(settingsToRemember(remembered, placed, closed), expected);
}

TEST(ScreenshotKey, SavesBothPicturesUnderFreeNamesByDateAndTime) {
    TempDir dir;
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    video.box(0, 0, 639, 0, 15, true); // a white first row
    std::tm time{};
    time.tm_year = 2024 - 1900, time.tm_mon = 4, time.tm_mday = 31;
    time.tm_hour = 13, time.tm_min = 45, time.tm_sec = 2;
    const SavedScreenshots first = saveScreenshotPair(video, dir.path(), time);
    ASSERT_EQ(first.error, "");
    EXPECT_EQ(first.exact, dir.path() / "screenshots" / "flipdom-2024-05-31-134502.png");
    EXPECT_EQ(first.scaled, dir.path() / "screenshots" / "flipdom-2024-05-31-134502-1280x960.png");
    const flipdom::test::Picture exact = flipdom::test::readPng(first.exact);
    const flipdom::test::Picture scaled = flipdom::test::readPng(first.scaled);
    EXPECT_EQ(exact.width, 640);
    EXPECT_EQ(exact.height, 350);
    EXPECT_EQ(exact.at(5, 0), 0xFFFFFFu);
    EXPECT_EQ(scaled.width, 1280);
    EXPECT_EQ(scaled.height, 960);
    EXPECT_EQ(scaled.at(5, 0), 0xFFFFFFu);

    const SavedScreenshots second = saveScreenshotPair(video, dir.path(), time);
    EXPECT_EQ(second.exact.filename(), "flipdom-2024-05-31-134502-2.png");

    TempDir other;
    std::filesystem::create_symlink(dir.path(), other.path() / "screenshots");
    EXPECT_NE(saveScreenshotPair(video, other.path(), time).error.find("not a folder"),
              std::string::npos);
}

TEST(KeyScriptTokens, ClicksAndTheScreenshotKey) {
    const KeyScript steps("<click:12,345> <F12> <f12>", "/");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].kind, ScriptStep::Kind::Click);
    EXPECT_EQ(steps[0].x, 12);
    EXPECT_EQ(steps[0].y, 345);
    EXPECT_EQ(steps[1].kind, ScriptStep::Kind::ScreenshotKey);
    EXPECT_EQ(steps[2].kind, ScriptStep::Kind::ScreenshotKey);
    const std::pair<const char*, const char*> bad[] = {
        {"<click>", "needs an argument"},        {"<click:12>", "needs the pixel X,Y"},
        {"<click:a,b>", "needs the pixel X,Y"},  {"<click:12345,1>", "needs the pixel X,Y"},
        {"<click:-1,5>", "needs the pixel X,Y"}, {"<F12:x>", "takes no argument"}};
    for (const auto& [script, reason] : bad) {
        try {
            [[maybe_unused]] const KeyScript parsed(script, "/");
            ADD_FAILURE() << "accepted " << script;
        } catch (const KeyScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

} // namespace
