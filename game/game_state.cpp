#include "game/game_state.h"

#include <algorithm>

namespace flipdom {
namespace {

bool validSquare(Disc disc) {
    return disc == Disc::Empty || disc == Disc::Black || disc == Disc::White;
}

int discsOn(const Board& board) {
    return static_cast<int>(std::count_if(board.cells.begin(), board.cells.end(),
                                          [](Disc disc) { return disc != Disc::Empty; }));
}

// Every move of the record put one disc on the board, and every move or pass handed the turn
// on; only the pass the human is told to make after the computer's last move, which leaves
// neither side a move, goes unrecorded.
bool recordLeadsTo(const records::GameRecord& record, const records::GamePosition& position) {
    const auto moves = std::count_if(record.moves.begin(), record.moves.end(),
                                     [](const auto& m) { return !m.pass(); });
    if (discsOn(position.board) != discsOn(record.start) + moves) return false;
    const bool turnHandedOn = record.moves.size() % 2 == 1;
    const Side expected = turnHandedOn ? opponentOf(record.startSide) : record.startSide;
    return position.side == expected || records::gameOver(position.board);
}

bool cursorValid(const Cursor& cursor) {
    const auto inRange = [](int v) { return v >= 0 && v <= 8; };
    return inRange(cursor.square.row) && inRange(cursor.square.col) && !cursor.shown;
}

} // namespace

std::optional<std::string_view> brokenInvariant(const GameState& g) {
    if (!std::all_of(g.position.board.cells.begin(), g.position.board.cells.end(), validSquare))
        return "a square holds neither a disc nor nothing";
    if (!g.record) return "a game is being played with no record open";
    if (!recordLeadsTo(*g.record, g.position))
        return "the record's moves do not lead to the position";
    if (!g.clocks.valid()) return "a clock is negative or past a day";
    if (!cursorValid(g.cursor)) return "the cursor is off the board or still shown";
    if (g.computer.passCode == PassCode::NeitherSideCanMove)
        return "a turn begins after the game is over";
    return std::nullopt;
}

} // namespace flipdom
