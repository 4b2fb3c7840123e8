// The square looks, taken from a board screen of the soak's own, and the reading of the game's.

#include "board_view.h"

#include <string>

#include "display/board_drawer.h"
#include "platform/headless/headless.h"
#include "platform/text.h"
#include "soak_machine.h"

namespace soak {

using flipdom::Disc;

// Builds the board screen on a PC of the soak's own and takes every look from it.
SquareLooks::SquareLooks(const std::filesystem::path& gameDirectory,
                         flipdom::DisplayPath displayMode) {
    platform::HeadlessMachine pc(platform::KeyScript{}, gameDirectory);
    const flipdom::BuiltInTables tables = flipdom::loadBuiltInTables();
    flipdom::BoardScreen screen;
    flipdom::buildGameScreen(pc.machine(), displayMode, tables, screen);
    const platform::Video& video = pc.machine().video;
    geometry_ = screen.geometry;
    width_ = screen.emptySquare.width();
    height_ = screen.emptySquare.height();
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col)
            started_[(row - 1) * 8 + col - 1] = {tables.initialPosition.at(row, col),
                                                 grab(video, row, col)};
    // After a value of four or five digits the thoughts box prints blanks up to text column 16
    // of row 13, as the game's display has it; that cell covers the two leftmost pixel columns
    // of the board there, which a printed blank paints in attribute 0.
    const int cellHeight = video.height() / platform::Text::Rows;
    const int cellLeft = 15 * 8, cellTop = 12 * cellHeight;
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const flipdom::Pixel corner = flipdom::squareCorner(geometry_, row, col);
            std::vector<bool>& blankable = blankable_[(row - 1) * 8 + col - 1];
            blankable.assign(static_cast<std::size_t>(width_) * height_, false);
            for (int y = 0; y < height_; ++y) {
                for (int x = 0; x < width_; ++x) {
                    const int cx = corner.x + x - cellLeft, cy = corner.y + y - cellTop;
                    blankable[y * width_ + x] = cx >= 0 && cx < 8 && cy >= 0 && cy < cellHeight;
                }
            }
        }
    }
    // The drawer's squares, drawn on the top-left square of the soak's own screen.
    flipdom::BoardDrawer drawer(pc.machine().video, screen);
    const std::array<Disc, 3> values{Disc::Empty, Disc::White, Disc::Black};
    for (std::size_t i = 0; i < values.size(); ++i) {
        drawer.drawSquare(1, 1, values[i]);
        drawn_[i] = {values[i], grab(video, 1, 1)};
    }
    // The square now holds a Black disc; the cursor over it shows which pixels the cursor flips.
    drawer.toggleCursor(1, 1);
    cursor_ = grab(video, 1, 1);
    for (std::size_t i = 0; i < cursor_.size(); ++i) cursor_[i] ^= drawn_[2].pixels[i];
}

// The attributes of one square's pixels, row by row.
SquareLooks::Pixels SquareLooks::grab(const platform::Video& video, int row, int col) const {
    const flipdom::Pixel corner = flipdom::squareCorner(geometry_, row, col);
    Pixels pixels;
    pixels.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            pixels.push_back(static_cast<uint8_t>(video.pixel(corner.x + x, corner.y + y)));
    return pixels;
}

// A square looks like `look` where every pixel matches, a blank cell's pixels allowed.
bool SquareLooks::same(const Pixels& seen, const Pixels& look, int row, int col) const {
    const std::vector<bool>& blankable = blankable_[(row - 1) * 8 + col - 1];
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (seen[i] != look[i] && !(blankable[i] && seen[i] == 0)) return false;
    return true;
}

// The colour whose look the square shows: a drawn one, or its own look from the start.
std::optional<Disc> SquareLooks::match(const Pixels& seen, int row, int col) const {
    for (const Look& look : drawn_)
        if (same(seen, look.pixels, row, col)) return look.value;
    const Look& started = started_[(row - 1) * 8 + col - 1];
    if (same(seen, started.pixels, row, col)) return started.value;
    return std::nullopt;
}

// For the message of a square that matches no look: the closest look and where it differs.
std::string SquareLooks::nearest(const Pixels& seen, int row, int col) const {
    std::vector<const Look*> looks{&drawn_[0], &drawn_[1], &drawn_[2],
                                   &started_[(row - 1) * 8 + col - 1]};
    std::size_t fewest = seen.size() + 1, first = 0;
    const Look* closest = looks[0];
    for (const Look* look : looks) {
        std::size_t differ = 0, at = 0;
        for (std::size_t i = seen.size(); i-- > 0;)
            if (seen[i] != look->pixels[i]) ++differ, at = i;
        if (differ < fewest) fewest = differ, first = at, closest = look;
    }
    return "closest is the look of " + std::to_string(flipdom::signOf(closest->value)) + " with " +
           std::to_string(fewest) + " pixels different, the first at (" +
           std::to_string(first % width_) + "," + std::to_string(first / width_) + ")";
}

// Every square matched directly or, for the one under the cursor, after taking the
// cursor away.
BoardView SquareLooks::read(const platform::Video& video) const {
    BoardView view;
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            Pixels seen = grab(video, row, col);
            std::optional<Disc> value = match(seen, row, col);
            if (!value) {
                for (std::size_t i = 0; i < seen.size(); ++i) seen[i] ^= cursor_[i];
                value = match(seen, row, col);
                const std::string square =
                    "square (" + std::to_string(row) + "," + std::to_string(col) + ")";
                if (!value)
                    throw SoakFailure(square + " shows neither an empty square nor a disc; " +
                                      nearest(grab(video, row, col), row, col));
                if (view.cursor) throw SoakFailure(square + " shows a second cursor");
                view.cursor = flipdom::Square{static_cast<int16_t>(row), static_cast<int16_t>(col)};
            }
            view.board.at(row, col) = *value;
        }
    }
    return view;
}

} // namespace soak
