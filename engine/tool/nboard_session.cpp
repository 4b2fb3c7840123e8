#include "engine/tool/nboard_session.h"

#include <algorithm>
#include <cstdio>

#include "board/legal.h"
#include "board/tables.h"
#include "engine/tool/computer_player.h"
#include "engine/tool/move_value.h"
#include "engine/tool/nboard_line.h"
#include "records/ggf_reader.h"

namespace flipdom::tool {
namespace {

using Kind = NboardCommand::Kind;

constexpr int LowestDepth = 2;
constexpr int HighestDepth = 9;

// The solver answers a move's value from where the Master level would solve the position.
int exactAfterMove(int depth) {
    return depth + 5;
}

std::string upper(Square square) {
    if (square.row == 0) return "PA";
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

std::string evalText(int value, bool exact) {
    if (exact) return std::to_string(value);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value / 100.0);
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
        if (board.at(square.row, square.col) == Empty &&
            isLegalMove(board, square.row, square.col, discValue(side)))
            moves.push_back(square);
    return moves;
}

} // namespace

NboardSession::NboardSession(Say say, Seconds seconds, const OpeningBook* book)
    : say_(std::move(say)), seconds_(std::move(seconds)),
      book_(book), now_{loadBuiltInTables().initialPosition, Side::Black} {}

bool NboardSession::answer(std::string_view line) {
    const NboardCommand command = parseNboardLine(line);
    switch (command.kind) {
    case Kind::Nothing: break;
    case Kind::Nboard:
        say_("set myname Flipdom");
        if (command.number != 2)
            status("Flipdom speaks version 2 of the protocol, not " +
                   std::to_string(command.number));
        break;
    case Kind::Depth:
        depth_ = static_cast<int>(std::clamp<long long>(command.number, LowestDepth, HighestDepth));
        if (depth_ != command.number)
            status("set depth " + std::to_string(command.number) + ": Flipdom searches " +
                   std::to_string(depth_) + " plies (2 to 9)");
        break;
    case Kind::Game: setGame(command.text); break;
    case Kind::Contempt: break; // draws are worth nothing more or less to Flipdom
    case Kind::Move: move(command.square); break;
    case Kind::Hint: hint(command.number); break;
    case Kind::Go: go(); break;
    case Kind::Ping: say_("pong " + std::to_string(command.number)); break;
    case Kind::Learn: say_("learned"); break; // Flipdom's book is the game's own, never changed
    case Kind::Analyze: status("analyze: Flipdom does not analyze whole games; ask hint"); break;
    case Kind::Quit: return false;
    case Kind::Bad: status("Flipdom cannot follow that line: " + command.text); break;
    }
    return true;
}

void NboardSession::setGame(const std::string& ggf) {
    std::vector<records::ReadRecord> records = records::readGgf(ggf);
    if (records.empty()) {
        status("set game: no GGF record (; ... ;) in the line");
        return;
    }
    if (!records[0].game) {
        status("set game: " + records[0].problem);
        return;
    }
    records::GameRecord& game = *records[0].game;
    const auto replay = records::replayGame(game);
    now_ = std::get<records::Replay>(replay).positions.back();
}

void NboardSession::move(Square square) {
    Side side = now_.side;
    if (square.row != 0 && !hasLegalMove(now_.board, discValue(side))) side = opponentOf(side);
    if (auto problem = records::moveProblem(now_, side, square)) {
        status("move " + upper(square) + ": " + *problem);
        return;
    }
    now_ = records::afterMove(now_, side, square);
}

// The line of one move's value: "book" for the book's move, "search" for all others; the
// depth 100% marks an exact value.
std::string NboardSession::valueLine(const MoveValue& value, bool fromBook) const {
    const std::string depth = value.exact ? "100%" : std::to_string(depth_);
    const std::string eval = evalText(value.value, value.exact);
    if (fromBook) return "book " + pvText(value.line) + " " + eval + " 0 " + depth + " book";
    return "search " + pvText(value.line) + " " + eval + " 0 " + depth +
           (value.exact ? " exact" : " search");
}

void NboardSession::hint(long long count) {
    if (count < 1) {
        status("hint " + std::to_string(count) + ": the count of moves starts at 1");
        return;
    }
    if (records::gameOver(now_.board)) {
        status("hint: the game is over");
        return;
    }
    status("Flipdom is thinking");
    const double start = seconds_();
    const Answer choice = askComputer(masterQuestion(now_.board, now_.side, depth_, book_));
    uint64_t nodes = choice.nodes;
    if (choice.source == Source::Pass) {
        say_(valueLine({choice.value, choice.exact, choice.line, 0}, false));
    } else {
        // The computer's own move first, then the others by value, the earlier in the
        // computer's order of preference first among equals.
        std::vector<Square> moves = legalMoves(now_.board, now_.side);
        std::erase(moves, choice.move);
        moves.insert(moves.begin(), choice.move);
        const size_t wanted = static_cast<size_t>(std::min<long long>(count, std::ssize(moves)));
        if (wanted == 1) moves.resize(1);
        std::vector<MoveValue> values;
        for (const Square& move : moves) {
            status("Flipdom is thinking: " + upper(move) + ", " +
                   std::to_string(values.size() + 1) + " of " + std::to_string(moves.size()));
            values.push_back(
                valueOfMove(now_.board, now_.side, move, depth_, exactAfterMove(depth_)));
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

void NboardSession::go() {
    if (records::gameOver(now_.board)) {
        status("go: the game is over");
        return;
    }
    status("Flipdom is thinking");
    const double start = seconds_();
    const Answer choice = askComputer(masterQuestion(now_.board, now_.side, depth_, book_));
    if (choice.source == Source::Pass) {
        say_("nodestats " + std::to_string(choice.nodes) + " " + secondsText(seconds_() - start));
        say_("=== PA");
        return;
    }
    const MoveValue value =
        valueOfMove(now_.board, now_.side, choice.move, depth_, exactAfterMove(depth_));
    const double seconds = seconds_() - start;
    say_(valueLine(value, choice.source == Source::Book));
    say_("nodestats " + std::to_string(choice.nodes + value.nodes) + " " + secondsText(seconds));
    say_("=== " + upper(choice.move) + "/" + evalText(value.value, value.exact) + "/" +
         secondsText(seconds));
}

} // namespace flipdom::tool
