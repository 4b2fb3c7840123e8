#include <gtest/gtest.h>

#include "board/notation.h"

using namespace flipdom;

TEST(Notation, BoardAcceptsBothSpellingsAndRoundTrips) {
    std::string start = "---------------------------OX------XO---------------------------";
    auto board = parseBoard(start);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->at(4, 4), Disc::White);
    EXPECT_EQ(board->at(4, 5), Disc::Black);
    EXPECT_EQ(boardText(*board), start);
    std::string other = start;
    for (char& ch : other) ch = ch == 'X' ? '*' : ch == '-' ? '.' : ch;
    EXPECT_EQ(parseBoard(other), board);
}

TEST(Notation, RejectsMalformedInput) {
    EXPECT_FALSE(parseBoard(""));
    EXPECT_FALSE(parseBoard(std::string(63, '-')));
    EXPECT_FALSE(parseBoard(std::string(65, '-')));
    EXPECT_FALSE(parseBoard(std::string(63, '-') + "x"));
    EXPECT_FALSE(parseSide("x"));
    EXPECT_FALSE(parseSide("XO"));
    for (const char* bad : {"", "a", "a0", "a9", "i1", "D3", "d33"})
        EXPECT_FALSE(parseSquare(bad)) << bad;
}

TEST(Notation, SquaresAreColumnLetterThenRow) {
    EXPECT_EQ(squareText({3, 4}), "d3");
    EXPECT_EQ(parseSquare("h8"), (Square{8, 8}));
    EXPECT_EQ(parseSquare("a1"), (Square{1, 1}));
    EXPECT_EQ(parseSide("X"), Side::Black);
    EXPECT_EQ(parseSide("O"), Side::White);
}
