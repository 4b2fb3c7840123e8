#pragma once
// What the screen in front of the player accepts at this moment, as the program tells the PC:
// a cursor on a board of squares, a menu with a highlight bar, a wait for Enter or for any key,
// or nothing. The program describes its own moment in its own terms and never hears of a
// pointing device; a backend that has one turns a click into the keys a keyboard user would
// press at that moment to the same end (clickKeys), so the program sees only those keys.

#include <array>
#include <variant>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

// A board of 8x8 squares with a cursor moved by the arrow keys, which wrap round the edges.
// Square (row, col), both 1..8, has its top-left pixel at (originX + stepX * col,
// originY + stepY * row) and is stepX x stepY pixels.
struct BoardCursor {
    // ChooseSquare: Enter takes the square under the cursor (a click moves there and takes it).
    // MoveOnly: Enter means something else (a click only moves the cursor there).
    enum class Use { ChooseSquare, MoveOnly };

    int originX = 0, stepX = 0, originY = 0, stepY = 0;
    int row = 1, col = 1;
    Use use = Use::ChooseSquare;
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

using ScreenAccepts = std::variant<std::monostate, BoardCursor, MenuBar, KeyWait>;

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
    ~Accepting() { input_.accept(std::monostate{}); }
    Accepting(const Accepting&) = delete;
    Accepting& operator=(const Accepting&) = delete;

    void update(ScreenAccepts what) { input_.accept(std::move(what)); }

  private:
    ScreenInput& input_;
};

// The keys that a click at pixel (x, y) of the emulated screen stands for: on a board, the
// arrows that bring the cursor to the square by the shortest way (and Enter when Enter chooses);
// on a menu, the arrows that bring the bar to the item along the bar's own moves, then Enter
// (nothing when the arrows cannot reach it); at a prompt, Enter. Nothing where the click hits
// nothing that the screen accepts.
std::vector<Key> clickKeys(const ScreenAccepts& accepts, int x, int y);

} // namespace platform
