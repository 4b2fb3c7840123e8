// "open.pos" as a player may leave it: empty, missing, cut short, with a count over 200 or
// below 0, full of garbage, with replies that are no moves. The game reads what the file holds
// and plays on; only a book it cannot read at all ends the program, with one line saying why.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "outcomes.h"
#include "tests/support/png_reader.h"

namespace {

using flipdom::test::GameRun;
using flipdom::test::GameRunResult;

using flipdom::test::Failure;
using flipdom::test::ScriptRanOut;

// Master at depth 2 with the thoughts shown, a new game, the human White: the computer opens,
// from the book if an entry fits, else by a search that shows its thoughts box.
const std::string MasterAsWhite = " 0  0  1  0  1  0  1  0  1  0  0  0  0  1  0 \r\n";

// A signed 16-bit number as the book stores it, little-endian.
std::string int16(int value) {
    const auto raw = static_cast<uint16_t>(value);
    return {static_cast<char>(raw & 0xFF), static_cast<char>(raw >> 8)};
}

// A book record: the starting position with Black to move, and the reply.
std::string startEntry(int moveCode) {
    std::string record;
    for (int packed : {3280, 3280, 3280, 3334, 3226, 3280, 3280, 3280}) record += int16(packed);
    return record + int16(moveCode);
}

const std::string ZeroEntry(18, '\0');
const int ReplyD3 = -34; // Black to move: d3, row 3, column 4

// A square of the board, row and column 1..8.
struct Square {
    int row, col;
};

constexpr Square D3{3, 4};
// The shipped book's first entry is the starting position, with Black to move: its reply is f5
// (the move every opening of the catalogue it is made from begins with).
constexpr Square F5{5, 6};

// Record 1: the count; then the entries, the one at `matchAt` (1-based) the starting position's.
std::string book(int count, int entries, int matchAt, int moveCode = ReplyD3) {
    std::string file = int16(count) + std::string(16, '\0');
    for (int i = 1; i <= entries; ++i) file += i == matchAt ? startEntry(moveCode) : ZeroEntry;
    return file;
}

// Bytes of no meaning, the same on every run.
std::string garbage(std::size_t size) {
    std::string bytes;
    uint32_t state = 12345;
    for (std::size_t i = 0; i < size; ++i) {
        state = state * 1103515245 + 12345;
        bytes += static_cast<char>(state >> 16);
    }
    return bytes;
}

// How the computer opens: with the book's reply (no thoughts box) or by a search (its thoughts
// box shown), also when the book's reply is no legal move. Garbage finds no entry that fits:
// eight packed rows matching by chance are out of the question.
enum class Opening { Book, Search };

struct BookCase {
    const char* name;
    std::string bytes; // "missing": no file
    Opening opening;
    Square reply = D3; // the book's reply, for Opening::Book
};

void PrintTo(const BookCase& c, std::ostream* os) {
    *os << c.name;
}

class BookFileTest : public testing::TestWithParam<BookCase> {};

// The search shows its thoughts box; a book move shows nothing.
bool thoughtsBoxShown(const GameRunResult& r) {
    return r.rows.size() > 11 && r.rows[11].find("Value") != std::string::npos;
}

// The centre of the square on the EGA board is black when the computer opened there.
bool blackDiscOn(const GameRunResult& r, Square s) {
    const flipdom::test::Picture shot = flipdom::test::readPng(r.screenshot.string());
    return shot.width == 640 && shot.at(80 + 46 * s.col + 22, -15 + 35 * s.row + 17) == 0x000000;
}

} // namespace

TEST_P(BookFileTest, TheComputerOpensAndTheGameGoesOn) {
    const BookCase& c = GetParam();
    GameRun game;
    game.write("fdm.par", MasterAsWhite);
    if (c.bytes == "missing")
        std::filesystem::remove(game.gameDir() / "open.pos");
    else
        game.write("open.pos", c.bytes);
    const GameRunResult r = game.run("<Enter>");
    ASSERT_EQ(r.status, ScriptRanOut) << testing::PrintToString(r.messages);
    ASSERT_GT(r.rows.size(), 23u);
    EXPECT_EQ(r.rows[22], "     Your move, White");
    // The opening move flips one disc, a legal one: the human's White 1, the computer's Black 4.
    EXPECT_NE(r.rows[3].find("White: 1"), std::string::npos) << r.rows[3];
    EXPECT_NE(r.rows[6].find("Black: 4"), std::string::npos) << r.rows[6];
    EXPECT_EQ(thoughtsBoxShown(r), c.opening == Opening::Search);
    if (c.opening == Opening::Book) {
        EXPECT_TRUE(blackDiscOn(r, c.reply));
    }
    const std::string after = c.bytes == "missing" ? "" : c.bytes;
    EXPECT_EQ(game.read("open.pos"), after) << "the book file is only read (or created empty)";
}

INSTANTIATE_TEST_SUITE_P(
    Books, BookFileTest,
    testing::Values(BookCase{"Shipped", flipdom::test::shippedFile("open.pos"), Opening::Book, F5},
                    BookCase{"ExampleEntry", book(1, 1, 1), Opening::Book},
                    BookCase{"Empty", "", Opening::Search},
                    BookCase{"Missing", "missing", Opening::Search},
                    BookCase{"CountOnly", int16(5), Opening::Search},
                    BookCase{"ShorterThanItsCount", book(3, 2, 1) + ZeroEntry.substr(0, 7),
                             Opening::Book},
                    BookCase{"CountOver200MatchingAt200", book(300, 300, 200), Opening::Book},
                    BookCase{"CountOver200MatchingAt201", book(300, 300, 201), Opening::Search},
                    BookCase{"NegativeCount", book(-1, 1, 1), Opening::Search},
                    BookCase{"LowestCount", book(-32768, 1, 1), Opening::Search},
                    BookCase{"Garbage", garbage(4000), Opening::Search},
                    BookCase{"GarbageAfterTheCount", int16(200) + garbage(3700), Opening::Search},
                    BookCase{"ReplyOffTheBoard", book(1, 1, 1, -99), Opening::Search},
                    BookCase{"ReplyOnAnOccupiedSquare", book(1, 1, 1, -44), Opening::Search},
                    BookCase{"ReplyThatFlipsNothing", book(1, 1, 1, -11), Opening::Search}));

// A book that can be neither opened nor read (here a directory of that name) is a failure the
// failure trap meets; on the CGA path it meets it again and the program ends with one line.
TEST(BookFileTest, UnreadableBookEndsTheProgramWithOneLine) {
    GameRun game;
    std::filesystem::remove(game.gameDir() / "open.pos");
    std::filesystem::create_directory(game.gameDir() / "open.pos");
    const GameRunResult r = game.run("<Enter>");
    EXPECT_EQ(r.status, Failure);
    ASSERT_EQ(r.messages.size(), 1u) << testing::PrintToString(r.messages);
    EXPECT_NE(r.messages[0].find("open.pos"), std::string::npos) << r.messages[0];
}
