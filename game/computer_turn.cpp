#include "game/computer_turn.h"

#include "board/play_move.h"
#include "display/board_drawer.h"
#include "display/screen_layout.h"
#include "display/thinking_hooks.h"
#include "engine/choose.h"
#include "game/clocks.h"
#include "game/game_record.h"
#include "game/padded.h"

namespace flipdom {
namespace {

// The PC's random generator, reseeded from the time of day before the weights are drawn.
class PcRandom : public UniformSource {
  public:
    explicit PcRandom(platform::Random& random) : random_(random) {}
    void reseed(double seed) override { random_.reseed(seed); }
    double next() override { return random_.next(); }

  private:
    platform::Random& random_;
};

// The computer's turn as the game state holds it before the turn.
ComputerTurnRequest turnRequest(const GameState& g, double secondsNow) {
    return {.engine = {.board = g.board,
                       .side = g.sideToMove,
                       .empties = g.empties,
                       .cSquares = g.tables.cSquares,
                       .searchDepth = g.searchDepth,
                       .weights = g.weights,
                       .passCode = g.passCode},
            .book = g.book,
            .level = g.settings.level.value_or(Level::Novice),
            .endgameThreshold = g.settings.endgameThreshold,
            .secondsNow = secondsNow,
            .bookProgress = g.bookProgress};
}

void printThinking(platform::Text& text) {
    text.setWholeWindow();
    text.locate(layout::MessageRow, 1);
    text.print(padded("", layout::MessageWidth));
    text.locate(layout::SecondMessageRow, 1);
    text.print(padded("Thinking....", layout::MessageWidth));
}

} // namespace

bool playComputerTurn(platform::Machine& pc, GameState& g, Player& player) {
    printThinking(pc.text);
    pc.keyboard.checkEscape();
    ThinkingHooks hooks(pc, g.displayMode, g.settings.showThoughts);
    PcRandom random(pc.random);
    const ComputerTurnResult turn =
        chooseComputerMove(turnRequest(g, pc.clock.secondsSinceMidnight()), player, hooks, random);
    g.bookProgress = turn.bookProgress;
    g.weights = turn.weights;
    g.passCode = turn.passCode;
    // The human's cursor starts from the computer's square, or from the column the turn left.
    g.cursor = turn.move;
    if (g.passCode == PassCode::NeitherSideCanMove) return false;
    bool played = false;
    if (turn.move.row != 0) {
        // A move that flips nothing (the last square, untakeable) changes nothing; the turn
        // passes all the same.
        BoardDrawer drawer(pc.video, g.screen);
        played = PlayMove(g.board, turn.move.row, turn.move.col, discValue(g.sideToMove), drawer);
    }
    chargeClock(pc, g, g.sideToMove);
    recordMove(g, played ? turn.move : Square{});
    g.sideToMove = opponentOf(g.sideToMove);
    return true;
}

} // namespace flipdom
