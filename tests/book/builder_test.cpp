// The builder's rules on small sources: reading and refusing lines, one entry per position up
// to symmetry in the frame the lookup finds first, the choice where lines disagree, the limit
// of 40 empty squares and of the book's capacity, and the file's bytes.

#include <gtest/gtest.h>

#include "support.h"
#include "tests/support/positions.h"
#include "tools/book/report.h"

namespace flipdom::book {
namespace {

using namespace flipdom::test;

// The reply the book built from `source` gives after `moves`, NoSquare when it has none.
Square bookReply(const std::string& source, std::string_view moves) {
    const OpeningBook book = loadedBook(bookBytesFrom(source));
    const Reached at = reached(moves);
    return lookupBookMove(at.board, book, at.sideToMove);
}

TEST(BookSource, ReadsMovesAndNamesSkippingCommentsAndBlankLines) {
    const auto lines = linesFrom("# openings\n"
                                 "\n"
                                 "  f5d6 Perpendicular Opening\r\n"
                                 "f5f4\n"
                                 "   # an indented comment\n"
                                 "f5f6e6f4g7\tX-square Opening  \n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].lineNumber, 3);
    EXPECT_EQ(lines[0].name, "Perpendicular Opening");
    EXPECT_EQ(lines[0].moves, (std::vector<Square>{{5, 6}, {6, 4}}));
    EXPECT_EQ(lines[1].lineNumber, 4);
    EXPECT_EQ(lines[1].name, "");
    EXPECT_EQ(lines[2].lineNumber, 6);
    EXPECT_EQ(lines[2].name, "X-square Opening");
    EXPECT_EQ(lines[2].moves.size(), 5u);
    EXPECT_EQ(lines[2].moves.back(), (Square{7, 7}));
}

// Each bad source is refused with a message that names the line, its text and the move.
TEST(BookSource, RefusesBadLinesNamingTheLineAndTheMove) {
    const struct {
        std::string source;
        std::string message;
    } cases[] = {
        {"f5d6\nf5z9 Broken", "line 2 \"f5z9 Broken\": move 2 \"z9\" is not a square"},
        {"f5d", "line 1 \"f5d\": move 2 \"d\" is not a square"},
        {"F5D6", "line 1 \"F5D6\": move 1 \"F5\" is not a square"},
        // a long line is quoted to 80 characters, control characters as '?'
        {"f5" + std::string(200, 'z'),
         "line 1 \"f5" + std::string(78, 'z') + "...\": move 2 \"zz\""},
        {"f5\x1b[2J", "line 1 \"f5?[2J\": move 2 \"?[\" is not a square"},
        {"# c\nf5f5 Twice", "line 2 \"f5f5 Twice\": move 2 f5 is not a legal move for White"},
        {"f5a1", "line 1 \"f5a1\": move 2 a1 is not a legal move for White"},
        {"d5", "line 1 \"d5\": move 1 d5 is not a legal move for Black"},
        // a wipe-out in nine moves: White is left with nothing to play
        {"e6f4e3f6g5d6e7f5c5a1", "line 1 \"e6f4e3f6g5d6e7f5c5a1\": move 10 a1: White has no "
                                 "legal move there and would have to pass"},
    };
    for (const auto& c : cases) {
        try {
            bookBytesFrom(c.source);
            ADD_FAILURE() << "accepted " << c.source;
        } catch (const BadLine& refusal) {
            EXPECT_NE(std::string(refusal.what()).find(c.message), std::string::npos)
                << refusal.what();
        }
    }
}

TEST(BookFile, OneLineOfOneMoveIsTheExampleEntry) {
    const std::vector<uint8_t> example = {
        1,    0,    0,    0,    0,    0,    0, 0, 0,
        0,    0,    0,    0,    0,    0,    0, 0, 0, // record 1: the count
        0xD0, 0x0C, 0xD0, 0x0C, 0xD0, 0x0C,          // rows 1-3: 3280
        0x06, 0x0D, 0x9A, 0x0C,                      // rows 4, 5: 3334, 3226
        0xD0, 0x0C, 0xD0, 0x0C, 0xD0, 0x0C,          // rows 6-8: 3280
        0xDE, 0xFF,                                  // the reply: -34
    };
    EXPECT_EQ(bookBytesFrom("d3"), example);
    EXPECT_EQ(bookReply("d3", ""), (Square{3, 4}));
    const OpeningBook book = loadedBook(example);
    EXPECT_EQ(lookupBookMove(startBoard(), book, Side::White), NoSquare);
}

// The four images of one line share two entries, and each first move gets its own reply back.
TEST(BookEntries, ImagesOfALineShareTheirEntries) {
    const std::string source = "f5d6\nd3c5\ne6f4\nc4e3\n";
    EXPECT_EQ(bookBytesFrom(source).size(), 3u * BookRecordBytes);
    const struct {
        std::string moves;
        std::string reply;
    } cases[] = {{"", "f5"}, {"f5", "d6"}, {"d3", "c5"}, {"e6", "f4"}, {"c4", "e3"}};
    for (const auto& c : cases)
        EXPECT_EQ(bookReply(source, c.moves), squareFrom(c.reply)) << c.moves;
}

// Where lines disagree the reply of the most lines wins, lines through an image of the position
// counting with the others; a tie goes to the earliest line. The replies are those the lookup
// gives on the real board, whichever line first met the position.
TEST(BookEntries, DisagreementsGoToTheMostLinesThenTheEarliest) {
    const struct {
        std::string source;
        std::string moves;
        std::string reply;
    } cases[] = {
        {"f5f6\nf5d6\nf5d6c3", "f5", "d6"}, {"f5f4\nf5d6\nd3c5", "f5", "d6"},
        {"f5f4\nf5d6\nd3c5", "d3", "c5"},   {"f5d6\nd3e3", "f5", "d6"},
        {"f5d6\nd3e3", "d3", "c5"},         {"d3e3\nf5d6", "f5", "f4"},
        {"d3e3\nf5d6", "c4", "c5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bookReply(c.source, c.moves), squareFrom(c.reply))
            << c.source << " after " << c.moves;

    const auto lines = linesFrom("f5f6\nf5d6\n# \nd3c5\nf5f4");
    const auto positions = collectPositions(lines, startBoard());
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].continuations.size(), 1u);
    EXPECT_EQ(choiceText(positions[1]), "after f5 (White to move): chose d6 (2 lines, first on "
                                        "line 2) over f6 (1 line, first on line 1), f4 (1 line, "
                                        "first on line 5)");
}

// After f5f6e6 the board is its own mirror image in the (1,1)-(8,8) diagonal, so f4 and d6
// are one reply there: the lines agree, and the first line's square is stored.
TEST(BookEntries, RepliesThatAreImagesInASymmetricPositionAgree) {
    const auto lines = linesFrom("f5f6e6f4\nf5f6e6d6\n");
    const auto positions = collectPositions(lines, startBoard());
    ASSERT_EQ(positions.size(), 4u);
    ASSERT_EQ(positions[3].continuations.size(), 1u);
    EXPECT_EQ(positions[3].continuations[0].lineCount, 2);
    EXPECT_EQ(bookReply("f5f6e6f4\nf5f6e6d6\n", "f5f6e6"), squareFrom("f4"));
    EXPECT_EQ(bookReply("f5f6e6d6\nf5f6e6f4\n", "f5f6e6"), squareFrom("d6"));
}

// The last position kept is the one before move 21, with 40 empty squares.
TEST(BookEntries, OnlyPositionsWithFortyEmptySquaresOrMore) {
    const std::string draw = "f5d6c3d3c4f4f6f3e6e7d7g6f8f7g5h6h4g4h3h5h7";
    for (const std::string& line : {draw, draw + "b3"}) {
        EXPECT_EQ(bookBytesFrom(line).size(), 22u * BookRecordBytes) << line;
        EXPECT_EQ(bookReply(line, draw.substr(0, 40)), squareFrom("h7"));
        EXPECT_EQ(bookReply(line, draw), NoSquare);
    }
}

// Over capacity, the positions nearest the start stay, in the order the lines met them.
TEST(BookEntries, OverCapacityThoseWithTheMostEmptySquaresStay) {
    const auto lines = linesFrom("f5d6c3d3\nf5f6e6\n");
    const auto positions = collectPositions(lines, startBoard());
    ASSERT_EQ(positions.size(), 5u); // the start, f5, f5d6, f5d6c3 and f5f6
    std::vector<std::string> kept;
    for (const BookPosition* p : keptPositions(positions, 4)) kept.push_back(positionText(*p));
    EXPECT_EQ(kept, (std::vector<std::string>{
                        "at the start (Black to move)", "after f5 (White to move)",
                        "after f5d6 (Black to move)", "after f5f6 (Black to move)"}));
    EXPECT_EQ(keptPositions(positions, 5).size(), 5u);
}

} // namespace
} // namespace flipdom::book
