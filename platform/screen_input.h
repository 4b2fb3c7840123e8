#pragma once
// What the screen in front of the player accepts at this moment, as the program tells the PC:
// a cursor on a board of squares, a menu with a highlight bar, a wait for Enter or for any key,
// or nothing; and beside that the keys that answer it (Y and N, the digits of a typed answer,
// Escape to leave), each with a label and, where the screen shows it, the place a click means
// it. The program describes its own moment in its own terms and never hears of a pointing
// device; a backend that has one turns a click or a gamepad button into the keys a keyboard
// user would press at that moment to the same end, so the program sees only those keys.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

// A rectangle of the emulated screen's pixels, both corners included.
struct PixelRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    bool operator==(const PixelRect&) const = default;
};

// The cells firstCol..lastCol of text row `row` (both 1-based) on a grid of 8-pixel-wide cells
// `cellHeight` pixels high.
PixelRect textCells(int row, int firstCol, int lastCol, int cellHeight);

// A board of 8x8 squares with a cursor moved by the arrow keys, which wrap round the edges.
// Square (row, col), both 1..8, has its top-left pixel at (originX + stepX * col,
// originY + stepY * row) and is stepX x stepY pixels.
struct BoardCursor {
    // ChooseSquare: Enter takes the square under the cursor (a click moves there and takes it).
    // MoveOnly: Enter means something else (a click only moves the cursor there).
    // SetUp: a click moves there and then types the square's key of `nextContent`, which
    // changes its content to the next one of a cycle.
    enum class Use { ChooseSquare, MoveOnly, SetUp };

    int originX = 0, stepX = 0, originY = 0, stepY = 0;
    int row = 1, col = 1;
    Use use = Use::ChooseSquare;
    // For SetUp: by (row - 1) * 8 + col - 1, the key that puts the next content on the square.
    std::array<char, 64> nextContent{};
};

// A menu whose highlight bar the arrow keys move and whose Enter chooses the item under it.
struct MenuBar {
    enum Arrow { Up, Down, Left, Right };
    struct Item {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // the item's rectangle, both corners included
        std::array<int, 4> next{};          // by Arrow: the item the bar goes to, 0: it stays
    };

    std::vector<Item> items; // item k is items[k - 1]
    int current = 1;         // the item under the bar
};

// A prompt that one key answers: Enter, or any key at all.
enum class KeyWait { Enter, AnyKey };

using ScreenShape = std::variant<std::monostate, BoardCursor, MenuBar, KeyWait>;

// One answer the screen takes besides its shape's own keys.
struct KeyChoice {
    // What a gamepad button or a key bar may stand for: the prompt's yes and no, leaving, and
    // finishing a screen (set-up's done line); Other for the rest (digits, set-up's contents).
    enum class Role { Yes, No, Leave, Done, Other };

    std::string label;     // short, for a button: "Y", "N", "Esc", "Enter", "5"
    std::vector<Key> keys; // what pressing it types
    Role role = Role::Other;
    // Where on the emulated screen a click means this answer; nothing when it has no place.
    std::optional<PixelRect> area;
    // true when the screen itself shows the label in `area` (the letters of "(Y/N)"); false
    // when a host that wants the answer clickable there draws a button of its own over it.
    bool shownByScreen = false;

    bool operator==(const KeyChoice&) const = default;
};

// How many characters a typed answer's Backspaces clear first.
inline constexpr int ClearedCharacters = 8;

// The answer to a typed question: Backspaces that clear what was typed so far (at most
// ClearedCharacters; on an empty line they do nothing), the characters, Enter. Together at
// most 15 keys, what the keyboard's buffer holds.
KeyChoice typedChoice(std::string label, const std::string& typed, KeyChoice::Role role,
                      std::optional<PixelRect> area);

// The screen's shape and the answers it takes besides; a shape alone converts to it.
struct ScreenAccepts {
    ScreenAccepts() = default;
    ScreenAccepts(std::monostate) {}
    ScreenAccepts(BoardCursor board) : shape(board) {}
    ScreenAccepts(MenuBar menu) : shape(std::move(menu)) {}
    ScreenAccepts(KeyWait wait) : shape(wait) {}
    ScreenAccepts(ScreenShape s, std::vector<KeyChoice> c)
        : shape(std::move(s)), choices(std::move(c)) {}

    bool acceptsNothing() const {
        return std::holds_alternative<std::monostate>(shape) && choices.empty();
    }

    ScreenShape shape;
    std::vector<KeyChoice> choices;
};

// Told by the program, read by the backend when a click comes.
class ScreenInput {
  public:
    void accept(ScreenAccepts what) { accepts_ = std::move(what); }
    const ScreenAccepts& accepts() const { return accepts_; }

  private:
    ScreenAccepts accepts_;
};

// The screen accepts `what` while this lives (update() as it changes), and nothing once it is
// gone, also when an exception leaves the loop that made it.
class Accepting {
  public:
    explicit Accepting(ScreenInput& input, ScreenAccepts what = {}) : input_(input) {
        input_.accept(std::move(what));
    }
    ~Accepting() { input_.accept({}); }
    Accepting(const Accepting&) = delete;
    Accepting& operator=(const Accepting&) = delete;

    void update(ScreenAccepts what) { input_.accept(std::move(what)); }

  private:
    ScreenInput& input_;
};

// The keys that a click at pixel (x, y) of the emulated screen stands for: a choice whose area
// holds the point first; on a board, the arrows that bring the cursor to the square by the
// shortest way (and Enter when Enter chooses, or the square's next content in set-up); on a
// menu, the arrows that bring the bar to the item along the bar's own moves, then Enter
// (nothing when the arrows cannot reach it); at a prompt, Enter. Nothing where the click hits
// nothing that the screen accepts.
std::vector<Key> clickKeys(const ScreenAccepts& accepts, int x, int y);

// Every key the screen takes now, labelled, for a key bar or a gamepad: the shape's own (the
// arrows and Enter of a board or a menu, Enter at a prompt) and then the choices.
std::vector<KeyChoice> acceptedKeys(const ScreenAccepts& accepts);

// The buttons of a gamepad, as the game reads them.
enum class PadButton { Up, Down, Left, Right, A, B, X, Y };

// The keys a gamepad button stands for now: the d-pad the arrows, A Enter, B Escape, X and Y
// the screen's yes and no (nothing when it asks no such question); in set-up X puts the next
// content on the square under the cursor.
std::vector<Key> padKeys(const ScreenAccepts& accepts, PadButton button);

} // namespace platform
