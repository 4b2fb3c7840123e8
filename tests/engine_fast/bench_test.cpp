#include <gtest/gtest.h>

#include <regex>

#include "board/count_and_list.h"
#include "board/notation.h"
#include "engine/fast/bench.h"
#include "engine/solve.h"

using namespace flipdom;

namespace {

// The fast player's answers on the bench positions are the recorded ones; the last line sums
// them up with the same signature.
TEST(Bench, FastPlayerGivesTheRecordedSignature) {
    fast::BenchResult r = fast::runBench(fast::BenchPlayer::Fast);
    EXPECT_EQ(r.signature, fast::RecordedBenchSignature);
    ASSERT_FALSE(r.lines.empty());
    EXPECT_TRUE(r.lines.back().starts_with("bench: " + std::to_string(r.nodes) + " nodes "));
    EXPECT_TRUE(r.lines.back().ends_with(" ms 34703879420f38af"));
}

// The reference player gives the recorded answers too. The whole bench takes it minutes
// (`flipdom-engine bench --reference`), so here it solves the bench's cheapest endgame, a couple
// of seconds' work, and must answer as the bench's line for it, which the fast player's
// signature vouches for, says.
TEST(Bench, ReferencePlayerGivesTheRecordedAnswerOnTheCheapestEndgame) {
    const fast::BenchResult recorded = fast::runBench(fast::BenchPlayer::Fast);
    ASSERT_EQ(recorded.signature, fast::RecordedBenchSignature);
    const int cheapest = 8;
    ASSERT_GT(recorded.lines.size(), static_cast<std::size_t>(cheapest));
    const std::string& line = recorded.lines[cheapest - 1];
    std::smatch answer;
    ASSERT_TRUE(std::regex_search(
        line, answer,
        std::regex(
            R"(^ *8 solve +([-XO]{64}) ([XO]): move ([a-h][1-8]) value (-?\d+) pass (\d) )")))
        << line;
    const Board board = *parseBoard(answer[1].str());
    const int16_t side = *parseSide(answer[2].str());
    EmptySquares empties;
    countAndList(board, loadBuiltInTables().squareOrder, empties);
    EngineHooks quiet;
    int16_t passCode = 0, row = 0, col = 0;
    const SolveReport r = solveEndgame(0, passCode, board, side, row, col, empties, 9, 0, quiet);
    EXPECT_EQ(squareText({row, col}), answer[3].str());
    EXPECT_EQ(r.value, std::stoi(answer[4].str()));
    EXPECT_EQ(passCode, std::stoi(answer[5].str()));
}

} // namespace
