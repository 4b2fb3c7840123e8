#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "board/notation.h"
#include "engine/fast/bench.h"
#include "engine/fast/player.h"
#include "engine/reference_player.h"
#include "tests/support/positions.h"

using namespace flipdom;

namespace {

// The fast player's answers on the bench positions are the recorded ones; the last line sums
// them up with the same signature.
TEST(Bench, FastPlayerGivesTheRecordedSignature) {
    fast::FastPlayer player;
    fast::BenchResult r = fast::runBench(player);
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
    fast::FastPlayer player;
    const fast::BenchResult recorded = fast::runBench(player);
    ASSERT_EQ(recorded.signature, fast::RecordedBenchSignature);
    const int cheapest = 8;
    ASSERT_GT(recorded.lines.size(), static_cast<std::size_t>(cheapest));
    std::istringstream in(recorded.lines[cheapest - 1]);
    const std::vector<std::string> w{std::istream_iterator<std::string>(in), {}};
    // "8 solve BOARD SIDE: move SQUARE value V pass P nodes N ms T nps R", word by word.
    ASSERT_TRUE(w.size() == 16 && w[0] == "8" && w[1] == "solve" && w[3].size() == 2 &&
                w[4] == "move" && w[6] == "value" && w[8] == "pass")
        << in.str();
    const Board board = test::boardFrom(w[2]);
    const Side side = *parseSide(w[3].substr(0, 1));
    EngineRequest request = requestFor(board, side, loadBuiltInTables());
    request.searchDepth = 9;
    EngineHooks quiet;
    const EngineResult r = ReferencePlayer().solve(request, quiet);
    EXPECT_EQ(squareText(r.move), w[5]);
    EXPECT_EQ(r.value, std::stoi(w[7]));
    EXPECT_EQ(static_cast<int>(r.passCode), std::stoi(w[9]));
}

} // namespace
