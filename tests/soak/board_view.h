#pragma once
// Reading the board from the game's screen: every square must look exactly like an empty
// square, a White disc or a Black disc as the game draws them, or like the square the board
// screen started with; the cursor may lie over one of them.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "display/board_screen.h"
#include "platform/video.h"

namespace soak {

struct BoardView {
    flipdom::Board board;
    std::optional<flipdom::Square> cursor;
};

// The looks of the squares on one display path, from a board screen built as the game builds
// it, with the pictures of the same game directory.
class SquareLooks {
  public:
    SquareLooks(const std::filesystem::path& gameDirectory, flipdom::DisplayPath displayMode);

    // The board the screen shows; a SoakFailure names a square that shows anything else, or a
    // second cursor.
    BoardView read(const platform::Video& video) const;

  private:
    using Pixels = std::vector<uint8_t>;
    struct Look {
        flipdom::Disc value;
        Pixels pixels;
    };

    Pixels grab(const platform::Video& video, int row, int col) const;
    bool same(const Pixels& seen, const Pixels& look, int row, int col) const;
    std::optional<flipdom::Disc> match(const Pixels& seen, int row, int col) const;
    std::string nearest(const Pixels& seen, int row, int col) const;

    flipdom::GeometryRow geometry_;
    int width_ = 0;
    int height_ = 0;
    std::array<Look, 3> drawn_; // empty, White, Black as the drawer draws them
    // Pixels of each square that a printed blank of the thoughts box may clear (see the .cpp).
    std::array<std::vector<bool>, 64> blankable_;
    std::array<Look, 64> started_; // each square as the board screen left it
    Pixels cursor_;                // what drawing the cursor flips
};

} // namespace soak
