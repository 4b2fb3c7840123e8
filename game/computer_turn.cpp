#include "game/computer_turn.h"

#include "board/play_move.h"
#include "display/board_drawer.h"
#include "display/thoughts_box.h"
#include "engine/choose.h"
#include "engine/fast/player.h"
#include "game/clocks.h"
#include "game/padded.h"

namespace flipdom {
namespace {

// What the computer player may do on the PC while it thinks: test the Escape trap, which also
// keeps the window alive, and draw its boxes in the text area left of the board.
class ThinkingHooks : public EngineHooks {
  public:
    explicit ThinkingHooks(platform::Machine& pc) : pc_(pc) {}
    void checkEscape() override { pc_.keyboard.checkEscape(); }
    void drawThoughtsBox(int displayMode, int depth, int value, const PrincipalLine& line,
                         const EmptySquares& empties) override {
        flipdom::drawThoughtsBox(pc_.text, displayMode, depth, value, line, empties);
    }
    void drawSolverNotice(int displayMode, int searchDepth) override {
        flipdom::drawSolverNotice(pc_.text, displayMode, searchDepth);
    }
    void endTextLine() override { flipdom::endSolverLine(pc_.text); }

  private:
    platform::Machine& pc_;
};

// The PC's random generator, reseeded from the time of day before the weights are drawn.
class PcRandom : public UniformSource {
  public:
    explicit PcRandom(platform::Random& random) : random_(random) {}
    void reseed(double seed) override { random_.reseed(seed); }
    double next() override { return random_.next(); }

  private:
    platform::Random& random_;
};

void printThinking(platform::Text& text) {
    text.setWholeWindow();
    text.locate(23, 1);
    text.print(padded("", 67));
    text.locate(24, 1);
    text.print(padded("Thinking....", 67));
}

} // namespace

bool playComputerTurn(platform::Machine& pc, GameState& g) {
    printThinking(pc.text);
    pc.keyboard.checkEscape();
    ComputerTurnInputs in{g.board,
                          g.sideToMove,
                          g.empties,
                          g.searchDepth,
                          g.displayMode,
                          g.settings.masterLevel,
                          g.settings.levelCode,
                          g.settings.endgameThreshold,
                          g.settings.showThoughts,
                          g.book,
                          g.tables.cSquares};
    ComputerTurnState turn{g.bookActive, g.bookColumn, g.weights, g.passCode, g.moveRow, g.moveCol};
    ThinkingHooks hooks(pc);
    PcRandom random(pc.random);
    chooseComputerMove(in, turn, random, pc.clock.secondsSinceMidnight(), hooks,
                       fast::fastPlayer());
    g.bookActive = turn.bookActive;
    g.bookColumn = turn.bookColumn;
    g.weights = turn.weights;
    g.passCode = turn.passCode;
    g.moveRow = turn.moveRow;
    g.moveCol = turn.moveCol;
    if (g.passCode == 2) return false;
    if (g.moveRow != 0) {
        // A move that flips nothing (the last square, untakeable) changes nothing; the turn
        // passes all the same.
        BoardDrawer drawer(pc.video, g.screen);
        PlayMove(g.board, g.moveRow, g.moveCol, g.sideToMove, drawer);
    }
    chargeClock(pc, g, g.sideToMove);
    g.sideToMove = static_cast<int16_t>(-g.sideToMove);
    return true;
}

} // namespace flipdom
