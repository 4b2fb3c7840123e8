#include "game/computer_turn.h"

#include "board/play_move.h"
#include "display/board_drawer.h"
#include "display/screen_layout.h"
#include "display/thinking_hooks.h"
#include "engine/choose.h"
#include "game/board_count.h"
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

// The computer's turn as the game state holds it before the turn; the empty squares are
// listed as the turn's count lists them.
ComputerTurnRequest turnRequest(const GameState& g, double secondsNow) {
    return {.engine = {.board = g.position.board,
                       .side = g.position.side,
                       .empties = countBoard(g.position.board, g.tables.squareOrder).empties,
                       .cSquares = g.tables.cSquares,
                       .searchDepth = g.searchDepth(),
                       .weights = g.computer.weights,
                       .passCode = g.computer.passCode},
            .book = g.book,
            .level = g.levelIndex(),
            .endgameThreshold = g.settings.endgameThreshold,
            .secondsNow = secondsNow,
            .bookProgress = g.computer.bookProgress};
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
    ThinkingHooks hooks(pc, g.path.displayMode, g.settings.showThoughts);
    PcRandom random(pc.random);
    const ComputerTurnResult turn =
        chooseComputerMove(turnRequest(g, pc.clock.secondsSinceMidnight()), player, hooks, random);
    g.computer = {
        .bookProgress = turn.bookProgress, .weights = turn.weights, .passCode = turn.passCode};
    // The human's cursor starts from the computer's square, or from the column the turn left.
    g.cursor.square = turn.move;
    if (turn.passCode == PassCode::NeitherSideCanMove) return false;
    records::GamePosition& position = g.position;
    bool played = false;
    if (!turn.move.isNone()) {
        // A move that flips nothing (the last square, untakeable) changes nothing; the turn
        // passes all the same.
        BoardDrawer drawer(pc.video, g.screen);
        played = PlayMove(position.board, turn.move.row, turn.move.col, position.side, drawer);
    }
    g.clocks.charge(position.side, readTime(pc.clock));
    recordMove(*g.record, position.board,
               {position.side, played ? turn.move : NoSquare, g.clocks.used(position.side)});
    position.side = opponentOf(position.side);
    return true;
}

} // namespace flipdom
