#pragma once
// What the soak expects the screen to show next, from what the player did, and the checks of
// every turn: the board on the screen is one the rules allow, the side panel counts its discs,
// the level line names the level, the cursor stands where the game puts it, and a beep
// sounds for an illegal move only.

#include <optional>
#include <vector>

#include "board/board.h"
#include "board_view.h"
#include "game_plan.h"
#include "platform/machine.h"

namespace soak {

enum class Moment { HumanMove, HumanPass, GameOver, SetUp };

class Referee {
  public:
    // A new game: the board screen starts from the starting position. With the human playing
    // White, the computer moves first.
    void startGame(const GamePlan& plan, const flipdom::Board& start, bool setUpFirst);

    // Checks the screen at one of the moments and returns the board it shows.
    BoardView observe(Moment moment, const platform::Machine& pc, const SquareLooks& looks,
                      int beeps);

    // What the player did with the board last observed.
    void playedLegal(flipdom::Square move);
    void playedIllegal(flipdom::Square move);
    void refused(flipdom::Square occupied);
    void passed();
    void setUpDone(const flipdom::Board& board, flipdom::Square cursor);

    // Human turns so far whose charge ran across midnight.
    int turnsAcrossMidnight() const { return turnsAcrossMidnight_; }

  private:
    void checkBoard(Moment moment, const BoardView& view);
    void checkPanel(const platform::Machine& pc, const BoardView& view) const;
    void checkEnd(const platform::Machine& pc, const BoardView& view) const;
    void checkClocks(Moment moment, const platform::Machine& pc, const BoardView& view);

    GamePlan plan_;
    flipdom::Board last_;
    // Either exactly this board, or (reply) this board followed by the computer's move.
    flipdom::Board expected_;
    bool reply_ = false;
    std::vector<flipdom::Square> cursors_; // where the cursor may stand
    int beeps_ = 0;
    // The human's clock: its seconds so far, the time of day (whole seconds) its current turn
    // began, whether the player's last answer ended a turn, and whether it left the turn going
    // (a refused square).
    int humanSeconds_ = 0;
    int turnStart_ = 0;
    bool charge_ = false;
    bool turnGoesOn_ = false;
    int turnsAcrossMidnight_ = 0;
};

} // namespace soak
