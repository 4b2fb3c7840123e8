// The computer's turn with either player: the same move, passCode and source at every level.

#include <gtest/gtest.h>

#include "board/count_and_list.h"
#include "engine/choose.h"
#include "engine/fast/player.h"
#include "engine/splitmix_uniform.h"
#include "random_games.h"

namespace {

using namespace flipdom;

struct Level {
    const char* name;
    int16_t levelCode, masterLevel, searchDepth, endgameThreshold;
};

constexpr Level Levels[] = {
    {"novice", 2, 0, 2, 3}, {"intermediate", 1, 0, 2, 6}, {"master3", 0, 1, 3, 9}};

struct Turn {
    MoveSource source;
    ComputerTurnState state;
};

Turn playTurn(const Player& player, const testing_support::GamePosition& p, const Level& level,
              double seed) {
    const BuiltInTables tables = loadBuiltInTables();
    EmptySquares empties;
    countAndList(p.board, tables.squareOrder, empties);
    const OpeningBook noBook;
    const ComputerTurnInputs in{p.board,
                                p.side,
                                empties,
                                level.searchDepth,
                                0,
                                level.masterLevel,
                                level.levelCode,
                                level.endgameThreshold,
                                0,
                                noBook,
                                tables.cSquares};
    Turn turn{MoveSource::None, {}};
    SplitMixUniform random;
    EngineHooks quiet;
    turn.source = chooseComputerMove(in, turn.state, random, seed, quiet, player);
    return turn;
}

TEST(ChooseWithEitherPlayer, SameAnswersAtEveryLevel) {
    const auto positions = testing_support::randomGamePositions(7, 4);
    int compared = 0;
    for (const auto& p : positions) {
        if (p.empties == 0) continue;
        for (const Level& level : Levels) {
            const double seed = 100.25 * p.empties;
            const Turn fast = playTurn(fast::fastPlayer(), p, level, seed);
            const Turn reference = playTurn(referencePlayer(), p, level, seed);
            SCOPED_TRACE(std::string(level.name) + " " + std::to_string(p.empties) + " empty");
            EXPECT_EQ(fast.source, reference.source);
            EXPECT_EQ(fast.state.moveRow, reference.state.moveRow);
            EXPECT_EQ(fast.state.moveCol, reference.state.moveCol);
            EXPECT_EQ(fast.state.passCode, reference.state.passCode);
            EXPECT_EQ(fast.state.weights, reference.state.weights);
            ++compared;
        }
    }
    EXPECT_GT(compared, 600);
}

} // namespace
