#include "referee.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "rules.h"
#include "screen_text.h"
#include "soak_machine.h"

namespace soak {
namespace {

using flipdom::Board;
using flipdom::Square;

// A square as the player names it: "d3".
std::string squareName(Square s) {
    return std::string{static_cast<char>('a' + s.col - 1), static_cast<char>('0' + s.row)};
}

// The board for a message, a row a line: X Black, O White, - empty.
std::string boardText(const Board& board) {
    std::string text;
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col)
            text += board.at(row, col) == flipdom::Disc::Black   ? 'X'
                    : board.at(row, col) == flipdom::Disc::White ? 'O'
                                                                 : '-';
        text += '\n';
    }
    return text;
}

// Where in the game a check failed, for its message.
const char* momentName(Moment moment) {
    switch (moment) {
    case Moment::HumanMove: return "the human's move";
    case Moment::HumanPass: return "the human's pass";
    case Moment::GameOver: return "the end of the game";
    case Moment::SetUp: break;
    }
    return "the set-up";
}

// Where the cursor starts when the game has no move to show: the square (4, 4).
constexpr Square Home{4, 4};

constexpr int SecondsPerDay = 86400;

// A clock line as the side panel prints it: "White " and the minutes and seconds, each with a
// blank for its sign, the minutes cut to their last three characters, the seconds to two
// ("White  0: 5", "Black 12:34", "White 123: 0").
std::string clockLine(const char* side, int seconds) {
    auto signPlace = [](int n, std::size_t width) {
        std::string text(1, ' ');
        text += std::to_string(n);
        return text.size() > width ? text.substr(text.size() - width) : text;
    };
    return std::string(side) + " " + signPlace(seconds / 60, 3) + ":" + signPlace(seconds % 60, 2);
}

bool boardIsFull(const Board& board) {
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col)
            if (board.at(row, col) == flipdom::Disc::Empty) return false;
    return true;
}

} // namespace

void Referee::startGame(const GamePlan& plan, const Board& start, bool setUpFirst) {
    plan_ = plan;
    last_ = start;
    expected_ = start;
    reply_ = !setUpFirst && plan.humanColour == flipdom::Side::White;
    cursors_ = {Home};
    humanSeconds_ = 0;
    charge_ = false;
    turnGoesOn_ = false;
}

BoardView Referee::observe(Moment moment, const platform::Machine& pc, const SquareLooks& looks,
                           int beeps) {
    const BoardView view = looks.read(pc.video);
    const std::string where = std::string(" at ") + momentName(moment);
    if (beeps != beeps_)
        throw SoakFailure(std::to_string(beeps) + " beeps where " + std::to_string(beeps_) +
                          " were due" + where);
    checkBoard(moment, view);
    const bool cursorDue = moment == Moment::HumanMove || moment == Moment::SetUp;
    if (cursorDue != view.cursor.has_value())
        throw SoakFailure(std::string(cursorDue ? "no cursor" : "a cursor") + " on the board" +
                          where);
    if (cursorDue && std::find(cursors_.begin(), cursors_.end(), *view.cursor) == cursors_.end())
        throw SoakFailure("the cursor stands on " + squareName(*view.cursor) + ", not on " +
                          squareName(cursors_.front()) + where);
    if (moment != Moment::SetUp) checkPanel(pc, view);
    const flipdom::Side human = plan_.humanColour;
    if (moment == Moment::HumanMove && legalMoves(view.board, human).empty())
        throw SoakFailure("the human is asked for a move but has none:\n" + boardText(view.board));
    if (moment == Moment::HumanPass && !legalMoves(view.board, human).empty())
        throw SoakFailure("the human is told to pass but has a move:\n" + boardText(view.board));
    if (moment == Moment::GameOver) checkEnd(pc, view);
    checkClocks(moment, pc, view);
    last_ = view.board;
    expected_ = view.board;
    reply_ = false;
    return view;
}

// The board must be the one expected, or one the computer's single legal move makes of it, the
// cursor then on that move. A computer without a legal move leaves the board as it is and the
// cursor at home, or on the empty square it took without flipping anything (the last one).
void Referee::checkBoard(Moment moment, const BoardView& view) {
    if (!reply_) {
        if (view.board != expected_)
            throw SoakFailure("the board at " + std::string(momentName(moment)) + " is\n" +
                              boardText(view.board) + "where it should be\n" +
                              boardText(expected_));
        return;
    }
    const flipdom::Side computer = flipdom::opponentOf(plan_.humanColour);
    const std::vector<Square> moves = legalMoves(expected_, computer);
    if (moves.empty() && view.board == expected_) {
        cursors_ = {Home};
        for (int16_t row = 1; row <= 8; ++row)
            for (int16_t col = 1; col <= 8; ++col)
                if (expected_.at(row, col) == flipdom::Disc::Empty) cursors_.push_back({row, col});
        return;
    }
    for (Square move : moves) {
        if (played(expected_, move, computer) == view.board) {
            cursors_ = {move};
            return;
        }
    }
    throw SoakFailure("the board at " + std::string(momentName(moment)) + " is\n" +
                      boardText(view.board) + "which no move of the computer makes of\n" +
                      boardText(expected_));
}

// The side panel counts the discs of the board read, for the right colours; the level line
// names the plan's level; the title box stands in its rows.
void Referee::checkPanel(const platform::Machine& pc, const BoardView& view) const {
    checkTitleBox(pc.text);
    const SidePanel panel = readSidePanel(pc.text);
    const flipdom::Side human = plan_.humanColour;
    if (panel.humanColour != human)
        throw SoakFailure("the side panel gives the human the other colour");
    if (panel.humanDiscs != discs(view.board, human) ||
        panel.computerDiscs != discs(view.board, flipdom::opponentOf(human)))
        throw SoakFailure("the side panel counts " + std::to_string(panel.humanDiscs) + " and " +
                          std::to_string(panel.computerDiscs) + " discs on the board\n" +
                          boardText(view.board));
    const std::string level(levelWord(plan_.level));
    if (rowText(pc.text, 20, 67) != "Level =" || rowText(pc.text, 21, 67) != level)
        throw SoakFailure("the level line does not say " + level);
}

// The end of a game: nothing is left to play, and the result line names the winner.
void Referee::checkEnd(const platform::Machine& pc, const BoardView& view) const {
    if (!gameIsOver(view.board))
        throw SoakFailure("the game ends while a move is left:\n" + boardText(view.board));
    if (rowText(pc.text, 23).find("GAME    OVER") == std::string::npos)
        throw SoakFailure("no GAME OVER line");
    const int human = discs(view.board, plan_.humanColour);
    const int computer = discs(view.board, flipdom::opponentOf(plan_.humanColour));
    const char* result = computer > human    ? "Computer Wins"
                         : human == computer ? "Tie Game"
                                             : "Human Wins";
    if (rowText(pc.text, 24).find(result) == std::string::npos)
        throw SoakFailure(std::string("the result line does not say ") + result);
}

// The clock lines under "Time Used". The human's clock adds up the whole seconds of the time
// of day from the top of each of its turns (a refused square goes on with the same turn) to
// the Enter that ends it; a turn across midnight ends at a smaller time of day, a day later.
// The computer's clock stays at 0: the virtual clock moves only while the game waits for a key.
// The clocks are shown at the top of every turn, so a move that fills the board ends the game
// before its charge is shown.
void Referee::checkClocks(Moment moment, const platform::Machine& pc, const BoardView& view) {
    const int now = static_cast<int>(std::floor(pc.clock.secondsSinceMidnight()));
    int shown = humanSeconds_;
    if (charge_) {
        if (now < turnStart_) ++turnsAcrossMidnight_;
        humanSeconds_ += (now - turnStart_ + SecondsPerDay) % SecondsPerDay;
        const bool humanFilledTheBoard =
            moment == Moment::GameOver && boardIsFull(view.board) && view.board == expected_;
        if (!humanFilledTheBoard) shown = humanSeconds_;
        charge_ = false;
    }
    if ((moment == Moment::HumanMove || moment == Moment::HumanPass) && !turnGoesOn_)
        turnStart_ = now;
    turnGoesOn_ = false;
    if (moment == Moment::SetUp) return;
    const bool humanWhite = plan_.humanColour == flipdom::Side::White;
    const std::string white = clockLine("White", humanWhite ? shown : 0);
    const std::string black = clockLine("Black", humanWhite ? 0 : shown);
    const std::string heading = rowText(pc.text, 13, 67);
    if (heading != "Time Used" || rowText(pc.text, 15, 67) != white ||
        rowText(pc.text, 16, 67) != black)
        throw SoakFailure("the clocks read \"" + heading + "\", \"" + rowText(pc.text, 15, 67) +
                          "\", \"" + rowText(pc.text, 16, 67) + "\" where they should read \"" +
                          white + "\", \"" + black + "\" at " + momentName(moment));
}

void Referee::playedLegal(Square move) {
    expected_ = played(last_, move, plan_.humanColour);
    reply_ = true;
    charge_ = true;
}

void Referee::playedIllegal(Square move) {
    ++beeps_;
    cursors_ = {move};
    charge_ = true;
}

void Referee::refused(Square occupied) {
    cursors_ = {occupied};
    turnGoesOn_ = true;
}

void Referee::passed() {
    reply_ = true;
    charge_ = true;
}

void Referee::setUpDone(const Board& board, Square cursor) {
    expected_ = board;
    cursors_ = {cursor};
}

} // namespace soak
