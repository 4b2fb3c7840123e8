// The shipped book data/open.pos against its source data/openings.txt: the program rebuilds it
// byte for byte, every entry is a legal reply, and the computer finds its move in the book at
// every position of every line, as either colour and from each of the four first moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "board/legal.h"
#include "board/notation.h"
#include "support.h"
#include "tests/support/files.h"
#include "tests/support/positions.h"
#include "tests/support/program_runs.h"
#include "tests/support/temp_dir.h"
#include "tools/book/replay.h"
#include "tools/book/symmetry.h"

namespace flipdom::book {
namespace {

using namespace flipdom::test;

const std::filesystem::path Source = shippedDataDir() / "openings.txt";
const std::filesystem::path ShippedBook = shippedDataDir() / "open.pos";

std::vector<OpeningLine> sourceLines() {
    std::ifstream in(Source);
    return readOpeningLines(in);
}

// Runs of flipdom-book in a scratch folder of their own, removed afterwards.
class BookProgram : public ::testing::Test {
  protected:
    // Runs flipdom-book on the source into open.pos of the folder; the status, with stdout and
    // stderr left in out.txt and errors.txt there.
    int run(const std::string& source) const {
        const std::string command = shellWord(BOOK_PROGRAM) + " " + shellWord(source) + " " +
                                    shellWord((dir_.path() / "open.pos").string());
        return runShell(command, dir_.path()).status;
    }
    std::string text(const std::string& name) const { return dir_.read(name); }

    const TempDir dir_;
};

TEST_F(BookProgram, RebuildsTheShippedBookByteForByte) {
    ASSERT_EQ(run(Source.string()), 0) << text("errors.txt");
    const std::vector<uint8_t> shipped = fileBytes(ShippedBook);
    ASSERT_GE(shipped.size(), 2u);
    EXPECT_EQ(fileBytes(dir_.path() / "open.pos"), shipped);
    const int count = shipped[0] | shipped[1] << 8;
    EXPECT_NE(text("out.txt").find("wrote " + std::to_string(count) + " entries"),
              std::string::npos)
        << text("out.txt");
}

TEST_F(BookProgram, RefusesABadSourceAndWritesNothing) {
    const std::string source = (dir_.path() / "bad.txt").string();
    std::ofstream(source) << "# two lines\nf5d6 Perpendicular\nf5d6c3e6 Wrong\n";
    EXPECT_EQ(run(source), 1);
    EXPECT_NE(text("errors.txt").find("line 3 \"f5d6c3e6 Wrong\": move 4 e6 is not a legal move"),
              std::string::npos)
        << text("errors.txt");
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "open.pos"));
}

TEST_F(BookProgram, HelpIsAnAnswerNotAnError) {
    const flipdom::test::ProgramRun r = runShell(shellWord(BOOK_PROGRAM) + " --help", dir_.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("usage: flipdom-book SOURCE OUTPUT\n", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(ShippedBook, EveryEntryIsALegalReplyInAPositionOfItsOwn) {
    const OpeningBook book = loadedBook(fileBytes(ShippedBook));
    ASSERT_GT(book.bookCount, 0);
    for (int e = 0; e < book.bookCount; ++e) {
        const BookRecord& entry = book.entries[e];
        const Board board = entryBoard(entry);
        const Side side = entry.moveCode < 0 ? Side::Black : Side::White;
        const int reply = std::abs(entry.moveCode);
        EXPECT_GE(std::count(board.cells.begin(), board.cells.end(), Disc::Empty), 40)
            << "entry " << e + 1;
        EXPECT_TRUE(onBoard(reply / 10, reply % 10) &&
                    isLegalMove(board, reply / 10, reply % 10, side))
            << "entry " << e + 1 << " " << boardText(board) << " reply " << entry.moveCode;
        for (int other = 0; other < e; ++other) {
            const BookRecord& earlier = book.entries[other];
            EXPECT_FALSE((earlier.moveCode < 0) == (entry.moveCode < 0) &&
                         symmetryOnto(entryBoard(earlier), board))
                << "entries " << other + 1 << " and " << e + 1 << " hold the same position";
        }
    }
}

// The line's move, or where lines disagree the reply the builder chose, as a square of the
// real board; any image of it under a symmetry of the position is the same move there.
std::vector<Square> expectedReplies(const std::vector<BookPosition>& positions,
                                    const LinePosition& at) {
    Square expected = at.move;
    for (const BookPosition& position : positions) {
        const auto k = symmetryOnto(at.board, position.board);
        if (position.sideToMove != at.sideToMove || !k) continue;
        if (position.continuations.size() > 1) expected = mapSquare(chosenReply(position).move, *k);
        break;
    }
    std::vector<Square> images;
    for (int g = 1; g <= SymmetryCount; ++g)
        if (mapBoard(at.board, g) == at.board) images.push_back(mapSquare(expected, g));
    return images;
}

TEST(ShippedBook, AnswersEveryPositionOfEveryLineFromEachFirstMove) {
    const OpeningBook book = loadedBook(fileBytes(ShippedBook));
    const std::vector<OpeningLine> lines = sourceLines();
    const std::vector<BookPosition> positions = collectPositions(lines, startBoard());
    int asked = 0;
    for (const OpeningLine& line : lines) {
        for (int k = 1; k <= SymmetryCount; ++k) {
            OpeningLine image = line;
            for (Square& move : image.moves) move = mapSquare(move, k);
            for (const LinePosition& at : replayLine(image, startBoard())) {
                if (std::count(at.board.cells.begin(), at.board.cells.end(), Disc::Empty) < 40)
                    break;
                const Square got = lookupBookMove(at.board, book, at.sideToMove);
                const std::vector<Square> expected = expectedReplies(positions, at);
                EXPECT_NE(std::find(expected.begin(), expected.end(), got), expected.end())
                    << lineLabel(line) << " from " << squareText(image.moves[0]) << ", move "
                    << at.moveNumber << ": book gives " << ::testing::PrintToString(got)
                    << ", expected " << ::testing::PrintToString(expected.front());
                ++asked;
            }
        }
    }
    EXPECT_GT(asked, 4 * static_cast<int>(lines.size()));
}

// Positions off the lines: the other side to move, the end of a line, a move no line plays, a
// line past the 40 empty squares, and the same under a symmetry.
TEST(ShippedBook, PositionsOffTheLinesMiss) {
    const OpeningBook book = loadedBook(fileBytes(ShippedBook));
    EXPECT_EQ(lookupBookMove(startBoard(), book, Side::White), NoSquare);
    for (const std::string moves : {"f5f4", "d3e3", "f5d6c3d3c4f4c5b3c2b4", "f5d6c3f3", "d3c5f6f3",
                                    "f5d6c3d3c4f4f6f3e6e7d7g6f8f7g5h6h4g4h3h5h7"}) {
        const Reached at = reached(moves);
        EXPECT_EQ(lookupBookMove(at.board, book, at.sideToMove), NoSquare) << moves;
        EXPECT_EQ(lookupBookMove(at.board, book, opponentOf(at.sideToMove)), NoSquare)
            << moves << " with the other side to move";
    }
}

} // namespace
} // namespace flipdom::book
