#include <gtest/gtest.h>

#include <functional>

#include "game/game_state.h"

using namespace flipdom;

namespace {

// The state at the top of a game's first turn, the record just opened.
GameState firstTurn() {
    GameState g;
    g.tables = loadBuiltInTables();
    g.position = {g.tables.initialPosition, Side::Black};
    g.record.emplace();
    g.record->start = g.position.board;
    g.record->startSide = Side::Black;
    return g;
}

// Black's first move played and recorded: f5 (row 5, column 6).
void playFirstMove(GameState& g) {
    const Square f5{5, 6};
    g.position = records::afterMove(g.position, Side::Black, f5);
    g.record->moves.push_back({Side::Black, f5, 3.0});
}

} // namespace

TEST(GameStateInvariant, HoldsAtTheTopOfEveryTurnOfAPlayedGame) {
    GameState g = firstTurn();
    EXPECT_EQ(brokenInvariant(g), std::nullopt);
    playFirstMove(g);
    g.clocks.charge(Side::Black, 3);
    EXPECT_EQ(brokenInvariant(g), std::nullopt);
    // A pass hands the turn on with no disc.
    g.record->moves.push_back({Side::White, {}, 1.0});
    g.position.side = Side::Black;
    EXPECT_EQ(brokenInvariant(g), std::nullopt);
}

TEST(GameStateInvariant, NamesWhatABrokenStateGotWrong) {
    // The words of the rule each breakage is named by.
    const std::pair<const char*, std::function<void(GameState&)>> cases[] = {
        {"neither a disc", [](GameState& g) { g.position.board.at(1, 1) = static_cast<Disc>(2); }},
        {"no record open", [](GameState& g) { g.record.reset(); }},
        {"do not lead", [](GameState& g) { g.position.board.at(1, 1) = Disc::Black; }},
        {"do not lead",
         [](GameState& g) {
             playFirstMove(g);
             g.position.side = Side::Black;
         }},
        {"do not lead", [](GameState& g) { g.position.side = Side::White; }},
        {"clock is negative", [](GameState& g) { g.clocks.start(-1); }},
        {"past a day", [](GameState& g) { g.clocks.start(86400); }},
        {"still shown", [](GameState& g) { g.cursor.shown = true; }},
        {"off the board",
         [](GameState& g) {
             g.cursor.square = {9, 1};
         }},
        {"game is over", [](GameState& g) { g.computer.passCode = PassCode::NeitherSideCanMove; }},
    };
    for (const auto& [named, breakIt] : cases) {
        GameState g = firstTurn();
        breakIt(g);
        const std::string_view broken = brokenInvariant(g).value_or("");
        EXPECT_NE(broken.find(named), std::string_view::npos) << named << ": " << broken;
    }
}
