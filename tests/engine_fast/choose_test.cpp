// The computer's turn with either player: the same move, passCode and source at every level.

#include <gtest/gtest.h>

#include "engine/choose.h"
#include "engine/fast/player.h"
#include "engine/reference_player.h"
#include "engine/splitmix_uniform.h"
#include "tests/support/positions.h"
#include "tests/support/random_play.h"

namespace {

using namespace flipdom;

// The name serves only the failure trace; searchDepth goes into the engine request,
// endgameThreshold into the turn request around it.
struct LevelPlay {
    const char* name;
    Level level;
    int searchDepth, endgameThreshold;
};

constexpr LevelPlay Levels[] = {{"novice", Level::Novice, 2, 3},
                                {"intermediate", Level::Intermediate, 2, 6},
                                {"master3", Level::Master, 3, 9}};

ComputerTurnResult playTurn(Player& player, const test::GamePosition& p, const LevelPlay& level,
                            double seed) {
    EngineRequest engine = requestFor(p.board, p.side, loadBuiltInTables());
    engine.searchDepth = level.searchDepth;
    const OpeningBook noBook;
    const ComputerTurnRequest request{.engine = engine,
                                      .book = noBook,
                                      .level = level.level,
                                      .endgameThreshold = level.endgameThreshold,
                                      .secondsNow = seed};
    // Built anew for each call, so both players' turns start from the same generator state; one
    // kept between calls would carry the first turn's draws into the second.
    SplitMixUniform random;
    EngineHooks quiet;
    return chooseComputerMove(request, player, quiet, random);
}

TEST(ChooseWithEitherPlayer, SameAnswersAtEveryLevel) {
    const auto positions = test::randomGamePositions(7, 4);
    int compared = 0;
    // Both players outlive the loop, so whatever one keeps from a turn is still there for the next
    // level and position.
    fast::FastPlayer fastPlayer;
    ReferencePlayer referencePlayer;
    for (const auto& p : positions) {
        // A full board has no square to play, and its seed would be 0.
        if (p.empties == 0) continue;
        for (const LevelPlay& level : Levels) {
            // Both players get the same seed, which varies with the empty squares: 10 give 1002.5,
            // 11 give 1102.75.
            const double seed = 100.25 * p.empties;
            const ComputerTurnResult fast = playTurn(fastPlayer, p, level, seed);
            const ComputerTurnResult reference = playTurn(referencePlayer, p, level, seed);
            SCOPED_TRACE(std::string(level.name) + " " + std::to_string(p.empties) + " empty");
            EXPECT_EQ(fast.source, reference.source);
            EXPECT_EQ(fast.move, reference.move);
            EXPECT_EQ(fast.passCode, reference.passCode);
            EXPECT_EQ(fast.weights, reference.weights);
            EXPECT_EQ(fast.answer.value, reference.answer.value);
            EXPECT_EQ(fast.answer.line, reference.answer.line);
            ++compared;
        }
    }
    // Each position kept adds three comparisons, one per level, so passing takes at least 201
    // positions (603); without this an empty pool would pass.
    EXPECT_GT(compared, 600);
}

} // namespace
