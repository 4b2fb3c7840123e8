// A whole game in the real window, played with a gamepad (SDL's virtual joystick, seen through
// the game controller API as a plugged-in pad would be): from the settings screen to the game's
// end, "Play again?" answered by the pad, and out through the closing pages. The same player
// then plays by the keyboard, the pad still plugged in. Each run must give the game exactly the
// keys its player meant, and keep the game in games.ggf.
//
// The player is a test double at the screen: called from the pad's own update, inside each pump
// of the window's events, it looks at what the screen accepts and at the shown picture, and
// presses one button (or key) at a time, once the game has taken the last one.

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/legal.h"
#include "game/run_game.h"
#include "platform/left_game.h"
#include "platform/run_program.h"
#include "platform/window/sdl_backend.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_events.h"

namespace {

using namespace platform;
using flipdom::test::TempDir;
using flipdom::test::WindowTest;

// What the player means by a press, and how each hand gives it.
enum class Intent { Up, Down, Left, Right, Enter, Escape, Yes };

struct Press {
    SDL_GameControllerButton button;
    SDL_Keycode key;
    const char* text; // what the key types, as SDL reports it after the key
    Key typed;        // what the game reads
};

Press pressFor(Intent intent) {
    switch (intent) {
    case Intent::Up:
        return {SDL_CONTROLLER_BUTTON_DPAD_UP, SDLK_UP, nullptr, Key::ofScan(ScanCode::Up)};
    case Intent::Down:
        return {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDLK_DOWN, nullptr, Key::ofScan(ScanCode::Down)};
    case Intent::Left:
        return {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDLK_LEFT, nullptr, Key::ofScan(ScanCode::Left)};
    case Intent::Right:
        return {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDLK_RIGHT, nullptr,
                Key::ofScan(ScanCode::Right)};
    case Intent::Enter:
        return {SDL_CONTROLLER_BUTTON_A, SDLK_RETURN, nullptr, Key::ofCharacter('\r')};
    case Intent::Escape: return {SDL_CONTROLLER_BUTTON_B, SDLK_ESCAPE, nullptr, Key::escapeKey()};
    case Intent::Yes: return {SDL_CONTROLLER_BUTTON_X, SDLK_y, "y", Key::ofCharacter('y')};
    }
    return {};
}

// The board as the shown EGA picture has it: the player's (Black) discs black in the middle of
// their square, the computer's white. The cursor, drawn over its square by exclusive or, turns
// Black's middle white and White's black there.
flipdom::Board boardOnScreen(const Video& video, const BoardCursor& cursor) {
    using flipdom::Disc;
    const std::vector<uint32_t> picture = video.shownPicture();
    const auto width = static_cast<std::size_t>(video.width());
    flipdom::Board board;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            const int x = cursor.originX + cursor.stepX * col + cursor.stepX / 2;
            const int y = cursor.originY + cursor.stepY * row + cursor.stepY / 2;
            const uint32_t rgb =
                picture.at(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x));
            const bool flipped = row == cursor.row && col == cursor.col;
            const uint32_t black = flipped ? 0xFFFFFF : 0x000000,
                           white = flipped ? 0x000000 : 0xFFFFFF;
            board.at(row, col) = rgb == black   ? Disc::Black
                                 : rgb == white ? Disc::White
                                                : Disc::Empty;
        }
    return board;
}

class ScreenPlayer {
  public:
    ScreenPlayer(Machine& machine, bool byPad) : m_(machine), byPad_(byPad) {}

    // One step, from the pad's update: the held button let go, or the next press once the game
    // has taken the last one and waits at a screen.
    void update(SDL_Joystick* pad) {
        if (held_) {
            SDL_JoystickSetVirtualButton(pad, *held_, 0);
            held_.reset();
            return;
        }
        if (m_.keyboard.keyWaiting() || gaveUp_) return;
        const std::optional<Intent> intent = next();
        if (!intent) return;
        const Press press = pressFor(*intent);
        typed_.push_back(press.typed);
        if (typed_.size() > 5000) giveUp("the game never ended");
        if (byPad_) {
            SDL_JoystickSetVirtualButton(pad, press.button, 1);
            held_ = press.button;
        } else {
            flipdom::test::pushKey(press.key);
            if (press.text) flipdom::test::pushText(press.text);
        }
    }

    const std::vector<Key>& typed() const { return typed_; }
    const std::vector<std::string>& moves() const { return moves_; }
    const std::string& gaveUp() const { return why_; }

  private:
    // What a player does at the screen of the moment: starts the game, plays the first legal
    // square, passes when told to, plays again once, then leaves through the closing pages.
    std::optional<Intent> next() {
        const ScreenAccepts& accepts = m_.screenInput.accepts();
        for (const KeyChoice& choice : accepts.choices)
            if (choice.role == KeyChoice::Role::Yes) {
                playedAgain_ = true;
                return Intent::Yes;
            }
        if (std::holds_alternative<KeyWait>(accepts.shape)) return Intent::Enter;
        if (std::holds_alternative<MenuBar>(accepts.shape))
            return playedAgain_ ? Intent::Escape : Intent::Enter;
        if (const auto* cursor = std::get_if<BoardCursor>(&accepts.shape))
            if (cursor->use == BoardCursor::Use::ChooseSquare) return toward(*cursor);
        return std::nullopt;
    }

    // The d-pad's way to the first legal square, then Enter on it.
    std::optional<Intent> toward(const BoardCursor& cursor) {
        const flipdom::Board board = boardOnScreen(m_.video, cursor);
        for (int row = 1; row <= 8; ++row)
            for (int col = 1; col <= 8; ++col) {
                if (!flipdom::isLegalMove(board, row, col, flipdom::Side::Black)) continue;
                if (row < cursor.row) return Intent::Up;
                if (row > cursor.row) return Intent::Down;
                if (col < cursor.col) return Intent::Left;
                if (col > cursor.col) return Intent::Right;
                moves_.push_back(std::string(1, static_cast<char>('a' + col - 1)) +
                                 std::to_string(row));
                return Intent::Enter;
            }
        giveUp("no legal square on the board the screen shows");
        return std::nullopt;
    }

    void giveUp(const std::string& why) {
        why_ = why;
        gaveUp_ = true;
        flipdom::test::pushQuit();
    }

    Machine& m_;
    bool byPad_;
    std::optional<SDL_GameControllerButton> held_;
    bool playedAgain_ = false;
    bool gaveUp_ = false;
    std::string why_;
    std::vector<Key> typed_;
    std::vector<std::string> moves_;
};

// A virtual gamepad of the standard layout whose update calls the player.
class VirtualPad {
  public:
    explicit VirtualPad(ScreenPlayer*& player) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 6;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        desc.userdata = this;
        desc.Update = [](void* self) {
            auto* pad = static_cast<VirtualPad*>(self);
            if (*pad->player_ && pad->stick_) (*pad->player_)->update(pad->stick_);
        };
        player_ = &player;
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        if (device_ >= 0) stick_ = SDL_JoystickOpen(device_);
    }
    ~VirtualPad() {
        if (stick_) SDL_JoystickClose(stick_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return stick_ != nullptr; }

  private:
    ScreenPlayer** player_ = nullptr;
    int device_ = -1;
    SDL_Joystick* stick_ = nullptr;
};

TEST_F(WindowTest, AWholeGameByGamepadAndTheSameByKeyboard) {
    for (const bool byPad : {true, false}) {
        SCOPED_TRACE(byPad ? "by the pad" : "by the keyboard");
        TempDir dir;
        dir.copyShippedData();
        Options options;
        options.directory = dir.path();
        options.scale = 1;
        SdlMachine pc(options);
        Machine& m = pc.machine();
        startJournal(m, options, true);
        ScreenPlayer* playing = nullptr;
        const VirtualPad pad(playing);
        ASSERT_TRUE(pad.plugged()) << SDL_GetError();
        ScreenPlayer player(m, byPad);
        playing = &player;
        const RunEnd end = runProgram(m, [](Machine& machine) { flipdom::runGame(machine); });
        playing = nullptr;
        ASSERT_EQ(player.gaveUp(), "");
        EXPECT_EQ(end.status, 0) << end.message;

        // The game read the keys the player meant, no more and no fewer.
        std::vector<Key> read;
        for (const Journal::Press& press : m.journal.journal().presses) read.push_back(press.key);
        EXPECT_EQ(read, player.typed());

        // The game played to its end is kept, with the player's moves in their order.
        const std::vector<std::string> records = flipdom::test::textLines(dir.read("games.ggf"));
        ASSERT_EQ(records.size(), 1u);
        const std::string& record = records[0];
        EXPECT_NE(record.find("PB[Human]"), std::string::npos) << record;
        EXPECT_EQ(record.find("RE[?]"), std::string::npos) << record;
        EXPECT_FALSE(player.moves().empty()) << record;
        std::size_t from = 0;
        for (const std::string& move : player.moves()) {
            from = record.find("B[" + move + "/", from);
            ASSERT_NE(from, std::string::npos) << move << " in " << record;
        }
    }
}

} // namespace
