#pragma once
// The computer player as an engine of an Othello GUI, in the NBoard protocol (versions 1 and 2):
// the game the GUI has set and the moves it adds, the Master depth it asks for, and the answers
// to its hint and go commands, which the computer player gives at the Master level (within the
// solver's reach, by the world's count). A depth that reaches the end of the game has the
// position solved exactly, beyond 15 empty squares by the tool's deep solver.
//
// Evaluations are from the side to move, in discs. An exact value (the solver's, shown with
// depth 100%) is the final disc difference by the world's count, the empty squares to the
// winner, a whole number. A search value is the disc difference the evaluation's score leads to
// on average (disc_estimate.h), within +-64, always written with two decimals.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/book.h"
#include "engine/fast/exact_solve.h"
#include "engine/tool/computer_player.h"
#include "engine/tool/move_value.h"
#include "records/replay.h"

namespace flipdom::tool {

class NboardSession {
  public:
    using Say = std::function<void(const std::string&)>; // one line to the GUI, sent at once
    using Seconds = std::function<double()>;             // a clock, for the thinking times

    // `solver`: the threads, table and time limit of the solves beyond 15 empty squares.
    NboardSession(Say say, Seconds seconds, const OpeningBook* book,
                  const fast::ExactOptions& solver);

    // Answers one line from the GUI; false once it has said quit. A line that cannot be
    // followed is answered by a status line naming the problem and changes nothing.
    bool answer(std::string_view line);

  private:
    void setDepth(long long depth);
    void setGame(const std::string& ggf);
    void move(Square square);
    void hint(long long count);
    void go();
    bool haveGame(const char* command);
    Answer engineChoice(const records::GamePosition& now) const;
    MoveValue moveValue(const records::GamePosition& now, Square move) const;
    MoveValue choiceValue(const records::GamePosition& now, const Answer& choice) const;
    std::string valueLine(const MoveValue& value, bool fromBook) const;
    void status(const std::string& text) { say_("status " + text); }

    Say say_;
    Seconds seconds_;
    const OpeningBook* book_;
    fast::ExactOptions solver_;
    int depth_ = 4;      // the search's plies
    int solveFrom_ = 10; // exact at this many empty squares or fewer
    // After the game's last move, its side as the game leaves it; nothing after a refused game.
    std::optional<records::GamePosition> now_;
    std::string refusal_; // why the last game was refused
};

} // namespace flipdom::tool
