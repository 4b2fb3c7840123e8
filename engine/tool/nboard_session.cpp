#include "engine/tool/nboard_session.h"

#include <algorithm>
#include <cstdio>

#include "board/legal.h"
#include "board/tables.h"
#include "engine/request.h"
#include "engine/tool/computer_player.h"
#include "engine/tool/disc_estimate.h"
#include "engine/tool/exact_options.h"
#include "engine/tool/move_value.h"
#include "engine/tool/nboard_line.h"
#include "records/ggf_reader.h"

namespace flipdom::tool {
namespace {

using Kind = NboardCommand::Kind;

constexpr int LowestDepth = 2;
constexpr int HighestDepth = 9;
constexpr int MostEmpties = 60;

std::string upper(Square square) {
    if (square.isNone()) return "PA";
    return {static_cast<char>('A' + square.col - 1), static_cast<char>('0' + square.row)};
}

// A principal line as the protocol has it: the moves joined by dashes, no blanks.
std::string pvText(const std::vector<Square>& line) {
    std::string text;
    for (const Square& square : line) {
        if (!text.empty()) text += '-';
        text += upper(square);
    }
    return text;
}

// An evaluation in discs: a whole number when exact, else the expected difference.
std::string evalText(const MoveValue& value) {
    if (value.exact) return std::to_string(value.value);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value.discs + 0.0); // + 0.0: no "-0.00"
    return text;
}

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

// The legal moves of the side, in the computer's order of preference.
std::vector<Square> legalMoves(const Board& board, Side side) {
    std::vector<Square> moves;
    for (const Square& square : loadBuiltInTables().squareOrder)
        if (board.at(square.row, square.col) == Disc::Empty &&
            isLegalMove(board, square.row, square.col, side))
            moves.push_back(square);
    return moves;
}

// The value of a pass, the computer's answer for the side that has to pass.
MoveValue passValue(const records::GamePosition& at, const Answer& pass) {
    const double discs = pass.exact ? pass.value : expectedDiscs(pass.value, emptyCount(at.board));
    return {pass.value, pass.exact, discs, pass.line, pass.nodes};
}

} // namespace

NboardSession::NboardSession(Say say, Seconds seconds, const OpeningBook* book,
                             const fast::ExactOptions& solver)
    : say_(std::move(say)), seconds_(std::move(seconds)), book_(book), solver_(solver),
      now_(records::GamePosition{loadBuiltInTables().initialPosition, Side::Black}) {}

bool NboardSession::answer(std::string_view line) {
    const NboardCommand command = parseNboardLine(line);
    switch (command.kind) {
    case Kind::Nothing: break;
    case Kind::Nboard:
        say_("set myname Flipdom");
        if (command.number != 1 && command.number != 2)
            status("Flipdom speaks versions 1 and 2 of the protocol, not " +
                   std::to_string(command.number));
        break;
    case Kind::Depth: setDepth(command.number); break;
    case Kind::Game: setGame(command.text); break;
    case Kind::Contempt: break; // draws are worth nothing more or less to Flipdom
    case Kind::Move: move(command.square); break;
    case Kind::Hint: hint(command.number); break;
    case Kind::Go: go(); break;
    case Kind::Ping: say_("pong " + command.text); break;
    // Flipdom's book is the game's own, never changed; the GUI waits for this answer.
    case Kind::Learn: say_("learn"); break;
    case Kind::Analyze: status("analyze: Flipdom does not analyze whole games; ask hint"); break;
    case Kind::Quit: return false;
    case Kind::Bad: status("Flipdom cannot follow that line: " + command.text); break;
    }
    return true;
}

// The search goes 2 to 9 plies deep. A depth that reaches the end of the game, as deep as the
// position has empty squares or deeper, has it solved exactly (as the Master level does from
// the search's depth + 6 empty squares on); beyond UnlimitedReach empty squares, where a solve
// may take days, only with a time limit.
void NboardSession::setDepth(long long depth) {
    depth_ = static_cast<int>(std::clamp<long long>(depth, LowestDepth, HighestDepth));
    const int reach = solver_.timeLimit ? MostEmpties : UnlimitedReach;
    solveFrom_ = std::max(depth_ + 6, static_cast<int>(std::clamp<long long>(depth, 0, reach)));
    const std::string asked = "set depth " + std::to_string(depth) + ": Flipdom searches ";
    if (depth > HighestDepth)
        status(asked + std::to_string(depth_) + " plies and solves exactly from " +
               std::to_string(solveFrom_) + " empty squares" +
               (depth > solveFrom_ && !solver_.timeLimit ? " (more with --time)" : ""));
    else if (depth_ != depth)
        status(asked + std::to_string(depth_) + " plies (2 to 9)");
}

// A game that cannot be taken leaves no position: the GUI shows a game Flipdom does not have,
// so until the next set game every move, hint and go is refused with the reason.
void NboardSession::setGame(const std::string& ggf) {
    std::optional<records::ReadRecord> first;
    records::forEachGgfRecord(ggf, [&](records::ReadRecord record) {
        first = std::move(record);
        return false;
    });
    now_.reset();
    if (!first) {
        refusal_ = "set game: no GGF record (; ... ;) in the line";
    } else if (!first->game) {
        refusal_ = "set game: " + first->problem;
    } else {
        records::GameRecord& game = *first->game;
        const auto replay = records::replayGame(game);
        now_ = std::get<records::Replay>(replay).positions.back();
        return;
    }
    status(refusal_);
}

// Whether there is a game to answer for; if not, says so once for `command`.
bool NboardSession::haveGame(const char* command) {
    if (now_) return true;
    status(std::string(command) + ": no game; the last one was refused (" + refusal_ + ")");
    return false;
}

void NboardSession::move(Square square) {
    if (!haveGame("move")) return;
    records::GamePosition& now = *now_;
    Side side = now.side;
    if (!square.isNone() && !hasLegalMove(now.board, side)) side = opponentOf(side);
    if (auto problem = records::moveProblem(now, side, square)) {
        status("move " + upper(square) + ": " + *problem);
        return;
    }
    now = records::afterMove(now, side, square);
}

// The line of one move's value: "book" for the book's move, "search" for all others; the
// depth 100% marks an exact value.
std::string NboardSession::valueLine(const MoveValue& value, bool fromBook) const {
    const std::string depth = value.exact ? "100%" : std::to_string(depth_);
    const std::string eval = evalText(value);
    if (fromBook) return "book " + pvText(value.line) + " " + eval + " 0 " + depth + " book";
    return "search " + pvText(value.line) + " " + eval + " 0 " + depth +
           (value.exact ? " exact" : " search");
}

void NboardSession::hint(long long count) {
    if (count < 1) {
        status("hint " + std::to_string(count) + ": the count of moves starts at 1");
        return;
    }
    if (!haveGame("hint")) return;
    const records::GamePosition now = *now_;
    if (records::gameOver(now.board)) {
        status("hint: the game is over");
        return;
    }
    status("Flipdom is thinking");
    const double start = seconds_();
    const Answer choice = engineChoice(now);
    uint64_t nodes = choice.nodes;
    if (choice.source == Source::Pass) {
        say_(valueLine(passValue(now, choice), false));
    } else {
        // The computer's own move first, then the others by value, the earlier in the
        // computer's order of preference first among equals.
        std::vector<Square> moves = legalMoves(now.board, now.side);
        std::erase(moves, choice.move);
        moves.insert(moves.begin(), choice.move);
        const size_t wanted = static_cast<size_t>(std::min<long long>(count, std::ssize(moves)));
        if (wanted == 1) moves.resize(1);
        std::vector<MoveValue> values;
        for (const Square& move : moves) {
            status("Flipdom is thinking: " + upper(move) + ", " +
                   std::to_string(values.size() + 1) + " of " + std::to_string(moves.size()));
            values.push_back(values.empty() ? choiceValue(now, choice) : moveValue(now, move));
            nodes += values.back().nodes;
        }
        std::stable_sort(values.begin() + 1, values.end(),
                         [](const MoveValue& a, const MoveValue& b) { return a.value > b.value; });
        for (size_t i = 0; i < wanted; ++i)
            say_(valueLine(values[i], i == 0 && choice.source == Source::Book));
    }
    say_("nodestats " + std::to_string(nodes) + " " + secondsText(seconds_() - start));
    status("Flipdom is waiting");
}

// The move the GUI waits for after go. A side that has to pass, and a finished game, where
// neither side has a move, answer PA.
void NboardSession::go() {
    if (!haveGame("go")) return;
    const records::GamePosition now = *now_;
    if (records::gameOver(now.board)) {
        status("go: the game is over");
        say_("=== PA");
        return;
    }
    status("Flipdom is thinking");
    const double start = seconds_();
    const Answer choice = engineChoice(now);
    if (choice.source == Source::Pass) {
        say_("nodestats " + std::to_string(choice.nodes) + " " + secondsText(seconds_() - start));
        say_("=== PA/" + evalText(passValue(now, choice)));
        return;
    }
    const MoveValue value = choiceValue(now, choice);
    const double seconds = seconds_() - start;
    say_(valueLine(value, choice.source == Source::Book));
    say_("nodestats " + std::to_string(choice.nodes + value.nodes) + " " + secondsText(seconds));
    say_("=== " + upper(choice.move) + "/" + evalText(value) + "/" + secondsText(seconds));
}

MoveValue NboardSession::moveValue(const records::GamePosition& now, Square move) const {
    return valueOfMove(now.board, now.side, move, depth_, solveFrom_ - 1, solver_);
}

// The value of the computer's own move. Beyond the game's solver's reach the deep solve that
// chose it has its exact value already, and solving the position after it once more would
// cost a good part of that again: the line is then the move alone.
MoveValue NboardSession::choiceValue(const records::GamePosition& now, const Answer& choice) const {
    const int empties = emptyCount(now.board);
    if (choice.source != Source::Solve || empties <= SolverCapacity)
        return moveValue(now, choice.move);
    return {choice.value, true, static_cast<double>(choice.value), choice.line, 0};
}

// The computer's move for the GUI: the Master level's, except that where the solver answers
// it plays the best move by the world's count, by which the GUI scores the game.
Answer NboardSession::engineChoice(const records::GamePosition& now) const {
    Question question = masterQuestion(now.board, now.side, depth_, book_);
    question.exactFrom = solveFrom_;
    question.worldMove = true;
    question.solver = solver_;
    return askComputer(question);
}

} // namespace flipdom::tool
